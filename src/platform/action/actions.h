// Every action a node can run. Times are seconds and come last; tweens start from the node's value at their start.
#pragma once

#include "platform/action/action.h"
#include "platform/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace sunny {

// Tweens. Moves add to one another and to outside repositioning, and so do rotate-bys.
Action moveTo(Point position, float seconds);
Action moveBy(Point offset, float seconds);
Action jumpTo(Point position, float height, int jumps, float seconds);
Action jumpBy(Point offset, float height, int jumps, float seconds);
Action scaleTo(float scale, float seconds);
Action scaleTo(Point scale, float seconds);
Action scaleBy(float factor, float seconds);
/// Scales the width to `scale` and the height in proportion, so that a node squashed on one axis stays squashed.
Action scaleKeepingShape(float scale, float seconds);
/// Goes the short way round; a full turn is `rotateBy(360, ...)`.
Action rotateTo(float degrees, float seconds);
Action rotateBy(float degrees, float seconds);
/// Leans the node's upright edges by `degrees.x` and its level edges by `degrees.y`.
Action skewTo(Point degrees, float seconds);
Action fadeTo(int opacity, float seconds);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Leaves the node as visible as it found it.
Action blink(int times, float seconds);
/// For a progress gauge.
Action fillTo(float percentage, float seconds);
Action fillFromTo(float from, float to, float seconds);
/// What becomes of the pictures that a frame animation has passed. An animation that is not played again soon, such
/// as a page turning, lets them go, so that each frame is uploaded into the memory of one passed.
enum class PassedFrames { Kept, LetGo };
/// For an image node: shows each picture in turn and keeps the last.
Action frames(std::vector<std::string> pictureNames, float secondsEach, PassedFrames passed = PassedFrames::Kept);
/// `pattern` has a "{}" for the numbers from `first` to `last`, which may count down.
Action frames(std::string_view pattern, int first, int last, float secondsEach,
              PassedFrames passed = PassedFrames::Kept);
/// Calls `apply` with the share of the time that has passed, ending on exactly 1.
Action tween(float seconds, std::function<void(Node&, float)> apply);

// Instant steps.
Action place(Point position);
Action show();
Action hide();
Action flipX(bool flipped);
Action flipY(bool flipped);
Action removeSelf();
Action call(std::function<void()> callback);
Action callOnNode(std::function<void(Node&)> callback);

template <class Owner, class Base>
Action call(Owner* owner, void (Base::*method)())
{
    return call([owner, method] { (owner->*method)(); });
}

// Composition.
Action wait(float seconds);
Action chain(std::vector<Action> steps);
Action together(std::vector<Action> parts);
/// A negative count is endless.
Action repeat(int times, Action action);

template <class... Rest>
Action chain(Action first, Rest... rest)
{
    return chain(std::vector<Action>{std::move(first), std::move(rest)...});
}

template <class... Rest>
Action together(Action first, Rest... rest)
{
    return together(std::vector<Action>{std::move(first), std::move(rest)...});
}

/// Repeats the chain of its steps without end.
template <class... Steps>
Action forever(Steps... steps)
{
    return repeat(-1, chain(std::move(steps)...));
}

/// A wait and then a callback.
Action later(float seconds, std::function<void()> callback);

// Easings, for a tween or a group of tweens.
Action backIn(Action action);
Action backOut(Action action);
Action backInOut(Action action);
Action elasticIn(Action action, float period = 0.3f);
Action elasticOut(Action action, float period = 0.3f);
Action bounceInOut(Action action);
/// A rate under 1 turns the easing round.
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);

} // namespace sunny
