// Plays like a toddler, and checks that the game can still be left.
#pragma once

#include "walkthrough/headless_game.h"

#include <random>

namespace sunny {

/// Presses the back key until the map is there. Throws unless input is then on, no effect loops, the
/// accelerometer is off, and no screen that was left started a sound once the map had been built.
void escapeToMap(HeadlessGame& game);

/// Opens a level, and throws unless its home button leads to the map.
void tryHomeButton(HeadlessGame& game);

class Monkey {
public:
    Monkey(HeadlessGame& game, std::uint32_t seed) : game(game), chance(seed) {}

    /// Random taps, drags, rubs, second fingers, tilts, back keys and pauses. A monkey that wanders out of
    /// `level` is put back at its start; with level 0 it roams the whole game.
    void play(double seconds, int level);

private:
    void doSomething();
    void rub();
    void twoFingers();
    /// Mostly a picture that is in view.
    Point somewhere();
    int roll(int sides) { return std::uniform_int_distribution(0, sides - 1)(chance); }
    float between(float least, float most) { return std::uniform_real_distribution(least, most)(chance); }

    HeadlessGame& game;
    std::mt19937 chance; // its own, so that the game's chances stay as they were
};

} // namespace sunny
