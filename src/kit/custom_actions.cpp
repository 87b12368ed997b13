/*
 * Builds ready-made actions for step chains out of platform primitives. An effect or picture
 * change with a duration is a `Playing` object handed to `Action::of`, which the action system
 * begins, finishes or cancels; the other builders wrap a callback or combine scaling and moving
 * steps.
 */
#include "kit/custom_actions.h"

#include "platform/audio/audio_player.h"
#include "platform/skeleton/skeleton_animator.h"

namespace sunny {
namespace {

// Keeps the id from `begin`, so that running out of time and being cancelled both stop this one
// effect.
class FxSoundAction : public Playing {
public:
    FxSoundAction(std::string_view fileName, bool loopFlag) : fileName(fileName), loopFlag(loopFlag) {}

    void begin(Stage&) override { soundId = audio().playEffect(fileName, loopFlag); }
    void finish(Stage&) override { cancel(); }
    void cancel() override { stopEffect(soundId); }

private:
    std::string fileName;
    bool loopFlag;
    EffectId soundId = 0;
};

// Hands the delayed change to the node as an action of its own. That is why it outlives the chain,
// though stopping all the node's actions still ends it.
class FxImageChange : public Playing {
public:
    FxImageChange(std::string_view fileName, float seconds)
        : change(chain(wait(seconds), frames({std::string(fileName)}, 0.1f)))
    {
    }

    void begin(Stage& stage) override { stage.node.run(change); }

private:
    Action change;
};

} // namespace

Action soundFor(std::string_view effect, float seconds)
{
    return Action::of(seconds, FxSoundAction(effect, false));
}

Action loopFor(std::string_view effect, float seconds)
{
    return Action::of(seconds, FxSoundAction(effect, true));
}

Action sound(std::string_view effect)
{
    // The name is copied into the callback, because the view may point to text that is gone when
    // the step runs.
    return call([name = std::string(effect)] { playEffect(name); });
}

Action changeImage(std::string_view picture, float seconds)
{
    return Action::of(seconds, FxImageChange(picture, seconds));
}

Action reorder(int drawOrder)
{
    return callOnNode([drawOrder](Node& node) { node.setDrawOrder(drawOrder); });
}

Action queueAnimation(SkeletonAnimator* skeleton, std::string_view animation, bool loop)
{
    return call([skeleton, name = std::string(animation), loop] { skeleton->addAnimation(1, name, loop); });
}

Action pressBounce(float dip, float seconds, float rest)
{
    return chain(scaleKeepingShape(dip, seconds), scaleKeepingShape(rest, seconds));
}

Action bob(Point offset, float seconds)
{
    return forever(moveBy(offset, seconds), moveBy(-offset, seconds));
}

} // namespace sunny
