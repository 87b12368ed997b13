/*
 * Splits a line into words once, then hands them out through a cursor that only moves forward. The
 * `at...` tests look without moving; the readers go through `take`, which throws when no word is
 * left. Points given by picture or by `@` are worked out against the stage at the moment of the
 * call, so the same words can give another place later.
 */
#include "walkthrough/words.h"

#include "walkthrough/headless_game.h"
#include "walkthrough/stage_view.h"

#include <charconv>

namespace sunny {
namespace {

std::optional<float> toNumber(std::string_view text)
{
    // `from_chars` takes a minus but no leading plus, which offsets such as "+10,-20" need.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" is no number; `from_chars` also reads "inf" and
    // "nan", which `isfinite` turns away.
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value) ? std::optional(value)
                                                                                            : std::nullopt;
}

/// "X,Y".
Point toPair(std::string_view text)
{
    const std::size_t comma = text.find(',');
    const auto x = toNumber(text.substr(0, comma));
    const auto y = comma == std::string_view::npos ? std::nullopt : toNumber(text.substr(comma + 1));
    if (!x || !y)
        throw Failure(named("'{}' is not X,Y", text));
    return {*x, *y};
}

/// The suffix may choose among equals (":2") and then add an offset ("+10,-20").
Point pictureCentre(const std::string& pattern, std::string_view suffix)
{
    std::size_t rank = 1;
    // ":2+10,-20" sets `rank` to 2 and leaves "+10,-20" as the offset. Without a suffix the rank
    // stays 1, the frontmost match.
    if (suffix.starts_with(':'))
        suffix = {std::from_chars(suffix.data() + 1, suffix.data() + suffix.size(), rank).ptr,
                  suffix.data() + suffix.size()};
    const auto pictures = picturesInView(pattern);
    if (rank == 0 || rank > pictures.size())
        throw Failure(named("\"{}\" is not in view", pattern));
    return centreOnCanvas(pictures[rank - 1]) + (suffix.empty() ? Point{} : toPair(suffix));
}

} // namespace

Words::Words(std::string_view line)
{
    constexpr std::string_view blanks = " \t\r";
    // A `#` starts a comment only at the start of a word; "a#b" stays one word.
    for (std::size_t at = line.find_first_not_of(blanks); at < line.size() && line[at] != '#';) {
        Word word;
        if (line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos)
                throw Failure("a quote is not closed");
            word = {std::string(line.substr(at + 1, close - at - 1)), true};
            at = close + 1;
        }
        // What touches the closing quote belongs to the same word: `"sun*":2` gives the text
        // `sun*` and the suffix `:2`.
        const std::size_t end = line.find_first_of(blanks, at);
        (word.quoted ? word.suffix : word.text) = line.substr(at, end - at);
        words.push_back(std::move(word));
        at = line.find_first_not_of(blanks, end);
    }
}

void Words::expectEnd() const
{
    if (!atEnd())
        throw Failure(named("unexpected '{}'", words[next].text));
}

bool Words::accept(std::string_view keyword)
{
    // A quoted word is never a keyword, so quotes let a text look like one.
    const bool found = !atEnd() && !words[next].quoted && words[next].text == keyword;
    next += found ? 1 : 0;
    return found;
}

bool Words::atNumber() const
{
    return !atEnd() && !words[next].quoted && toNumber(words[next].text);
}

bool Words::atPoint() const
{
    if (atEnd())
        return false;
    return words[next].quoted || words[next].text.starts_with('@') ||
           (atNumber() && next + 1 < words.size() && toNumber(words[next + 1].text));
}

const Words::Word& Words::take()
{
    if (atEnd())
        throw Failure("the line ends too early");
    return words[next++];
}

std::string Words::word()
{
    return take().text;
}

std::string Words::text()
{
    const Word& first = take();
    std::string all = first.text;
    // Unquoted words are joined by single spaces, whatever blanks stood between them.
    while (!first.quoted && !atEnd())
        all += ' ' + word();
    return all;
}

float Words::number()
{
    const std::string text = word();
    const auto value = toNumber(text);
    if (!value)
        throw Failure(named("'{}' is not a number", text));
    return *value;
}

Point Words::point()
{
    if (atNumber()) {
        const float x = number();
        return {x, number()};
    }
    const Word& first = take();
    if (first.quoted)
        return pictureCentre(first.text, first.suffix);
    if (!first.text.starts_with('@') || !frontScreen())
        throw Failure(named("'{}' is not a point", first.text));
    const std::string_view pairs = std::string_view(first.text).substr(1);
    // The search starts at the comma, so a plus before X is not taken for the offset.
    // "@100,200+10,-20" splits into 100,200 and +10,-20, giving 110,180. The sum is made before
    // `toCanvas`, so this offset is in the screen's coordinates, while a picture's offset is in
    // the canvas's.
    const std::size_t plus = pairs.find('+', pairs.find(','));
    const Point offset = plus == std::string_view::npos ? Point{} : toPair(pairs.substr(plus));
    return frontScreen()->toCanvas(toPair(pairs.substr(0, plus)) + offset);
}

} // namespace sunny
