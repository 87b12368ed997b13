/*
 * Makes the actions that change a node over time. Apart from the blink, each is a Planner that
 * looks at the node when the tween begins and returns a Stepper, which then sets the node for any
 * share of the way. Start values are therefore those found when the tween's turn comes, not when
 * it was built. The steppers refer to the node directly, so it must outlive the playing.
 */
#include "platform/action/actions.h"
#include "platform/render/picture_cache.h"
#include "platform/scene/image_node.h"
#include "platform/scene/progress_gauge.h"
#include "platform/text.h"

#include <algorithm>

namespace sunny {
namespace {

/// Sets the node to a share of the way. It may keep state between calls.
using Stepper = std::function<void(float share)>;
/// Looks at the node as the tween starts.
using Planner = std::function<Stepper(Node&)>;

// Cancelling is left to the base class, which does nothing, so a stopped tween leaves the node
// wherever the last step put it.
class Tween : public Playing {
public:
    Tween(double duration, Planner planner) : duration(duration), planner(std::move(planner)) {}

    void begin(Stage& stage) override { step = planner(stage.node); }
    // A Playback doesn't seek an action of zero duration, so this can't divide by zero. Under an
    // easing such as backOut the share may go past 1 for a while.
    void seek(Stage&, double seconds) override { step(static_cast<float>(seconds / duration)); }
    // Ends on exactly 1, whatever the last frame's time was.
    void finish(Stage&) override { step(1); }

private:
    double duration;
    Planner planner;
    Stepper step;
};

Action planned(float seconds, Planner planner)
{
    return Action::of(seconds, Tween(seconds, std::move(planner)));
}

/// Whatever else moves the node meanwhile carries the whole path along with it.
Stepper travel(Node& node, Point to, float height = 0, int jumps = 0)
{
    return [&node, to, height, jumps, from = node.position(), last = node.position(),
            drift = Point{}](float share) mutable {
        // A difference from the position set last time is somebody else's move, and is added to
        // the rest of the path. On the way from x 0 to 100, a push of 10 at the halfway point
        // turns 50 into 60, and the move ends at 110.
        drift += node.position() - last;
        // Each jump is a parabola that peaks at `height` in its middle, where 4 * 0.5 * 0.5 is 1.
        // With two jumps, share 0.25 is the top of the first. At share 1 the fraction is 0, so the
        // node lands on its target.
        const float hop = std::fmod(share * static_cast<float>(jumps), 1.f);
        last = lerp(from, to, share) + Point{0, height * 4 * hop * (1 - hop)} + drift;
        node.setPosition(last);
    };
}

Stepper rescale(Node& node, Point to)
{
    // Sets the scale outright, so of two scalings at once the one stepped last wins, unlike moves.
    return [&node, to, from = node.scale()](float share) { node.setScale(lerp(from, to, share)); };
}

Stepper fill(Node& node, std::optional<float> start, float to)
{
    auto& gauge = dynamic_cast<ProgressGauge&>(node);
    // Without a start value the gauge goes on from where it stands as the tween begins.
    return [&gauge, to, from = start.value_or(gauge.percentage())](float share) {
        gauge.setPercentage(std::lerp(from, to, share));
    };
}

/// The angle equal to `from` that lies nearest to `to`; of two equally near, the one on the side of `from`.
float nearestTo(float to, float from)
{
    // From 350 to 10 the difference of 340 is over 180 and becomes -20, so the turn runs from -10
    // to 10 and covers 20 degrees, not 340.
    const float turn = std::fmod(from - to, 360.f);
    return to + (turn > 180 ? turn - 360 : turn < -180 ? turn + 360 : turn);
}

class Blink : public Playing {
public:
    explicit Blink(double period) : period(period) {}

    void begin(Stage& stage) override
    {
        node = &stage.node;
        wasVisible = node->isVisible();
    }
    // Each period is hidden in its first half and visible in its second: two blinks in 1 s hide
    // the node until 0.25 s and show it until 0.5 s, then the same again.
    void seek(Stage&, double seconds) override { node->setVisible(std::fmod(seconds, period) > period / 2); }
    void finish(Stage&) override { cancel(); }
    // Restores the visibility found at the start, after a full run and after a stop alike. A
    // Playback cancels only what has begun, so `node` is set by then.
    void cancel() override { node->setVisible(wasVisible); }

private:
    double period;
    Node* node = nullptr;
    bool wasVisible = true;
};

} // namespace

// Ends on `position` only if nothing else moves the node meanwhile: together with a moveBy of 20
// it ends 20 further on.
Action moveTo(Point position, float seconds)
{
    return planned(seconds, [=](Node& node) { return travel(node, position); });
}

Action moveBy(Point offset, float seconds)
{
    // The target is worked out as the move begins, so a repeated moveBy goes on from where the
    // last round ended.
    return planned(seconds, [=](Node& node) { return travel(node, node.position() + offset); });
}

Action jumpTo(Point position, float height, int jumps, float seconds)
{
    return planned(seconds, [=](Node& node) { return travel(node, position, height, jumps); });
}

Action jumpBy(Point offset, float height, int jumps, float seconds)
{
    return planned(seconds, [=](Node& node) { return travel(node, node.position() + offset, height, jumps); });
}

Action scaleTo(float scale, float seconds)
{
    return scaleTo(Point{scale, scale}, seconds);
}

Action scaleTo(Point scale, float seconds)
{
    return planned(seconds, [=](Node& node) { return rescale(node, scale); });
}

Action scaleBy(float factor, float seconds)
{
    // The factor applies to the scale found at the start, so doubling twice in a chain gives four
    // times the size.
    return planned(seconds, [=](Node& node) { return rescale(node, node.scale() * factor); });
}

Action scaleKeepingShape(float scale, float seconds)
{
    return planned(seconds, [=](Node& node) {
        const Point now = node.scale();
        // A node at {1, 0.5} has shape 0.5, and scaling it to 2 gives {2, 1}. The test for 0 also
        // avoids dividing by it.
        const float shape = now.x == 0 ? 1 : now.y / now.x; // a node at scale 0 grows round
        return rescale(node, {scale, scale * shape});
    });
}

Action rotateTo(float degrees, float seconds)
{
    // A rotation is an equal lean on both axes, so this also straightens out any skew the node
    // had.
    return skewTo({degrees, degrees}, seconds);
}

Action rotateBy(float degrees, float seconds)
{
    return planned(seconds, [=](Node& node) -> Stepper {
        return [&node, degrees, from = node.rotation(), last = node.rotation(), drift = 0.f](float share) mutable {
            // Works like the drift in `travel`: two turns by 90 at the same time add up to 180.
            drift += node.rotation() - last;
            last = from + degrees * share + drift;
            node.setRotation(last);
        };
    });
}

Action skewTo(Point degrees, float seconds)
{
    return planned(seconds, [=](Node& node) -> Stepper {
        // Each axis takes its own short way round.
        const Point from{nearestTo(degrees.x, node.skew().x), nearestTo(degrees.y, node.skew().y)};
        return [&node, from, degrees](float share) { node.setSkew(lerp(from, degrees, share)); };
    });
}

Action fadeTo(int opacity, float seconds)
{
    return planned(seconds, [=](Node& node) -> Stepper {
        return [&node, from = static_cast<float>(node.opacity()), to = static_cast<float>(opacity)](float share) {
            node.setOpacity(static_cast<int>(std::lerp(from, to, share)));
        };
    });
}

Action fadeIn(float seconds)
{
    return fadeTo(255, seconds);
}

Action fadeOut(float seconds)
{
    return fadeTo(0, seconds);
}

Action blink(int times, float seconds)
{
    return Action::of(seconds, Blink(seconds / static_cast<float>(times)));
}

Action fillTo(float percentage, float seconds)
{
    return planned(seconds, [=](Node& node) { return fill(node, std::nullopt, percentage); });
}

Action fillFromTo(float from, float to, float seconds)
{
    return planned(seconds, [=](Node& node) { return fill(node, from, to); });
}

Action frames(std::vector<std::string> pictureNames, float secondsEach, PassedFrames passed)
{
    const int count = static_cast<int>(pictureNames.size());
    const auto names = std::make_shared<const std::vector<std::string>>(std::move(pictureNames));
    return planned(secondsEach * static_cast<float>(count), [names, count, passed](Node& node) -> Stepper {
        return [&image = dynamic_cast<ImageNode&>(node), names, count, passed, shown = -1,
                coming = std::vector<Picture>()](float share) mutable {
            // The small addition keeps a share just under a frame's start from showing the frame
            // before. At share 1 the product equals `count`, hence the limit. An empty list gives
            // -1, which is not above `shown`, so nothing is shown.
            const int due = std::min(static_cast<int>(share * static_cast<float>(count) + 1e-3f), count - 1);
            if (due <= shown)
                return;
            // The name must be read before setPicture replaces it. Comparing the two afterwards
            // keeps a picture that is listed twice in a row from being let go while it is on show.
            const std::string before = image.pictureName();
            image.setPicture((*names)[shown = due]);
            if (passed == PassedFrames::LetGo && !before.empty() && before != image.pictureName()) {
                // Held here and by the cache alone, the frame passed is drawn nowhere else.
                constexpr long unsharedUse = 2;
                if (const Picture frame = pictures().get(before); frame && frame.use_count() <= unsharedUse)
                    frame->letGo();
            }
            // The frames to come of a node in view are decoded meanwhile on other threads, and held until shown.
            constexpr int framesAhead = 3;
            if (!image.isShowing())
                return;
            const int firstUnasked = static_cast<int>(coming.size());
            // The size of `coming` tells how many frames have been dealt with. At frame 0 of 10 it
            // grows to 4 and frames 1 to 3 are asked for; at frame 1 it grows to 5 and only frame
            // 4 is new.
            coming.resize(static_cast<std::size_t>(std::min(count, due + 1 + framesAhead)));
            for (int frame = std::max(firstUnasked, due + 1); frame < static_cast<int>(coming.size()); ++frame) {
                coming[frame] = pictures().get((*names)[frame]);
                if (coming[frame])
                    coming[frame]->prefetch();
            }
            // A hold kept here would count as another user of the frame and stop it from being let
            // go once passed.
            for (int frame = 0; frame <= due && frame < static_cast<int>(coming.size()); ++frame)
                coming[frame].reset();
        };
    });
}

Action frames(std::string_view pattern, int first, int last, float secondsEach, PassedFrames passed)
{
    std::vector<std::string> names;
    // Both ends are included, so 3 to 1 gives three names: 3, 2, 1.
    for (int i = 0; i <= std::abs(last - first); ++i)
        names.push_back(named(pattern, first <= last ? first + i : first - i));
    return frames(std::move(names), secondsEach, passed);
}

Action tween(float seconds, std::function<void(Node&, float)> apply)
{
    // With zero seconds `apply` is called just once, with a share of 1.
    return planned(seconds, [apply = std::move(apply)](Node& node) -> Stepper {
        return [&node, apply](float share) { apply(node, share); };
    });
}

} // namespace sunny
