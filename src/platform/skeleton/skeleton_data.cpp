#include "platform/skeleton/skeleton_data.h"

#include "platform/log.h"
#include "platform/skeleton/pose.h"
#include "platform/storage/assets.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace sunny {
namespace {

using Json = nlohmann::ordered_json;

void require(bool condition, const std::string& problem)
{
    if (!condition)
        throw std::runtime_error(problem);
}

Json parseShallow(const std::string& text)
{
    constexpr int deepestNesting = 16; // copying a value recurses
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        if (depth > deepestNesting)
            throw std::runtime_error("nested too deeply");
        return true;
    });
}

/// A member that may be left out; then it has no entries.
const Json& section(const Json& object, const char* key)
{
    static const Json nothing;
    return object.contains(key) ? object.at(key) : nothing;
}

float number(const Json& value)
{
    constexpr double largest = 1e6;
    const auto result = value.get<double>();
    if (std::abs(result) > largest)
        throw std::runtime_error(value.dump() + " is out of range");
    return static_cast<float>(result);
}

float number(const Json& object, const char* key, float fallback)
{
    return object.contains(key) ? number(object.at(key)) : fallback;
}

std::size_t indexBelow(std::size_t limit, const Json& value)
{
    if (!value.is_number_unsigned() || value.get<std::size_t>() >= limit)
        throw std::runtime_error("index " + value.dump() + " is out of range");
    return value.get<std::size_t>();
}

template <typename Named>
std::size_t indexNamed(const std::vector<Named>& items, const std::string& name)
{
    const auto index = indexOfName(items, name);
    require(index.has_value(), "unknown name \"" + name + "\"");
    return *index;
}

SlotColor readColor(const std::string& hex)
{
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    require(hex.size() == 8 && std::from_chars(hex.data(), end, bits, 16).ptr == end, "bad colour \"" + hex + "\"");
    const auto channel = [bits](unsigned shift) { return static_cast<float>((bits >> shift) & 0xffU) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Curve readCurve(const Json& curve)
{
    if (curve.is_array())
        return {Curve::Kind::Bezier,
                {number(curve.at(0)), number(curve.at(1)), number(curve.at(2)), number(curve.at(3))}};
    return {curve == "stepped" ? Curve::Kind::Stepped : Curve::Kind::Linear, {}};
}

AttachmentChoice readChoice(const SlotData& slot, const Json& name)
{
    return name.is_null() ? AttachmentChoice{} : indexNamed(slot.attachments, name.get<std::string>());
}

/// Reads one timeline, and lengthens the animation to hold it.
template <typename ReadValue>
auto readTimeline(SkeletonAnimation& animation, std::size_t target, const Json& keys, ReadValue readValue)
{
    Timeline<decltype(readValue(keys))> timeline{target, {}};
    float latest = 0;
    for (const Json& key : keys) {
        const float time = number(key.at("time"));
        if (time < latest)
            throw std::runtime_error("keys out of order in \"" + animation.name + "\"");
        latest = time;
        timeline.keys.push_back({time, readValue(key), readCurve(section(key, "curve"))});
    }
    animation.duration = std::max(animation.duration, latest);
    return timeline;
}

class SkeletonReader {
public:
    SkeletonReader(const Atlas& atlas, float scale) : atlas(atlas), scale(scale) {}

    SkeletonData read(const Json& file)
    {
        data.pages = atlas.pages;
        for (const Json& bone : file.at("bones"))
            data.bones.push_back(readBone(bone));
        for (const Json& slot : file.at("slots"))
            data.slots.push_back(readSlot(slot, file.at("skins").at("default")));
        for (const auto& [name, animation] : section(file, "animations").items())
            data.animations.push_back(readAnimation(name, animation));
        return std::move(data);
    }

private:
    BonePlacement readPlacement(const Json& json) const
    {
        return {number(json, "x", 0) * scale, number(json, "y", 0) * scale, number(json, "rotation", 0),
                number(json, "scaleX", 1), number(json, "scaleY", 1)};
    }

    Point readOffset(const Json& numbers, std::size_t at) const
    {
        return {number(numbers.at(at)) * scale, number(numbers.at(at + 1)) * scale};
    }

    BoneData readBone(const Json& json) const
    {
        BoneData bone{json.at("name").get<std::string>(), std::nullopt, readPlacement(json),
                      json.value("inheritRotation", true), json.value("inheritScale", true)};
        if (json.contains("parent"))
            bone.parent = indexNamed(data.bones, json.at("parent").get<std::string>());
        return bone;
    }

    SlotData readSlot(const Json& json, const Json& skin) const
    {
        SlotData slot;
        slot.name = json.at("name").get<std::string>();
        slot.bone = indexNamed(data.bones, json.at("bone").get<std::string>());
        slot.setupColor = readColor(json.value("color", "ffffffff"));
        for (const auto& [name, attachment] : section(skin, slot.name.c_str()).items())
            slot.attachments.push_back(readAttachment(name, attachment, slot.bone));
        slot.setupAttachment = readChoice(slot, section(json, "attachment"));
        return slot;
    }

    Attachment readAttachment(const std::string& name, const Json& json, std::size_t bone) const
    {
        const std::string path = json.value("path", json.value("name", name));
        const auto region = atlas.regions.find(path);
        require(region != atlas.regions.end(), "the atlas has no region \"" + path + "\"");

        Attachment attachment;
        attachment.name = name;
        attachment.page = region->second.page;

        const std::string type = json.value("type", "region");
        if (type == "region") {
            readRectangle(attachment, json, region->second, bone);
            return attachment;
        }
        require(type == "mesh" || type == "skinnedmesh", "unsupported attachment type \"" + type + "\"");
        readTriangles(attachment, json, region->second);
        if (type == "mesh")
            readRigidVertices(attachment, json.at("vertices"), bone);
        else
            readSkinnedVertices(attachment, json.at("vertices"));
        return attachment;
    }

    void readRectangle(Attachment& attachment, const Json& json, const AtlasRegion& region, std::size_t bone) const
    {
        Bone frame{readPlacement(json)};
        frame.placeWithin(Bone{}, true, true);
        const float width = number(json, "width", region.untrimmed.width) * scale;
        const float height = number(json, "height", region.untrimmed.height) * scale;

        for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}}) {
            const float across = (region.trimmed.x + corner.x * region.size.width) / region.untrimmed.width;
            const float up = (region.trimmed.y + corner.y * region.size.height) / region.untrimmed.height;
            const Point offset = frame.toWorld({(across - 0.5f) * width, (up - 0.5f) * height});
            attachment.pulls.push_back({attachment.pixels.size(), bone, offset, 1});
            attachment.pixels.push_back(region.pixelAt({across, 1 - up}));
        }
        attachment.triangles = {0, 1, 2, 2, 3, 0};
    }

    static void readTriangles(Attachment& attachment, const Json& json, const AtlasRegion& region)
    {
        const Json& uvs = json.at("uvs");
        for (std::size_t i = 0; i < uvs.size(); i += 2)
            attachment.pixels.push_back(region.pixelAt({number(uvs.at(i)), number(uvs.at(i + 1))}));
        for (const Json& corner : json.at("triangles"))
            attachment.triangles.push_back(indexBelow(attachment.pixels.size(), corner));
        require(attachment.triangles.size() % 3 == 0, "an incomplete triangle in \"" + attachment.name + "\"");
    }

    void readRigidVertices(Attachment& attachment, const Json& numbers, std::size_t bone) const
    {
        for (std::size_t vertex = 0; vertex < attachment.pixels.size(); ++vertex)
            attachment.pulls.push_back({vertex, bone, readOffset(numbers, 2 * vertex), 1});
    }

    /// Each vertex is a count, then that many times: bone, x, y, weight.
    void readSkinnedVertices(Attachment& attachment, const Json& numbers) const
    {
        std::size_t at = 0;
        for (std::size_t vertex = 0; vertex < attachment.pixels.size(); ++vertex) {
            for (auto count = indexBelow(numbers.size(), numbers.at(at++)); count > 0; --count, at += 4) {
                attachment.pulls.push_back({vertex, indexBelow(data.bones.size(), numbers.at(at)),
                                            readOffset(numbers, at + 1), number(numbers.at(at + 3))});
            }
        }
    }

    SkeletonAnimation readAnimation(const std::string& name, const Json& json) const
    {
        SkeletonAnimation animation;
        animation.name = name;
        for (const auto& [group, targets] : json.items()) {
            require(group == "bones" || group == "slots", "unsupported timelines \"" + group + "\"");
            for (const auto& [target, timelines] : targets.items()) {
                for (const auto& [kind, keys] : timelines.items()) {
                    if (group == "bones")
                        readBoneTimeline(animation, indexNamed(data.bones, target), kind, keys);
                    else
                        readSlotTimeline(animation, indexNamed(data.slots, target), kind, keys);
                }
            }
        }
        return animation;
    }

    void readBoneTimeline(SkeletonAnimation& animation, std::size_t bone, const std::string& kind,
                          const Json& keys) const
    {
        const auto angle = [](const Json& key) { return number(key, "angle", 0); };
        const auto shift = [&](const Json& key) {
            return Point{number(key, "x", 0) * scale, number(key, "y", 0) * scale};
        };
        const auto factors = [](const Json& key) { return Point{number(key, "x", 1), number(key, "y", 1)}; };

        if (kind == "rotate")
            animation.rotations.push_back(readTimeline(animation, bone, keys, angle));
        else if (kind == "translate")
            animation.translations.push_back(readTimeline(animation, bone, keys, shift));
        else if (kind == "scale")
            animation.scales.push_back(readTimeline(animation, bone, keys, factors));
        else
            throw std::runtime_error("unsupported bone timeline \"" + kind + "\"");
    }

    void readSlotTimeline(SkeletonAnimation& animation, std::size_t slot, const std::string& kind,
                          const Json& keys) const
    {
        const auto choice = [&](const Json& key) { return readChoice(data.slots[slot], section(key, "name")); };
        const auto color = [](const Json& key) { return readColor(key.at("color").get<std::string>()); };

        if (kind == "attachment")
            animation.attachments.push_back(readTimeline(animation, slot, keys, choice));
        else if (kind == "color")
            animation.colors.push_back(readTimeline(animation, slot, keys, color));
        else
            throw std::runtime_error("unsupported slot timeline \"" + kind + "\"");
    }

    const Atlas& atlas;
    float scale;
    SkeletonData data;
};

template <typename Parse>
auto parseAsset(const std::string& name, Parse parse) -> std::optional<decltype(parse(name))>
{
    try {
        const auto text = readAsset(name);
        require(text.has_value(), "missing");
        return parse(*text);
    } catch (const std::exception& problem) {
        reportBadAsset(name, problem.what());
        return std::nullopt;
    }
}

} // namespace

SkeletonData SkeletonData::parse(const std::string& json, const Atlas& atlas, float scale)
{
    return SkeletonReader(atlas, scale).read(parseShallow(json));
}

SkeletonData SkeletonData::load(const std::string& jsonName, const std::string& atlasName, float scale)
{
    const auto atlas = parseAsset(atlasName, Atlas::parse);
    if (!atlas)
        return {};
    return parseAsset(jsonName, [&](const std::string& json) { return parse(json, *atlas, scale); })
        .value_or(SkeletonData{});
}

std::shared_ptr<const SkeletonData> SkeletonFiles::get(std::string_view jsonName, std::string_view atlasName,
                                                       float scale)
{
    const auto key = std::tuple(std::string(jsonName), std::string(atlasName), scale);
    auto& data = parsed[key];
    if (!data)
        data = std::make_shared<const SkeletonData>(SkeletonData::load(std::get<0>(key), std::get<1>(key), scale));
    return data;
}

} // namespace sunny
