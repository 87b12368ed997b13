/*
 * Replaces a sheet's block of shared copies by cutting the old one out of the raw text and
 * inserting a new one before the last `</svg`. Working on text, not the parsed document, preserves
 * the rest.
 */
#include "picture_exporter/refresh.h"

#include "picture_exporter/assembler.h"

namespace art {
namespace {

std::string withoutCopies(std::string text)
{
    const auto mark = text.find(copiesMark);
    if (mark == std::string::npos)
        return text;

    constexpr std::string_view closing = "</defs>";
    const auto start = text.rfind("<defs", mark);
    const auto close = text.find(closing, mark);
    if (start == std::string::npos || close == std::string::npos)
        throw Error("the block of shared copies is damaged");
    // Takes the line breaks after the block too, so they don't pile up with each refresh.
    return text.erase(start, text.find_first_not_of("\r\n", close + closing.size()) - start);
}

} // namespace

bool refreshSheet(const Library& library, const Sheet& sheet)
{
    try {
        const std::string before = readFile(sheet.path);
        std::string after = withoutCopies(before);
        if (const std::string copies = assembleSharedCopies(library, sheet); !copies.empty())
            after.insert(after.rfind("</svg"), copies);
        // An unchanged sheet isn't written.
        if (after == before)
            return false;
        writeFile(sheet.path, after);
        return true;
    } catch (const Error& error) {
        throw Error("{}: {}", sheet.path.string(), error.what());
    }
}

} // namespace art
