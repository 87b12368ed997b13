// Loads each picture once. Nodes share ownership, so dropping a picture here never harms one that shows it.
#pragma once

#include "platform/render/graphics.h"

#include <map>
#include <string_view>

namespace sunny {

class PictureCache {
public:
    /// Beyond `budget` bytes, kept pictures counted, the pictures that no node uses go, the longest unasked-for first.
    explicit PictureCache(std::size_t budget = std::size_t{48} << 20) : budget(budget) {}

    /// Nothing, and a report, if the picture is missing or corrupt.
    Picture get(std::string_view name);
    /// Keeps a picture for as long as the cache lives, shown or not, through budget and clearing alike: for a large
    /// picture that the child comes back to again and again, which would otherwise be read each time, and need its
    /// memory in one piece each time, where the screens between have left it in pieces.
    void keep(std::string_view name);
    /// Forgets every picture but those kept.
    void clear();
    /// Lets go of the pictures that no node holds and none keeps, whatever the budget.
    void dropUnused();
    std::size_t bytes() const { return held; }

private:
    struct Entry {
        Picture picture;
        std::uint64_t lastAsked;
        bool kept = false;
    };

    void trim();
    void forgetIf(bool (*forgotten)(const Entry&));
    /// No node shows it and it is not kept: nothing but the cache holds it, and nothing needs it.
    static bool isUnused(const Entry& entry);

    std::map<std::string, Entry, std::less<>> entries;
    std::size_t budget;
    std::size_t held = 0;
    std::uint64_t requests = 0;
};

PictureCache& pictures();

} // namespace sunny
