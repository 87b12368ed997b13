// Rubbing: each move of the finger fades its target a little, to a sound that does not start on every move.
#pragma once

#include "platform/audio/audio_device.h"
#include "platform/scene/node.h"

namespace sunny {

/// Lowers the opacity by `step`, and returns whether the target is now gone.
bool rubAway(Node* target, int step);
/// Raises it likewise, and returns whether the target is now fully there.
bool rubOn(Node* target, int step);

/// Starts at most one effect per window. It is a node for the sake of its timer: add it to the screen.
class ThrottledSound : public Node {
public:
    enum class AtWindowEnd { RingOut, Cut };

    explicit ThrottledSound(AtWindowEnd ending = AtWindowEnd::RingOut) : ending(ending) {}

    /// Returns whether the effect started.
    bool play(std::string_view effect, float window);
    /// Stops the effect; its window runs on.
    void silence();
    /// Stops the effect and lets the next one start at once.
    void reset();

private:
    void endWindow();

    AtWindowEnd ending;
    EffectId playing = 0;
};

} // namespace sunny
