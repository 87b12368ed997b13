// The game's own actions, so that a whole step with its sounds, pictures and acting can be one chain.
#pragma once

#include "platform/action/actions.h"

namespace sunny {

class SkeletonAnimator;

/// `FxSoundAction`: an effect that is cut when its time is up, or when the node's actions are stopped.
Action soundFor(std::string_view effect, float seconds);
Action loopFor(std::string_view effect, float seconds);
/// An instant step that starts an effect and lets it ring out.
Action sound(std::string_view effect);

/// `FxImageChange`: the picture changes when the time is up, even if the enclosing chain has ended by then.
Action changeImage(std::string_view picture, float seconds = 0);
/// `FxZorderLocal`.
Action reorder(int drawOrder);
/// `FxAddAnimation`: queues an animation on track 1.
Action queueAnimation(SkeletonAnimator* skeleton, std::string_view animation, bool loop = false);

/// Scales to `dip` and back to `rest`, in `seconds` each way. A squashed node stays squashed: the height follows the
/// width in the proportion it had.
Action pressBounce(float dip, float seconds, float rest = 1);
/// Moves by `offset` and back, in `seconds` each way, without end.
Action bob(Point offset, float seconds);

} // namespace sunny
