// Skeletons as data/children describes them. docs/children.md explains the commands.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace rig {

struct Place {
    double x = 0;
    double y = 0;
};

/// Places are in the figure's coordinates, before any bone is turned.
struct Bone {
    std::string name;
    std::string parent;
    Place joint;
    Place pictureCentre;
    double turn = 0;       // degrees, anticlockwise
    bool upright = false;  // ignores its parent's rotation
    bool mirrored = false; // the left one of a pair, which shows its pictures flipped
};

struct Piece {
    std::string picture;
    std::size_t bone = 0;
};

/// One thing that a slot can show.
struct Look {
    std::string name;
    std::vector<Piece> pieces; // back to front; none for an empty slot
};

struct Slot {
    std::string name;
    std::size_t layer = 0;
    bool hidden = false;
    std::vector<Look> looks; // the setup pose shows the first
};

enum class Channel { Turn, Move, Scale, Show };

struct Key {
    double time = 0;
    Place value;      // an angle is held in x
    std::string look; // for Channel::Show
};

struct Animation {
    double seconds = 0;
    /// By bone or slot. Each timeline has a key at the start and at the end.
    std::map<std::pair<std::string, Channel>, std::vector<Key>> timelines;
};

struct Skeleton {
    std::string name;
    Place origin; // where the point between the feet lies
    double scale = 1;
    std::vector<Bone> bones;
    std::vector<Slot> slots; // back to front
    std::map<std::string, Animation> animations;
};

struct PagePlan {
    std::string name;
    double scale = 1; // pixels to a skeleton unit
};

struct Rig {
    std::vector<Skeleton> skeletons;
    /// A picture lives on the page that was open when it was first named, and skeletons share it there.
    std::map<std::string, PagePlan> pageOfPicture;
};

/// Throws an art::Error that names the file and line.
Rig readRig(const std::filesystem::path& file);

} // namespace rig
