// A walkthrough as a tree of lines: blocks hold the lines up to their `end`.
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace sunny {

struct Line {
    std::filesystem::path file;
    int number = 0;
    std::string text;
    std::vector<Line> body;
    std::vector<Line> elseBody;
};

using Script = std::vector<Line>;

/// Both throw `Failure` for an unreadable file or unbalanced blocks.
Script readScript(std::istream& source, const std::filesystem::path& name);
Script readScript(const std::filesystem::path& file);

} // namespace sunny
