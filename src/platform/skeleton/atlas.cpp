/*
 * Turns the text index of an atlas into pages and named regions, and maps points of a part to
 * pixels on its page. Parsing goes through the text once and then checks the regions in a second
 * pass. That pass rejects regions without a size and gives the rest an original size, so that
 * later sums can divide by it.
 */
#include "platform/skeleton/atlas.h"

#include <sstream>
#include <stdexcept>

namespace sunny {
namespace {

std::string withoutBlanks(const std::string& text)
{
    constexpr const char* blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <typename Pair>
Pair readPair(const std::string& text)
{
    std::istringstream stream(text);
    int first = 0;
    int second = 0;
    char comma = 0;
    if (!(stream >> first >> comma >> second) || comma != ',' || first < 0 || second < 0)
        throw std::runtime_error("\"" + text + "\" is not a pair of pixel counts");
    return {static_cast<float>(first), static_cast<float>(second)};
}

void readField(AtlasRegion& region, const std::string& key, const std::string& value)
{
    if (key == "rotate")
        region.rotated = value == "true";
    else if (key == "xy")
        region.corner = readPair<Point>(value);
    else if (key == "size")
        region.size = readPair<Size>(value);
    else if (key == "orig")
        region.untrimmed = readPair<Size>(value);
    else if (key == "offset")
        region.trimmed = readPair<Point>(value);
}

} // namespace

Point AtlasRegion::pixelAt(Point fraction) const
{
    // With an untrimmed size of 100 by 80, margins of 10 at the left and 5 at the bottom, and a
    // size of 60 by 40, the top margin is 80 - 5 - 40 = 35. The middle, (0.5, 0.5), is then 40
    // right and 5 down. From a corner at (200, 300) that is pixel (240, 305), or (205, 320) if
    // rotated.
    const float right = fraction.x * untrimmed.width - trimmed.x;
    const float down = fraction.y * untrimmed.height - (untrimmed.height - trimmed.y - size.height);
    return rotated ? Point{corner.x + down, corner.y + size.width - right} : Point{corner.x + right, corner.y + down};
}

// A name after a blank line opens a page, any other name a region; "key: value" lines describe what was opened last.
Atlas Atlas::parse(const std::string& text)
{
    Atlas atlas;
    AtlasRegion* region = nullptr;
    bool expectPage = true;

    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = withoutBlanks(line);
        if (line.empty()) {
            expectPage = true;
        } else if (const auto colon = line.find(':'); colon != std::string::npos) {
            // Fields that follow a page name find no region and are skipped.
            if (region)
                readField(*region, line.substr(0, colon), withoutBlanks(line.substr(colon + 1)));
        } else if (expectPage) {
            atlas.pages.push_back(line);
            region = nullptr;
            expectPage = false;
        } else {
            region = &atlas.regions[line];
            // Since expectPage starts out true, the first name opens a page, so the subtraction
            // cannot wrap below zero.
            region->page = atlas.pages.size() - 1;
        }
    }

    if (atlas.regions.empty())
        throw std::runtime_error("no regions");
    for (auto& [name, each] : atlas.regions) {
        if (each.size.width == 0 || each.size.height == 0)
            throw std::runtime_error("region \"" + name + "\" has no size");
        // A region without an original size counts as untrimmed.
        if (each.untrimmed.width == 0 || each.untrimmed.height == 0)
            each.untrimmed = each.size;
    }
    return atlas;
}

} // namespace sunny
