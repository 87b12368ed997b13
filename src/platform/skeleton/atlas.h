// The index of a skeleton's pictures: which rectangle of which page holds each named part.
#pragma once

#include "platform/geometry.h"

#include <map>
#include <string>
#include <vector>

namespace sunny {

struct AtlasRegion {
    std::size_t page = 0;
    Point corner{};       // top left on the page, in pixels
    Size size{};          // upright, without its trimmed margins
    Size untrimmed{};     // as it was drawn
    Point trimmed{};      // the margins cut off at the left and at the bottom
    bool rotated = false; // stored a quarter turn anticlockwise

    /// The page pixel that shows a point of the untrimmed part, given as fractions from its top left.
    Point pixelAt(Point fraction) const;
};

struct Atlas {
    std::vector<std::string> pages;
    std::map<std::string, AtlasRegion> regions;

    /// Throws std::runtime_error, saying what is wrong.
    static Atlas parse(const std::string& text);
};

} // namespace sunny
