/*
 * Shows the child where to tap or drag by running action chains on a few pictures that are created
 * once and reused. A hint on the sliding or tapping hand first stops what that picture was doing
 * and resets what an interrupted chain may have left behind, then starts a new chain that waits
 * out the delay. Hiding parks the pictures off stage, so nothing is created or destroyed between
 * hints. The second layer, with its single hand, does no such reset before a new hint.
 */
#include "kit/hints.h"

#include "kit/custom_actions.h"
#include "platform/input/input_dispatcher.h"
#include "platform/scene/image_node.h"

namespace sunny {
namespace {

// `ways` must keep the order of `Bob`, whose value is the index. `Bob::DownLeft` is 4, which picks
// {-1, -1} and gives an offset of (-15, -15).
Point offsetOf(Bob direction)
{
    constexpr float reach = 15;
    constexpr std::array<Point, 9> ways{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}, {0, 0}}};
    return ways.at(static_cast<std::size_t>(direction)) * reach;
}

/// Readies a picture that appears after a delay and then pulses about its anchor.
void restartHidden(ImageNode* picture, Point anchor, Point position, float rotation)
{
    picture->stopActions();
    picture->setVisible(false);
    picture->setAnchor(anchor);
    picture->setRotation(rotation);
    picture->setPosition(position);
}

} // namespace

void park(Node* node)
{
    node->stopActions();
    node->setPosition(offStage);
}

HintAnimation::HintAnimation()
    : handSprite(addImage("Common_Indication_Hand.png", offStage)),
      tapHandSprite(addImage("Common_Indication_Hand.png", offStage)),
      arrowSprite(addImage("Common_ArrowIndication.png", offStage, 20))
{
    // `restartHand` leaves the opacity alone, so the hand stays unseen until a chain fades it in.
    handSprite->setOpacity(0);
}

void HintAnimation::restartHand(Point position)
{
    handSprite->stopActions();
    handSprite->setScale(1); // a delayed blink that was cut short would leave the hand at scale 0
    handSprite->setVisible(true);
    handSprite->setPosition(position);
}

void HintAnimation::OneWayHintAnimation(float delay, Point from, Point to, int times, float seconds)
{
    // Both ends shift alike: a hint from (100, 200) to (300, 200) slides the hand from (150, 200)
    // to (350, 200).
    constexpr Point fingertipShift{50, 0};
    const Point start = from + fingertipShift;
    restartHand(start);
    // The hand is hidden while it jumps back to the start, so the child sees movement in one
    // direction only. The last step, which takes it off stage, is reached only with a finite
    // count.
    handSprite->run(
        chain(wait(delay), fadeIn(0),
              repeat(times, chain(moveTo(to + fingertipShift, seconds), hide(), place(start), wait(0.2f), show())),
              place(offStage)));
}

void HintAnimation::TwoWayHintAnimation(float delay, Point from, Point to, int times, float seconds)
{
    restartHand(from);
    handSprite->run(chain(wait(delay), fadeIn(0), repeat(times, chain(moveTo(to, seconds), moveTo(from, seconds)))));
}

void HintAnimation::BlinkHint(Point position, int times)
{
    restartHand(position);
    handSprite->run(repeat(times, chain(fadeIn(0.5f), wait(0.5f), fadeOut(0.3f), wait(0.2f))));
}

void HintAnimation::BlinkHint(Point position, float delay, int times)
{
    restartHand(position);
    // Scale 0 keeps the hand out of sight during the delay even if an earlier hint left it opaque;
    // the chain restores the scale before the first blink.
    handSprite->setScale(0);
    handSprite->run(
        chain(wait(delay), scaleTo(1, 0), repeat(times, chain(fadeIn(0.3f), wait(0.5f), fadeOut(0.2f), wait(0.2f)))));
}

void HintAnimation::ShowTapHintHand(Point position, float rotation, float delay)
{
    // The top left corner becomes the anchor, so the pulse shrinks the hand towards that point and
    // the fingertip stays put.
    restartHidden(tapHandSprite, {0, 1}, position, rotation);
    tapHandSprite->run(
        chain(wait(delay), show(), forever(scaleTo(0.8f, 0.3f), wait(0.1f), scaleTo(1, 0.3f), wait(0.3f))));
}

void HintAnimation::ShowTapHintArrow(Point position, float rotation, float delay)
{
    restartHidden(arrowSprite, {0.5, 1}, position, rotation);
    arrowSprite->run(chain(wait(delay), show(), forever(pressBounce(0.8f, 0.3f))));
}

void HintAnimation::ShowArrowHint(Point position, float rotation, float delay, Bob direction)
{
    arrowSprite->stopActions();
    arrowSprite->setRotation(rotation);
    // The arrow moves only after the delay; until then it stays wherever it was.
    arrowSprite->run(chain(wait(delay), place(position), bob(offsetOf(direction), 0.5f)));
}

void HintAnimation::HideArrowHint()
{
    park(arrowSprite);
}

void HintAnimation::HideHint()
{
    park(handSprite);
    handSprite->setOpacity(0);
    park(arrowSprite);
    // `ShowTapHintArrow` hangs the arrow by its top edge, while `ShowArrowHint` sets no anchor and
    // relies on the centre being restored here.
    arrowSprite->setAnchor({0.5, 0.5});
    park(tapHandSprite);
}

Hint::Hint() : handSprite(addImage("HandHint.png", offStage))
{
    input().enable();
}

void Hint::TwoWayHint(float delay, Point from, Point to)
{
    handSprite->run(chain(wait(delay), place(from), forever(moveTo(to, 0.5f), moveTo(from, 0.5f))));
}

void Hint::pressHint(float delay, Point position)
{
    handSprite->run(chain(wait(delay), place(position), forever(pressBounce(0.9f, 0.5f))));
}

void Hint::HideHandHint()
{
    park(handSprite);
}

} // namespace sunny
