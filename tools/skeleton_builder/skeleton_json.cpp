/*
 * Turns one skeleton into JSON text: its bones, its slots, the default skin with what they show,
 * and its animations. A look with one piece becomes a plain region and a look with several becomes
 * a mesh over its page; both use onBone() to carry points of a packed picture into a bone's
 * coordinates. Meshes refer to bones by index, so the bones must be written in the skeleton's own
 * order. Looks go by the same names in the skin, the slots and the animations.
 */
#include "skeleton_builder/skeleton_json.h"

#include "picture_exporter/error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace rig {
namespace {

using Json = nlohmann::ordered_json;

// Keeps five decimals, so 0.1234567 becomes 0.12346.
double rounded(double value)
{
    constexpr double steps = 1e5;
    return std::round(value * steps) / steps;
}

Json boneJson(const Bone& bone, const Skeleton& skeleton)
{
    // The root alone carries the skeleton's origin and scale, so that all other bones can stay in
    // the figure's units.
    if (bone.parent.empty()) {
        return {{"name", bone.name},
                {"x", skeleton.origin.x},
                {"y", skeleton.origin.y},
                {"scaleX", skeleton.scale},
                {"scaleY", skeleton.scale}};
    }
    // Joints are places in the figure, but the file wants them from the parent: a joint at 30, 80
    // under one at 0, 50 becomes 30, 30. The search needs no check, since the reader refuses a
    // bone whose parent is unknown.
    const Place from = std::ranges::find(skeleton.bones, bone.parent, &Bone::name)->joint;
    return {{"name", bone.name},          {"parent", bone.parent}, {"x", bone.joint.x - from.x},
            {"y", bone.joint.y - from.y}, {"rotation", bone.turn}, {"inheritRotation", !bone.upright}};
}

/// A point of a region, given in fractions from its top left, in the bone's own coordinates.
Place onBone(const Bone& bone, const Region& region, Place fraction)
{
    // Fractions run down the page while y runs up, hence the minus below. With a centre at 4 and a
    // width of 10, the left edge lies at 4 - 5 = -1, and at 1 on a mirrored bone.
    const double x = region.centre.x + (fraction.x - 0.5) * region.size.x;
    const double y = region.centre.y - (fraction.y - 0.5) * region.size.y;
    return {rounded(bone.pictureCentre.x - bone.joint.x + (bone.mirrored ? -x : x)),
            rounded(bone.pictureCentre.y - bone.joint.y + y)};
}

Json regionJson(const std::string& picture, const Bone& bone, const Region& region)
{
    const Place centre = onBone(bone, region, {0.5, 0.5});
    // onBone() has only moved the centre to the mirrored side; the negative scale flips the
    // picture itself.
    return {{"path", picture},
            {"x", centre.x},
            {"y", centre.y},
            {"scaleX", bone.mirrored ? -1 : 1},
            {"width", rounded(region.size.x)},
            {"height", rounded(region.size.y)}};
}

/// Several pieces in one slot are one mesh over their page: a rectangle for each, held by its own bone.
Json meshJson(const Look& look, const Skeleton& skeleton, const Pages& pages)
{
    // A mesh has one path, so the first piece decides the page and the others must share it.
    const std::string& page = pages.region(look.pieces.front().picture).page;
    const Box whole = pages.whole(page);
    Json uvs;
    Json triangles;
    Json vertices;
    for (const Piece& piece : look.pieces) {
        const Region& region = pages.region(piece.picture);
        if (region.page != page)
            throw art::Error("the pieces of \"{}\" are on different pages", look.name);
        // Two triangles for each rectangle. This has to run before the piece's own points are
        // added, while uvs.size() / 2 still counts those of earlier pieces: the second piece
        // starts at 8 / 2 = 4 and gets 4, 5, 6, 6, 7, 4.
        for (const std::size_t corner : {0, 1, 2, 2, 3, 0})
            triangles.push_back(uvs.size() / 2 + corner);
        // Clockwise from the top left, the order that the triangles above count on.
        for (const Place corner : {Place{0, 0}, Place{1, 0}, Place{1, 1}, Place{0, 1}}) {
            uvs.push_back(rounded((region.box.x + corner.x * region.box.width) / whole.width));
            uvs.push_back(rounded((region.box.y + corner.y * region.box.height) / whole.height));
            const Place place = onBone(skeleton.bones[piece.bone], region, corner);
            // For each point: the number of bones that hold it, the bone's index, the place on
            // that bone and its full weight.
            for (const Json& number : Json{1, piece.bone, place.x, place.y, 1})
                vertices.push_back(number);
        }
    }
    return {{"type", "skinnedmesh"}, {"path", page}, {"uvs", uvs}, {"triangles", triangles}, {"vertices", vertices}};
}

Json attachmentName(const std::string& look)
{
    // A null attachment leaves the slot empty.
    return look == "none" ? Json() : Json(look);
}

void addSlot(Json& file, const Slot& slot, const Skeleton& skeleton, const Pages& pages)
{
    // Stays at the root if no look has pieces. All looks of a choice name the same bone, so the
    // last one found serves for each of them; meshes name their bones themselves.
    std::size_t bone = 0;
    for (const Look& look : slot.looks) {
        if (look.pieces.empty())
            continue;
        const Piece& piece = look.pieces.back();
        bone = piece.bone;
        file["skins"]["default"][slot.name][look.name] =
            look.pieces.size() > 1 ? meshJson(look, skeleton, pages)
                                   : regionJson(piece.picture, skeleton.bones[bone], pages.region(piece.picture));
    }
    // A hidden slot still gets its attachment; just its opacity is 0.
    file["slots"].push_back({{"name", slot.name},
                             {"bone", skeleton.bones[bone].name},
                             {"color", slot.hidden ? "ffffff00" : "ffffffff"},
                             {"attachment", attachmentName(slot.looks.front().name)}});
}

Json keyJson(const Key& key, Channel channel)
{
    static const Json easeInOut{0.37, 0, 0.63, 1};
    // One look replaces another at once, so these keys have no curve.
    if (channel == Channel::Show)
        return {{"time", key.time}, {"name", attachmentName(key.look)}};
    if (channel == Channel::Turn)
        return {{"time", key.time}, {"angle", key.value.x}, {"curve", easeInOut}};
    return {{"time", key.time}, {"x", key.value.x}, {"y", key.value.y}, {"curve", easeInOut}};
}

Json animationJson(const Animation& animation)
{
    static const std::map<Channel, std::string> kinds{{Channel::Turn, "rotate"},
                                                      {Channel::Move, "translate"},
                                                      {Channel::Scale, "scale"},
                                                      {Channel::Show, "attachment"}};
    // An animation without timelines is written as {} rather than null.
    Json json = Json::object();
    for (const auto& [subject, keys] : animation.timelines) {
        const auto& [target, channel] = subject;
        for (const Key& key : keys)
            json[channel == Channel::Show ? "slots" : "bones"][target][kinds.at(channel)].push_back(
                keyJson(key, channel));
    }
    return json;
}

} // namespace

std::string jsonOf(const Skeleton& skeleton, const Pages& pages)
{
    // Each list comes into being with its first entry, so a skeleton without animations has no
    // "animations" at all.
    Json file;
    for (const Bone& bone : skeleton.bones)
        file["bones"].push_back(boneJson(bone, skeleton));
    for (const Slot& slot : skeleton.slots)
        addSlot(file, slot, skeleton, pages);
    for (const auto& [name, animation] : skeleton.animations)
        file["animations"][name] = animationJson(animation);
    return file.dump();
}

} // namespace rig
