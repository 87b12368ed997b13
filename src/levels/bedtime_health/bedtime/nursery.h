// What the bedroom and its sub-layers share: the room, the child in pyjamas, and a sub-layer's way out.
#pragma once

#include "kit/children.h"
#include "levels/common/level_view.h"

namespace sunny {

struct Nursery {
    ImageNode* background;
    SkeletonAnimator* baby;
};

struct Shelf {
    ImageNode* milkBottle;
    ImageNode* brush;
    ImageNode* book;
};

/// The bottom of the room is laid out as if for a shorter window, and lowered.
constexpr Point onShelf(float x, float y)
{
    return {x, y - 2.8f * I5_Height};
}

inline constexpr Point blanketOnChild{408, 260};
inline constexpr Point milkBottleOnShelf = onShelf(96, 191);

/// The room from the night sky to the child in bed. The blanket, and then the shelf, go on top, so that a sub-layer
/// over the bedroom shows it as it was.
Nursery addNursery(Node* screen);
SkeletonAnimator* addChildInPyjamas(Node* screen);
ImageNode* addBlanket(Node* screen);
Shelf addShelf(Node* screen);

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
