// What a script can ask about the game.
#pragma once

#include "walkthrough/headless_game.h"
#include "walkthrough/words.h"

namespace sunny {

/// Where in the game's events the script's two kinds of question start looking.
struct EventCursors {
    std::size_t gesture = 0;
    std::size_t mark = 0;
};

/// Reads a condition, up to the end of the line, and says whether it holds now.
bool holds(Words words, HeadlessGame& game, const EventCursors& since);

} // namespace sunny
