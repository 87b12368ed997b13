// What the bedroom and its sub-layers share: the room, the child in pyjamas, and a sub-layer's way out.
#pragma once

#include "kit/children.h"
#include "levels/common/level_view.h"

namespace sunny {

struct Nursery {
    ImageNode* background;
    ImageNode* bed;
    SkeletonAnimator* baby;
};

/// The room from the night sky to the child in bed. The blanket, and then the shelf, go on top.
Nursery addNursery(Node* screen, float windowX);
SkeletonAnimator* addChildInPyjamas(Node* screen);
ImageNode* addShelf(Node* screen);

/// The bottom of the room is laid out as if for a shorter window, and lowered.
constexpr Point onShelf(float x, float y)
{
    return {x, y - 2.8f * I5_Height};
}

/// A layer that covers the bedroom. The bedroom is squashed already, and handles the back key.
class BedtimeSubLayer : public LevelView {
public:
    struct HomeButton {
        std::function<void()> onTapped;
        std::function<void()> onLayerGone;
    };

protected:
    BedtimeSubLayer(std::string_view name, HomeButton home);
};

} // namespace sunny
