/*
 * Reads a skeleton from its JSON file and atlas into data that poses and animations use by index.
 * Bones are read first, then slots with their attachments, then animations, because each step
 * looks up names from the ones before. Names are resolved and indices checked here, so later code
 * can index without checking. A problem anywhere throws, and the loading functions turn that into
 * one report and an empty skeleton. Finished skeletons, empty ones included, are kept and shared
 * by file names and scale.
 */
#include "platform/skeleton/skeleton_data.h"

#include "platform/log.h"
#include "platform/skeleton/pose.h"
#include "platform/storage/assets.h"
#include "platform/storage/json_document.h"
#include "platform/text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace sunny {
namespace {

/// The problem is only put into words when there is one.
template <typename... Values>
void require(bool condition, std::string_view problem, const Values&... values)
{
    if (!condition)
        throw std::runtime_error(named(problem, values...));
}

/// An object that may be left out; then it has no members.
JsonValue::Range<JsonMember> section(JsonValue object, std::string_view key)
{
    const auto found = object.find(key);
    return found ? found->members() : JsonValue::Range<JsonMember>{};
}

float number(JsonValue value)
{
    // The limit itself is allowed in both directions: 1000000 passes and 1000001 throws.
    constexpr double largest = 1e6;
    const double result = value.number();
    if (std::abs(result) > largest)
        throw std::runtime_error(named("{} is out of range", result));
    return static_cast<float>(result);
}

float number(JsonValue object, std::string_view key, float fallback)
{
    const auto found = object.find(key);
    return found ? number(*found) : fallback;
}

bool flag(JsonValue object, std::string_view key, bool fallback)
{
    const auto found = object.find(key);
    return found ? found->boolean() : fallback;
}

std::string text(JsonValue object, std::string_view key, std::string_view fallback)
{
    const auto found = object.find(key);
    return std::string(found ? found->string() : fallback);
}

std::size_t indexBelow(std::size_t limit, JsonValue value)
{
    // The value must be a count before it is compared. With a limit of 4, the values 0 to 3 pass,
    // while -1, 1.5 and 4 throw.
    if (value.isCount() && value.count() < limit)
        return value.count();
    throw std::runtime_error(named("index {} is out of range", value.number()));
}

template <typename Named>
std::size_t indexNamed(const std::vector<Named>& items, std::string_view name)
{
    const auto index = indexOfName(items, name);
    require(index.has_value(), "unknown name \"{}\"", name);
    return *index;
}

/// The index of the first item of each name, for names looked up many times.
class NameIndex {
public:
    template <typename Named>
    explicit NameIndex(const std::vector<Named>& items)
    {
        // A repeated name keeps its first index, since emplace does not replace an entry. This
        // agrees with indexNamed, which is used while the lists are still growing.
        for (std::size_t i = 0; i < items.size(); ++i)
            indices.emplace(items[i].name, i);
    }

    std::size_t operator()(std::string_view name) const
    {
        const auto found = indices.find(name);
        require(found != indices.end(), "unknown name \"{}\"", name);
        return found->second;
    }

private:
    std::unordered_map<std::string_view, std::size_t> indices; // the names stay where they are while it is used
};

SlotColor readColor(std::string_view hex)
{
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing must end exactly at the last character, so a stray letter among the eight is
    // refused, as is a colour of six digits.
    require(hex.size() == 8 && std::from_chars(hex.data(), end, bits, 16).ptr == end, "bad colour \"{}\"", hex);
    // For "ff800040" the shifts pick out 255, 128, 0 and 64, which become 1, about 0.502, 0 and
    // about 0.251: red, green, blue and alpha.
    const auto channel = [bits](unsigned shift) { return static_cast<float>((bits >> shift) & 0xffU) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

/// An array holds a cubic's handles and "stepped" holds each value until the next key; anything else is a line.
Curve readCurve(std::optional<JsonValue> curve)
{
    if (curve && curve->isArray())
        return {Curve::Kind::Bezier,
                {number((*curve)[0]), number((*curve)[1]), number((*curve)[2]), number((*curve)[3])}};
    const bool stepped = curve && curve->isString() && curve->string() == "stepped";
    return {stepped ? Curve::Kind::Stepped : Curve::Kind::Linear, {}};
}

/// No name, or null, leaves the slot empty.
AttachmentChoice readChoice(const SlotData& slot, std::optional<JsonValue> name)
{
    if (!name || name->isNull())
        return std::nullopt;
    // The name must belong to this slot's own attachments, and the index counts within that list.
    // An unknown name throws and does not leave the slot empty.
    return indexNamed(slot.attachments, name->string());
}

/// Reads one timeline, and lengthens the animation to hold it.
template <typename ReadValue>
auto readTimeline(SkeletonAnimation& animation, std::size_t target, JsonValue keys, ReadValue readValue)
{
    // The call inside decltype is never run; it only gives the type of value the timeline holds.
    Timeline<decltype(readValue(keys))> timeline{target, {}};
    timeline.keys.reserve(keys.size());
    float latest = 0;
    for (const JsonValue key : keys.entries()) {
        const float time = number(key["time"]);
        // Equal times are allowed, so keys at 0, 0.5, 0.5 and 1 pass, while 0.5 followed by 0.2
        // throws. As latest starts at 0, a negative first time throws too.
        if (time < latest)
            throw std::runtime_error(named("keys out of order in \"{}\"", animation.name));
        latest = time;
        timeline.keys.push_back({time, readValue(key), readCurve(key.find("curve"))});
    }
    // The duration grows to the last key of the longest timeline. Timelines ending at 0.8 and 1.2
    // give 1.2, and one without keys changes nothing.
    animation.duration = std::max(animation.duration, latest);
    return timeline;
}

// Builds up one skeleton in its data member, which the helper methods consult for what has been
// read so far. The atlas is held by reference and must outlive the reader.
class SkeletonReader {
public:
    SkeletonReader(const Atlas& atlas, float scale) : atlas(atlas), scale(scale) {}

    SkeletonData read(JsonValue file)
    {
        data.pages = atlas.pages;
        for (const JsonValue bone : file["bones"].entries())
            data.bones.push_back(readBone(bone));
        for (const JsonValue slot : file["slots"].entries())
            data.slots.push_back(readSlot(slot, file["skins"]["default"]));
        // The indices hold views of the names, so they are made once both lists are complete.
        // Another push_back could move the names and leave the views dangling.
        const NameIndex boneNamed(data.bones);
        const NameIndex slotNamed(data.slots);
        for (const auto [name, animation] : section(file, "animations"))
            data.animations.push_back(readAnimation(name, animation, boneNamed, slotNamed));
        // This empties the reader, so it serves for a single file.
        return std::move(data);
    }

private:
    BonePlacement readPlacement(JsonValue json) const
    {
        // Lengths take the scale of the load, while angles and scale factors have no unit of
        // length and stay as they are.
        return {number(json, "x", 0) * scale, number(json, "y", 0) * scale, number(json, "rotation", 0),
                number(json, "scaleX", 1), number(json, "scaleY", 1)};
    }

    Point readOffset(JsonValue numbers, std::size_t at) const
    {
        return {number(numbers[at]) * scale, number(numbers[at + 1]) * scale};
    }

    BoneData readBone(JsonValue json) const
    {
        BoneData bone{std::string(json["name"].string()), std::nullopt, readPlacement(json),
                      flag(json, "inheritRotation", true), flag(json, "inheritScale", true)};
        // The bone itself is not in the list yet, so its parent must be an earlier one. Naming
        // itself or a later bone throws, which rules out cycles and lets a pose settle in one
        // pass.
        if (const auto parent = json.find("parent"))
            bone.parent = indexNamed(data.bones, parent->string());
        return bone;
    }

    SlotData readSlot(JsonValue json, JsonValue skin) const
    {
        SlotData slot;
        slot.name = json["name"].string();
        slot.bone = indexNamed(data.bones, json["bone"].string());
        slot.setupColor = readColor(text(json, "color", "ffffffff"));
        // Attachments come from the part of the skin filed under the slot's name; a slot with no
        // such part gets none. They need the slot's bone, so that has been looked up already.
        for (const auto [name, attachment] : section(skin, slot.name))
            slot.attachments.push_back(readAttachment(std::string(name), attachment, slot.bone));
        // Must follow the loop above, because the name is searched for among the attachments just
        // read.
        slot.setupAttachment = readChoice(slot, json.find("attachment"));
        return slot;
    }

    Attachment readAttachment(const std::string& name, JsonValue json, std::size_t bone) const
    {
        // The region is named by "path", failing that by "name", and failing that by the
        // attachment's own key in the skin.
        const std::string path = text(json, "path", text(json, "name", name));
        const auto region = atlas.regions.find(path);
        require(region != atlas.regions.end(), "the atlas has no region \"{}\"", path);

        Attachment attachment;
        attachment.name = name;
        attachment.page = region->second.page;

        const std::string type = text(json, "type", "region");
        if (type == "region") {
            readRectangle(attachment, json, region->second, bone);
            return attachment;
        }
        require(type == "mesh" || type == "skinnedmesh", "unsupported attachment type \"{}\"", type);
        readTriangles(attachment, json, region->second);
        if (type == "mesh")
            readRigidVertices(attachment, json["vertices"], bone);
        else
            readSkinnedVertices(attachment, json["vertices"]);
        return attachment;
    }

    void readRectangle(Attachment& attachment, JsonValue json, const AtlasRegion& region, std::size_t bone) const
    {
        // A bone serves here as a calculator: placed within an untouched bone, it applies the
        // attachment's own shift, turn and scale to the corners.
        Bone frame{readPlacement(json)};
        frame.placeWithin(Bone{}, true, true);
        // The size covers the part before trimming. If it is left out, one pixel of the original
        // counts as one unit before scaling.
        const float width = number(json, "width", region.untrimmed.width) * scale;
        const float height = number(json, "height", region.untrimmed.height) * scale;

        // The corners run from bottom left to bottom right, top right and top left. The triangles
        // below depend on this order.
        for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}}) {
            // Only the trimmed rectangle is drawn, so its corners are placed as fractions of the
            // original. With an original width of 100, a left margin of 10 and a size of 60,
            // across is 0.1 and 0.7. At a width of 200, measured from the middle, that puts the
            // sides at -80 and 40.
            const float across = (region.trimmed.x + corner.x * region.size.width) / region.untrimmed.width;
            const float up = (region.trimmed.y + corner.y * region.size.height) / region.untrimmed.height;
            const Point offset = frame.toWorld({(across - 0.5f) * width, (up - 0.5f) * height});
            // The number of pixels stored so far is the index of this vertex, so the pull has to
            // be added before the pixel.
            attachment.pulls.push_back({attachment.pixels.size(), bone, offset, 1});
            // Heights here grow upwards, while pixelAt measures from the top, hence 1 - up.
            attachment.pixels.push_back(region.pixelAt({across, 1 - up}));
        }
        // Two triangles that share the diagonal from bottom left to top right.
        attachment.triangles = {0, 1, 2, 2, 3, 0};
    }

    static void readTriangles(Attachment& attachment, JsonValue json, const AtlasRegion& region)
    {
        const JsonValue uvs = json["uvs"];
        attachment.pixels.reserve(uvs.size() / 2);
        // The numbers come in pairs, one for each vertex, so eight numbers make four vertices. The
        // length of pixels then tells the vertex readers how many vertices to expect, so this must
        // run before them.
        for (std::size_t i = 0; i < uvs.size(); i += 2)
            attachment.pixels.push_back(region.pixelAt({number(uvs[i]), number(uvs[i + 1])}));
        // Checked against the vertices just read, because drawing uses these indices directly.
        for (const JsonValue corner : json["triangles"].entries())
            attachment.triangles.push_back(indexBelow(attachment.pixels.size(), corner));
        require(attachment.triangles.size() % 3 == 0, "an incomplete triangle in \"{}\"", attachment.name);
    }

    void readRigidVertices(Attachment& attachment, JsonValue numbers, std::size_t bone) const
    {
        attachment.pulls.reserve(attachment.pixels.size());
        // One pull of full weight ties each vertex to the slot's bone. Vertex 3 takes its offset
        // from numbers 6 and 7.
        for (std::size_t vertex = 0; vertex < attachment.pixels.size(); ++vertex)
            attachment.pulls.push_back({vertex, bone, readOffset(numbers, 2 * vertex), 1});
    }

    /// Each vertex is a count, then that many times: bone, x, y, weight.
    void readSkinnedVertices(Attachment& attachment, JsonValue numbers) const
    {
        std::size_t at = 0;
        for (std::size_t vertex = 0; vertex < attachment.pixels.size(); ++vertex) {
            // In 2, 0, 10, 0, 0.5, 1, -10, 0, 0.5 the count of 2 moves the position to 1, the
            // pulls start at 1 and 5, and the next vertex begins at 9. The position carries on
            // from vertex to vertex, so a wrong step would misread all that follow. The indexBelow
            // call also keeps a count below the length of the whole array.
            for (auto count = indexBelow(numbers.size(), numbers[at++]); count > 0; --count, at += 4) {
                attachment.pulls.push_back({vertex, indexBelow(data.bones.size(), numbers[at]),
                                            readOffset(numbers, at + 1), number(numbers[at + 3])});
            }
        }
    }

    SkeletonAnimation readAnimation(std::string_view name, JsonValue json, const NameIndex& boneNamed,
                                    const NameIndex& slotNamed) const
    {
        SkeletonAnimation animation;
        animation.name = name;
        for (const auto [group, targets] : json.members()) {
            // Any other group of timelines makes the whole skeleton fail to load; it is not
            // skipped.
            require(group == "bones" || group == "slots", "unsupported timelines \"{}\"", group);
            for (const auto [target, timelines] : targets.members()) {
                for (const auto [kind, keys] : timelines.members()) {
                    // The target's name is looked up for each of its timelines, which is why the
                    // prepared indices are used in place of a search through the list.
                    if (group == "bones")
                        readBoneTimeline(animation, boneNamed(target), kind, keys);
                    else
                        readSlotTimeline(animation, slotNamed(target), kind, keys);
                }
            }
        }
        return animation;
    }

    void readBoneTimeline(SkeletonAnimation& animation, std::size_t bone, std::string_view kind, JsonValue keys) const
    {
        const auto angle = [](JsonValue key) { return number(key, "angle", 0); };
        // Shifts are scaled like the setup positions they are added to. A missing coordinate is 0
        // and leaves the setup position alone.
        const auto shift = [&](JsonValue key) {
            return Point{number(key, "x", 0) * scale, number(key, "y", 0) * scale};
        };
        // Factors multiply the setup scale, so a missing one is 1 and not 0, which would flatten
        // the bone.
        const auto factors = [](JsonValue key) { return Point{number(key, "x", 1), number(key, "y", 1)}; };

        if (kind == "rotate")
            animation.rotations.push_back(readTimeline(animation, bone, keys, angle));
        else if (kind == "translate")
            animation.translations.push_back(readTimeline(animation, bone, keys, shift));
        else if (kind == "scale")
            animation.scales.push_back(readTimeline(animation, bone, keys, factors));
        else
            throw std::runtime_error(named("unsupported bone timeline \"{}\"", kind));
    }

    void readSlotTimeline(SkeletonAnimation& animation, std::size_t slot, std::string_view kind, JsonValue keys) const
    {
        // An attachment key without a name, or with null, empties the slot from that time on.
        const auto choice = [&](JsonValue key) { return readChoice(data.slots[slot], key.find("name")); };
        const auto color = [](JsonValue key) { return readColor(key["color"].string()); };

        if (kind == "attachment")
            animation.attachments.push_back(readTimeline(animation, slot, keys, choice));
        else if (kind == "color")
            animation.colors.push_back(readTimeline(animation, slot, keys, color));
        else
            throw std::runtime_error(named("unsupported slot timeline \"{}\"", kind));
    }

    const Atlas& atlas;
    float scale;
    SkeletonData data;
};

// Gives the parsed asset or nothing, never a half-read one: an exception from reading or parsing
// is reported under the asset's name and goes no further.
template <typename Parse>
auto parseAsset(const std::string& name, Parse parse) -> std::optional<decltype(parse(name))>
{
    try {
        const auto text = readAsset(name);
        // Thrown inside the try block, so a missing file is reported in the same way as a faulty
        // one.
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
    const JsonDocument document(json);
    return SkeletonReader(atlas, scale).read(document.root());
}

SkeletonData SkeletonData::load(const std::string& jsonName, const std::string& atlasName, float scale)
{
    const auto atlas = parseAsset(atlasName, Atlas::parse);
    // Without an atlas no attachment could find its region, so the JSON is not read and a single
    // problem is reported. The empty skeleton has no bones, by which the animator knows not to
    // report names missing from it.
    if (!atlas)
        return {};
    return parseAsset(jsonName, [&](const std::string& json) { return parse(json, *atlas, scale); })
        .value_or(SkeletonData{});
}

std::shared_ptr<const SkeletonData> SkeletonFiles::get(std::string_view jsonName, std::string_view atlasName,
                                                       float scale)
{
    // The scale is part of the key because it is already worked into the stored positions. The
    // same files at scales 1 and 0.5 are held as two skeletons.
    const auto key = std::tuple(std::string(jsonName), std::string(atlasName), scale);
    auto& data = parsed[key];
    // The entry is null only the first time a key is asked for. A failed load stores an empty
    // skeleton, not null, so later calls neither try the files again nor repeat the report.
    if (!data)
        data = std::make_shared<const SkeletonData>(SkeletonData::load(std::get<0>(key), std::get<1>(key), scale));
    return data;
}

} // namespace sunny
