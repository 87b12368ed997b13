// Rubbing: each move of the finger fades its target a little, to a sound that does not start on every move.
#pragma once

#include "levels/common/throttled_sound.h"
#include "platform/scene/node.h"

namespace sunny {

/// Lowers the opacity by `step`, and returns whether the target is now gone.
bool rubAway(Node* target, int step);
/// Raises it likewise, and returns whether the target is now fully there.
bool rubOn(Node* target, int step);

} // namespace sunny
