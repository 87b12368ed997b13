// Plays a script on the game. docs/walkthroughs.md describes the language.
#pragma once

#include "walkthrough/conditions.h"
#include "walkthrough/fumbler.h"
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
        bool clumsy = false;              ///< fumbles each gesture, and asks only for what is awaited
        double monkeyFrom = endless;      ///< the game time at which a monkey takes over from the script
        double monkeyFor = 60;            ///< seconds of monkey play, before the back key; 0 leaves at once
    };

    Player(HeadlessGame& game, Options options)
        : game(game), options(std::move(options)), monkey(game, this->options.seed)
    {
    }

    void play(const Script& script);
    /// Lets go of the game's events so far, which the game itself never keeps, so that a long run measures only the
    /// game's memory. Conditions then look only at later events.
    void forgetEvents()
    {
        game.forgetEvents();
        since = {};
    }

private:
    /// Unwinds the script when the monkey's time has come.
    struct HandOver {};

    struct Routine {
        std::vector<std::string> parameters;
        Script body;
    };

    void playLines(const Script& lines);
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
    void touch(const std::string& command, Words& words);
    void lift();
    void rub(Words& words);
    void await(Words& words);
    void takeShot(const std::string& name);
    void beginGesture() { since.gesture = game.events().size(); }

    HeadlessGame& game;
    Options options;
    Monkey monkey;
    Fumbler fumbler{game, options.seed};
    EventCursors since;
    std::map<std::string, std::string, std::less<>> variables;
    std::map<std::string, Routine> routines;
    int level = 0;
    int finger = 0;
};

} // namespace sunny
