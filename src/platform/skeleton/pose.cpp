/*
 * Works out where the bones of a skeleton stand and where that puts the vertices of its
 * attachments. A pose starts from the setup values, takes on sampled animation values and may be
 * blended with another pose. Those steps change the bones' local values only, so settle must
 * follow before toWorld or verticesOf give matching results. Slots need no such step, as their
 * values are used directly.
 */
#include "platform/skeleton/pose.h"

#include <cmath>

namespace sunny {
namespace {

/// Turns the short way round.
float betweenAngles(float from, float to, float share)
{
    // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes 20,
    // so half way gives 360 and not 180. The result is not wrapped back into one turn.
    return from + std::remainder(to - from, 360.0f) * share;
}

template <typename Value, typename Use>
void sampleAll(const std::vector<Timeline<Value>>& timelines, float time, Use use)
{
    for (const auto& timeline : timelines) {
        // Before its first key a timeline has no say, and the target keeps the value it had.
        if (timeline.hasBegun(time)) {
            const auto sample = timeline.at(time);
            use(timeline.target, sample.from, sample.to, sample.progress);
        }
    }
}

} // namespace

void Bone::placeWithin(const Bone& parent, bool inheritRotation, bool inheritScale)
{
    // Uses the parent's world position and axes, so the parent must have been placed first. The
    // position follows the parent even when rotation and scale are not inherited.
    const Point origin = parent.toWorld({x, y});
    worldX = origin.x;
    worldY = origin.y;
    worldRotation = inheritRotation ? parent.worldRotation + rotation : rotation;
    worldScaleX = inheritScale ? parent.worldScaleX * scaleX : scaleX;
    worldScaleY = inheritScale ? parent.worldScaleY * scaleY : scaleY;

    const float cosine = std::cos(radians(worldRotation));
    const float sine = std::sin(radians(worldRotation));
    xAxis = {cosine * worldScaleX, sine * worldScaleX};
    yAxis = {-sine * worldScaleY, cosine * worldScaleY};
}

Point Bone::toWorld(Point local) const
{
    return {worldX + local.x * xAxis.x + local.y * yAxis.x, worldY + local.x * xAxis.y + local.y * yAxis.y};
}

Pose::Pose(const SkeletonData& data) : data(&data), bones(data.bones.size()), slots(data.slots.size())
{
    resetToSetup();
    settle();
}

void Pose::resetToSetup()
{
    for (std::size_t i = 0; i < bones.size(); ++i)
        bones[i] = Bone{data->bones[i].setup};
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = {data->slots[i].setupAttachment, data->slots[i].setupColor};
}

void Pose::apply(const SkeletonAnimation& animation, float time)
{
    sampleAll(animation.rotations, time, [&](std::size_t i, float from, float to, float share) {
        // Keys are relative to the setup pose, not to the bone's present value, so applying the
        // same time twice changes nothing. Translations below are added to the setup in the same
        // way, while scales multiply it.
        bones[i].rotation = data->bones[i].setup.rotation + betweenAngles(from, to, share);
    });
    sampleAll(animation.translations, time, [&](std::size_t i, Point from, Point to, float share) {
        bones[i].x = data->bones[i].setup.x + std::lerp(from.x, to.x, share);
        bones[i].y = data->bones[i].setup.y + std::lerp(from.y, to.y, share);
    });
    sampleAll(animation.scales, time, [&](std::size_t i, Point from, Point to, float share) {
        bones[i].scaleX = data->bones[i].setup.scaleX * std::lerp(from.x, to.x, share);
        bones[i].scaleY = data->bones[i].setup.scaleY * std::lerp(from.y, to.y, share);
    });
    // Attachments cannot be mixed, so the earlier key holds until the next one is reached.
    sampleAll(animation.attachments, time,
              [&](std::size_t i, AttachmentChoice from, AttachmentChoice, float) { slots[i].attachment = from; });
    sampleAll(animation.colors, time, [&](std::size_t i, const SlotColor& from, const SlotColor& to, float share) {
        for (std::size_t channel = 0; channel < from.size(); ++channel)
            slots[i].color[channel] = std::clamp(std::lerp(from[channel], to[channel], share), 0.0f, 1.0f);
    });
}

void Pose::blendTowards(const Pose& earlier, float share)
{
    // A share of 0 keeps this pose and 1 takes the bones of the other. Both poses must come from
    // the same skeleton, since bones are matched by index. Slots stay as they are.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = bones[i];
        const Bone& other = earlier.bones[i];
        bone.x = std::lerp(bone.x, other.x, share);
        bone.y = std::lerp(bone.y, other.y, share);
        bone.rotation = betweenAngles(bone.rotation, other.rotation, share);
        bone.scaleX = std::lerp(bone.scaleX, other.scaleX, share);
        bone.scaleY = std::lerp(bone.scaleY, other.scaleY, share);
    }
}

void Pose::settle()
{
    const Bone origin;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneData& bone = data->bones[i];
        // One pass is enough because a parent comes before its children in the data; the reader
        // refuses any other order.
        bones[i].placeWithin(bone.parent ? bones[*bone.parent] : origin, bone.inheritsRotation, bone.inheritsScale);
    }
}

const Attachment* Pose::attachmentIn(std::size_t slot) const
{
    const AttachmentChoice& choice = slots[slot].attachment;
    return choice ? &data->slots[slot].attachments[*choice] : nullptr;
}

std::vector<Point> Pose::verticesOf(const Attachment& attachment) const
{
    std::vector<Point> vertices(attachment.pixels.size());
    // A vertex is the weighted sum of where its bones carry it. Pulled to (10, 0) with weight 0.75
    // and to (20, 0) with 0.25, it ends at (12.5, 0).
    for (const Attachment::Pull& pull : attachment.pulls)
        vertices[pull.vertex] += bones[pull.bone].toWorld(pull.offset) * pull.weight;
    return vertices;
}

} // namespace sunny
