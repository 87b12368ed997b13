/*
 * Holds the help text and reads the command line into `Options`, from left to right. The first
 * mistake throws, so the caller gets either complete options or none.
 */
#include "options.h"

#include <stdexcept>

namespace sunny {

const char* const usage = R"(Usage: babysitter [--fullscreen] [--assets DIR] [--verbose] [--help]

  --fullscreen   fill the display
  --assets DIR   take pictures and sounds from DIR instead of from beside the program
  --verbose      print the game's log
  --help         print this text

Play with the mouse or a touchscreen. Escape goes back, and leaves the game from the title screen.
Hold the left arrow key or the right mouse button to tilt.
)";

Options Options::parse(std::span<char* const> arguments)
{
    Options options;
    // The body advances `next` itself, because `--assets` uses up two words: `--assets pics
    // --verbose` sets the folder to `pics` and goes on at `--verbose`. The word after `--assets`
    // is taken as it stands, even if it begins with dashes, and a later folder replaces an earlier
    // one.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        if (option == "--fullscreen")
            options.fullscreen = true;
        else if (option == "--verbose")
            options.verbose = true;
        else if (option == "--help")
            options.help = true;
        else if (option != "--assets")
            throw std::runtime_error("unknown option " + option + " (try --help)");
        else if (next == arguments.end())
            throw std::runtime_error("--assets needs a folder");
        else
            options.assetFolder = *next++;
    }
    return options;
}

} // namespace sunny
