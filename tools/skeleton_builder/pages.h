// Trims the exported parts and packs them onto atlas pages.
#pragma once

#include "picture_exporter/image.h"
#include "skeleton_builder/rig.h"

namespace rig {

/// In pixels, from the top left.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Region {
    std::string page;
    Box box;
    Place centre; // in skeleton units from the drawing's origin, y up
    Place size;   // in skeleton units
};

class Pages {
public:
    /// Throws an art::Error for a part that is missing, blank, or cut off by its picture's box.
    Pages(const Rig& rig, const std::filesystem::path& partsFolder);

    const Region& region(const std::string& picture) const { return regions.at(picture); }
    Box whole(const std::string& page) const;

    /// Lists the skeleton's pictures, and each of its pages as one more region under the page's own name.
    std::string atlasOf(const Skeleton& skeleton) const;
    void save(const std::filesystem::path& folder) const;

private:
    std::map<std::string, Region> regions;
    std::map<std::string, art::Image> images;
};

} // namespace rig
