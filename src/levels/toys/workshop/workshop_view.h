// What the two screens of the toy workshop share: their kit, the thing in the child's hand and the pointing hand.
#pragma once

#include "levels/common/drag.h"
#include "levels/common/level_view.h"

#include <span>

namespace sunny {

/// An instant step that silences every effect and starts this one.
Action soleSound(std::string_view effect);
/// Half a second to each point in turn.
Action moveAlong(std::span<const Point> path);

class WorkshopView : public LevelView {
protected:
    static constexpr int heldToolZ = 50;

    WorkshopView(std::string_view name, const std::string& analyticsName, int hintOrder);

    /// Takes the thing out of whatever move it was making.
    void pickUp(ImageNode* thing, Point home, Point grip = {});
    /// The hand, turned by `rotation`, nudges at the spot from its right.
    void pointAt(Point spot, float rotation = -30, float delay = 0.5f);
    /// Lets go of what is held because it has reached its target.
    ImageNode* putToWork();

    Hint* hint;
    Drag drag;
};

} // namespace sunny
