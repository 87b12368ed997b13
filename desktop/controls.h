// Turns the desktop's mouse, touchscreen and keys into the game's finger, back key and tilt.
#pragma once

#include "platform/geometry.h"

#include <SDL_events.h>

#include <map>

namespace sunny {

class Controls {
public:
    void handle(const SDL_Event& event, Size window);
    /// After a frame's events: delivers its one move, and the tilt.
    void finishFrame(double seconds);
    /// Lifts every finger and lets go of the tilt.
    void releaseAll();

private:
    enum class Phase { Down, Move, Up };

    struct Finger {
        Point position;
        bool moveWaiting = false;
    };

    void touch(Phase phase, std::int64_t id, Point inWindow, Size window);
    void deliverMove(std::int64_t id, Finger& finger);

    std::map<std::int64_t, Finger> fingers; // those that are down
    bool tiltKeyHeld = false;
    bool tiltButtonHeld = false;
    double tilt = 0;
};

} // namespace sunny
