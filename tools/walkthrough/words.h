// Reads one line of a script, word by word. Whatever is not as asked throws `Failure`.
#pragma once

#include "platform/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace sunny {

class Words {
public:
    explicit Words(std::string_view line);

    bool atEnd() const { return next == words.size(); }
    void expectEnd() const;
    /// Steps over the next word if it is this one.
    bool accept(std::string_view keyword);
    bool atNumber() const;
    bool atPoint() const;

    std::string word();
    /// One quoted text, or else all the remaining words.
    std::string text();
    float number();
    float numberOr(float fallback) { return atNumber() ? number() : fallback; }
    int integer() { return static_cast<int>(number()); }
    /// On the canvas, as the stage stands now.
    Point point();

private:
    struct Word {
        std::string text;
        bool quoted = false;
        std::string suffix; // what follows the closing quote
    };

    const Word& take();

    std::vector<Word> words;
    std::size_t next = 0;
};

} // namespace sunny
