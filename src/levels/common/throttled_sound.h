// A sound that starts at most once in a window of time, however often it is asked for: a rub, a stroke, a praise.
#pragma once

#include "platform/audio/audio_device.h"
#include "platform/scene/node.h"

#include <string_view>

namespace sunny {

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
