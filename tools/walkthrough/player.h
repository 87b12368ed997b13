// Plays a script on the game. docs/walkthroughs.md describes the language.
#pragma once

#include "walkthrough/conditions.h"
#include "walkthrough/monkey.h"
#include "walkthrough/script.h"

namespace sunny {

/// A failure that already names its line.
struct LineFailure : Failure {
    using Failure::Failure;
};

class Player {
public:
    struct Options {
        std::uint32_t seed = 1;
        std::filesystem::path shotFolder; ///< empty: no shots
    };

    Player(HeadlessGame& game, Options options)
        : game(game), options(std::move(options)), monkey(game, this->options.seed)
    {
    }

    void play(const Script& script);

private:
    struct Routine {
        std::vector<std::string> parameters;
        Script body;
    };

    void playLine(const Line& line);
    std::string substitute(std::string_view text) const;

    // Blocks.
    bool playBlock(const std::string& command, Words& words, const Line& line);
    void forEach(Words& words, const Script& body);
    void callRoutine(const Routine& routine, Words& words);

    // Commands.
    bool playGesture(const std::string& command, Words& words);
    bool playCommand(const std::string& command, Words& words, const Line& line);
    void openLevel(int number);
    void rub(Words& words);
    void await(Words& words);
    void takeShot(const std::string& name);
    void beginGesture() { since.gesture = game.events().size(); }

    HeadlessGame& game;
    Options options;
    Monkey monkey;
    EventCursors since;
    std::map<std::string, std::string, std::less<>> variables;
    std::map<std::string, Routine> routines;
    int level = 0;
    int finger = 0;
};

} // namespace sunny
