// The thing under the child's finger: picked up, carried, and then either used or sent home.
#pragma once

#include "platform/scene/image_node.h"

namespace sunny {

class Drag {
public:
    /// `grip` is where the thing hangs, seen from the finger.
    void pickUp(ImageNode* thing, Point home, Point grip = {});
    /// Does nothing with empty hands.
    void follow(Point touch);
    /// Lets go, and returns what was held, if anything.
    ImageNode* release();
    /// Lets go, and the thing moves back to its home. Does nothing with empty hands.
    void glideHome(float seconds = 0.5f);

    ImageNode* held() const { return thing; }
    bool isHolding() const { return thing != nullptr; }
    Point home() const { return homePosition; }

private:
    ImageNode* thing = nullptr;
    Point homePosition;
    Point gripOffset;
};

/// The first of `nodes` whose box holds the point, or none.
template <class Nodes>
auto firstAt(const Nodes& nodes, Point point) -> std::remove_cvref_t<decltype(*std::begin(nodes))>
{
    for (auto* node : nodes) {
        if (node->contains(point))
            return node;
    }
    return nullptr;
}

} // namespace sunny
