// Makes a script's touches clumsy, each in one way: tried and dropped, cut short by another finger, paused, or
// repeated.
#pragma once

#include "walkthrough/headless_game.h"

#include <random>

namespace sunny {

class Fumbler {
public:
    Fumbler(HeadlessGame& game, std::uint32_t seed) : game(game), chance(seed) {}

    /// Chooses the fumble for the touch that is about to begin. A tap cannot be let go early.
    void beforeTouch(Point start, bool isHeld);
    void duringTouch();
    void afterTouch(Point end);

    bool hasFumbled() const { return fumble != Fumble::None; }

private:
    enum class Fumble { None, Pause, Repeat, LetGoEarly, SecondFinger };

    HeadlessGame& game;
    std::mt19937 chance;
    Fumble fumble = Fumble::None;
    Point touchStart;
};

} // namespace sunny
