// What a skeleton file describes: bones, slots, the pictures that slots can show, and animations.
//
// The file is JSON with "bones", "slots", "skins" (only "default" is used) and "animations". Attachments are of type
// "region", "mesh" or "skinnedmesh". Bones have "rotate", "translate" and "scale" timelines, slots "attachment" and
// "color" ones. A key's angle and translation add to the setup pose, and its scale multiplies it.
#pragma once

#include "platform/geometry.h"
#include "platform/skeleton/atlas.h"
#include "platform/skeleton/timeline.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace sunny {

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using SlotColor = std::array<float, 4>;

/// Where a bone is within its parent.
struct BonePlacement {
    float x = 0;
    float y = 0;
    float rotation = 0; // degrees, anticlockwise
    float scaleX = 1;
    float scaleY = 1;
};

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent; // always an earlier bone
    BonePlacement setup;
    bool inheritsRotation = true;
    bool inheritsScale = true;
};

/// A picture on the skeleton. Every kind is held as triangles whose corners are pulled by bones.
struct Attachment {
    struct Pull {
        std::size_t vertex = 0;
        std::size_t bone = 0;
        Point offset{}; // in the bone's space
        float weight = 1;
    };

    std::string name;
    std::size_t page = 0;
    std::vector<Point> pixels;          // each vertex's place on the page
    std::vector<std::size_t> triangles; // three vertices each
    std::vector<Pull> pulls;
};

/// The index of one of a slot's attachments, or nothing for an empty slot.
using AttachmentChoice = std::optional<std::size_t>;

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    SlotColor setupColor{1, 1, 1, 1};
    AttachmentChoice setupAttachment;
    std::vector<Attachment> attachments;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0; // seconds
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Point>> translations;
    std::vector<Timeline<Point>> scales;
    std::vector<Timeline<AttachmentChoice>> attachments;
    std::vector<Timeline<SlotColor>> colors;
};

struct SkeletonData {
    std::vector<std::string> pages;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots; // back to front
    std::vector<SkeletonAnimation> animations;

    /// Multiplies every length by `scale`. Throws a std::exception that says what is wrong.
    static SkeletonData parse(const std::string& json, const Atlas& atlas, float scale = 1);
    /// A missing or malformed asset is reported and gives an empty skeleton.
    static SkeletonData load(const std::string& jsonName, const std::string& atlasName, float scale = 1);
};

/// Parses each skeleton file once, for every node that shows it, however often a screen is built.
class SkeletonFiles {
public:
    /// Like `SkeletonData::load`, which it calls the first time it is asked for these names and scale.
    std::shared_ptr<const SkeletonData> get(std::string_view jsonName, std::string_view atlasName, float scale);
    /// Reads the files again when next asked for; the nodes that show them keep what they have.
    void clear() { parsed.clear(); }

private:
    std::map<std::tuple<std::string, std::string, float>, std::shared_ptr<const SkeletonData>> parsed;
};

SkeletonFiles& skeletonFiles();

/// The index of the first bone, slot, attachment or animation of that name.
template <typename Named>
std::optional<std::size_t> indexOfName(const std::vector<Named>& items, std::string_view name)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name)
            return i;
    }
    return std::nullopt;
}

} // namespace sunny
