// Carries the host's touches, back key and tilt to the layers of the running scene.
#pragma once

#include "platform/geometry.h"

#include <optional>
#include <vector>

namespace sunny {

class Layer;

class InputDispatcher {
public:
    /// One switch for all input. Nothing arrives during a change of scene either, and a transition's end switches on.
    void enable() { enabled = true; }
    void disable() { enabled = false; }
    bool isEnabled() const { return enabled; }
    bool isAccelerometerOn() const;

    // From the host, in canvas coordinates. Only the newest finger counts: when another lands, the earlier touch ends
    // and is ignored until it lifts, so a resting thumb never blocks play.
    void touchBegan(std::int64_t finger, Point position);
    void touchMoved(std::int64_t finger, Point position);
    /// Also for a cancelled touch. It is delivered even during a pause, or the tool it held would never be put down.
    void touchEnded(std::int64_t finger, Point position);
    void backKey();
    void tilt(float x);

private:
    bool isListening() const;
    /// Listening, and not paused.
    bool isOpen() const;
    /// Front to back.
    static std::vector<Layer*> layers();

    std::optional<std::int64_t> activeFinger;
    Point lastPosition;
    bool enabled = true;
};

InputDispatcher& input();

} // namespace sunny
