/*
 * Builds the tree of lines by recursion: `readBlock` gathers lines until a closing word, and hands
 * each opener to `readBody`, which calls `readBlock` again for the nested lines. Both share one
 * stream and one line count, so an inner read leaves off exactly where the outer one goes on. Only
 * the first word of a line is looked at here; the text itself is kept whole.
 */
#include "walkthrough/script.h"

#include "walkthrough/headless_game.h"

#include <fstream>
#include <set>
#include <sstream>

namespace sunny {
namespace {

class Reader {
public:
    Reader(std::istream& source, std::filesystem::path name) : source(source), name(std::move(name)) {}

    /// Returns the word that closed the block: "end", "else", or nothing at the end of the file.
    std::string readBlock(Script& block)
    {
        static const std::set<std::string> openers{"if", "while", "repeat", "for", "define", "carefully"};
        for (std::string text; std::getline(source, text);) {
            ++lineNumber;
            std::string command;
            std::istringstream(text) >> command;
            if (command == "end" || command == "else")
                return command;
            if (command.empty() || command.starts_with('#'))
                continue;
            block.push_back({name, lineNumber, text});
            // The reference from `back()` stays valid, since nested reads append to the opener's
            // own bodies and not to `block`.
            if (openers.contains(command))
                readBody(block.back(), command == "if");
        }
        return "";
    }

    [[noreturn]] void fail(int line, std::string_view why) const
    {
        throw Failure(named("{}:{}: {}", name.string(), line, why));
    }

    int lineNumber = 0;

private:
    void readBody(Line& opener, bool mayHaveElse)
    {
        std::string closer = readBlock(opener.body);
        // An `else` after any other opener, or a second one in an `if`, stays in `closer` and
        // fails below.
        if (closer == "else" && mayHaveElse)
            closer = readBlock(opener.elseBody);
        if (closer != "end")
            fail(opener.number, "this block has no end");
    }

    std::istream& source;
    std::filesystem::path name;
};

} // namespace

Script readScript(std::istream& source, const std::filesystem::path& name)
{
    Reader reader(source, name);
    Script script;
    // At the top level only the end of the file may stop the reading.
    if (!reader.readBlock(script).empty())
        reader.fail(reader.lineNumber, "there is no block to close");
    return script;
}

Script readScript(const std::filesystem::path& file)
{
    std::ifstream source(file);
    if (!source)
        throw Failure("cannot read " + file.string());
    return readScript(source, file);
}

} // namespace sunny
