/*
 * Cuts a file into lines of words and turns words into numbers. readLines() fills each Line, whose
 * words are then used up from the front, while replacing() leaves its Line alone and returns a
 * changed copy. A missing word, a malformed number or an unreadable file ends in an art::Error.
 */
#include "skeleton_builder/script.h"

#include "picture_exporter/error.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace rig {

std::string Line::word()
{
    if (words.empty())
        throw art::Error("the line ends too soon");
    std::string first = std::move(words.front());
    words.pop_front();
    return first;
}

double Line::number()
{
    return toNumber(word());
}

bool Line::take(std::string_view expected)
{
    const bool found = !words.empty() && words.front() == expected;
    if (found)
        words.pop_front();
    return found;
}

Line Line::replacing(std::string_view mark, std::string_view text) const
{
    // The copy keeps its place, so errors in it still point to the line it came from.
    Line copy = *this;
    for (std::string& each : copy.words)
        each = replaced(each, mark, text);
    return copy;
}

std::vector<Line> readLines(const std::filesystem::path& file)
{
    std::ifstream input(file);
    if (!input)
        throw art::Error("can't read {}", file.string());

    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(input, text);) {
        Line line{fmt::format("{}:{}", file.filename().string(), ++number), {}};
        // The comment is cut off before quotes are looked at, so even a quoted word can't hold a
        // "#".
        std::istringstream words(text.substr(0, text.find('#')));
        for (std::string word; words >> std::quoted(word);)
            line.words.push_back(word);
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    std::istringstream stream(text);
    // A separator at the very end adds no empty field: "a," gives one field, and empty text gives
    // none.
    for (std::string field; std::getline(stream, field, separator);)
        fields.push_back(field);
    return fields;
}

std::string replaced(std::string text, std::string_view mark, std::string_view replacement)
{
    // The search goes on behind the inserted text, so a replacement that contains the mark is not
    // replaced again. The mark must not be empty, as it would match without end.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size()))
        text.replace(at, mark.size(), replacement);
    return text;
}

double toNumber(const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    // Reading stops at the first character that doesn't fit, so the end is checked too: "3cm"
    // would otherwise pass as 3.
    if (const auto result = std::from_chars(text.data(), end, value); result.ec != std::errc{} || result.ptr != end)
        throw art::Error("\"{}\" is not a number", text);
    return value;
}

} // namespace rig
