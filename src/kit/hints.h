// The two layers that show a child what to do next. A negative repeat count is endless.
#pragma once

#include "platform/scene/layer.h"

namespace sunny {

/// The way an arrow bobs.
enum class Bob { Down, Up, Right, Left, DownLeft, UpRight, DownRight, UpLeft, Still };

/// A sliding hand, a tapping hand and an arrow. A new hint replaces the one that its picture was giving.
class HintAnimation : public Layer {
public:
    HintAnimation();

    /// The hand stands 50 to the right of the points, which puts its fingertip over them.
    void OneWayHintAnimation(float delay, Point from, Point to, int times = -1, float seconds = 1);
    void TwoWayHintAnimation(float delay, Point from, Point to, int times = -1, float seconds = 1);
    void BlinkHint(Point position, int times);
    void BlinkHint(Point position, float delay, int times);

    /// The fingertip sits on the position.
    void ShowTapHintHand(Point position, float rotation, float delay);
    /// The arrow hangs from the position and pulses.
    void ShowTapHintArrow(Point position, float rotation, float delay);
    void ShowArrowHint(Point position, float rotation, float delay, Bob direction);

    void HideArrowHint();
    void HideHint();

    /// For a screen whose target is the arrow itself.
    const ImageNode* arrow() const { return arrowSprite; }

private:
    void restartHand(Point position);

    ImageNode* handSprite;
    ImageNode* tapHandSprite;
    ImageNode* arrowSprite;
};

/// One hand, which its screen may turn. Hints add up unless `HideHandHint` comes between them.
class Hint : public Layer {
public:
    /// Also switches input on.
    Hint();

    void TwoWayHint(float delay, Point from, Point to);
    void pressHint(float delay, Point position);
    void HideHandHint();

    ImageNode* const handSprite;
};

/// Stops a node and puts it out of sight and out of reach.
void park(Node* node);

} // namespace sunny
