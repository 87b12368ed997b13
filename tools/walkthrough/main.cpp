// Plays a script on the real game, with no display and far faster than real time, and prints what happens.
#include "walkthrough/player.h"

#include <iostream>

namespace sunny {
namespace {

constexpr const char* usage = "usage: walkthrough [--child boy|girl] [--seed N] [--shots DIR] [--clumsy] "
                              "[--monkey-from SECONDS [--monkey-for SECONDS]] "
                              "FILE|-";

struct Arguments {
    int child = theGirl;
    Player::Options options;
    std::string script;
};

Arguments parse(const std::vector<std::string>& words)
{
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Steps the loop's own iterator onto the value, so that the loop then goes on after it.
        // For "--seed 7" it moves to "7", and the loop's increment passes that. An option at the
        // very end has no value and gets the usage.
        const auto value = [&] { return ++word != words.end() ? *word : throw Failure(usage); };
        if (*word == "--child") {
            const std::string child = value();
            arguments.child = child == "boy" ? theBoy : child == "girl" ? theGirl : throw Failure(usage);
        } else if (*word == "--seed") {
            arguments.options.seed = static_cast<std::uint32_t>(Words(value()).integer());
        } else if (*word == "--shots") {
            arguments.options.shotFolder = value();
        } else if (*word == "--clumsy") {
            arguments.options.clumsy = true;
        } else if (*word == "--monkey-from") {
            arguments.options.monkeyFrom = Words(value()).number();
        } else if (*word == "--monkey-for") {
            arguments.options.monkeyFor = Words(value()).number();
        } else if (arguments.script.empty() && !word->starts_with("--")) {
            // A lone "-" gets here, as it does not start with two dashes. A second script name
            // does not, as `script` is then taken, and ends in the usage.
            arguments.script = *word;
        } else {
            throw Failure(usage);
        }
    }
    if (arguments.script.empty())
        throw Failure(usage);
    return arguments;
}

void print(const Event& event)
{
    fmt::print("{:.2f} {} {}\n", event.seconds, event.kind, event.text);
}

void walk(const Arguments& arguments)
{
    // Read before the game is built, so a script that cannot be read fails without a launch.
    const Script script = arguments.script == "-" ? readScript(std::cin, "-") : readScript(arguments.script);
    // The assets are looked for beside the executable, so the current folder does not matter.
    const auto assetFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets";
    HeadlessGame game(assetFolder, arguments.child, arguments.options.seed);
    // The launch happened inside the constructor, before `onEvent` could be set, so its events are
    // printed from the journal. No frame runs in between, so none is lost or printed twice.
    for (const Event& event : game.events())
        print(event);
    game.onEvent = print;
    Player(game, arguments.options).play(script);
}

} // namespace
} // namespace sunny

int main(int count, char** words)
{
    try {
        sunny::walk(sunny::parse({words + 1, words + count}));
        return 0;
    } catch (const std::exception& failure) {
        // Events are printed through stdout's buffer. Flushing it first puts them before the
        // failure when both streams end up in one place.
        std::fflush(stdout);
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
