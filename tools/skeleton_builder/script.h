// The text that rigs and animations are written in: one command a line, read a word at a time.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rig {

/// The words of one line that are still to be read. Asking for one that isn't there throws an art::Error.
struct Line {
    std::string place; // "file:number"
    std::deque<std::string> words;

    std::string word();
    double number();
    /// Takes the next word only if it is this one.
    bool take(std::string_view expected);
    Line replacing(std::string_view mark, std::string_view text) const;
};

/// Without blank lines and `#` comments. A word with blanks in it is quoted.
std::vector<Line> readLines(const std::filesystem::path& file);

std::vector<std::string> split(const std::string& text, char separator);
std::string replaced(std::string text, std::string_view mark, std::string_view replacement);
double toNumber(const std::string& text);

} // namespace rig
