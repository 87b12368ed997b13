// The desktop host's command line.
#pragma once

#include <span>
#include <string>

namespace sunny {

struct Options {
    bool fullscreen = false;
    bool verbose = false;
    bool help = false;
    std::string assetFolder; ///< empty: beside the program

    /// Without the program's name. Throws `std::runtime_error` on a mistake.
    static Options parse(std::span<char* const> arguments);
};

extern const char* const usage;

} // namespace sunny
