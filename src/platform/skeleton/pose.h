// How a skeleton stands at one moment: every bone's place, and what every slot shows.
#pragma once

#include "platform/skeleton/skeleton_data.h"

namespace sunny {

/// A bone's placement within its parent, and where that puts it in the skeleton's own coordinates.
struct Bone : BonePlacement {
    float worldX = 0;
    float worldY = 0;
    float worldRotation = 0;
    float worldScaleX = 1;
    float worldScaleY = 1;
    Point xAxis{1, 0};
    Point yAxis{0, 1};

    /// Rotations add up and scales multiply along the bone's own axes, so a squashed parent never shears its children.
    void placeWithin(const Bone& parent, bool inheritRotation, bool inheritScale);
    Point toWorld(Point local) const;
};

struct SlotPose {
    AttachmentChoice attachment;
    SlotColor color{};
};

/// Bones keep their addresses for the life of the pose. The data must outlive it.
class Pose {
public:
    explicit Pose(const SkeletonData& data);

    void resetToSetup();
    /// Overrides what the animation keys, and nothing else.
    void apply(const SkeletonAnimation& animation, float time);
    /// Moves the bones a share of the way back to an earlier pose.
    void blendTowards(const Pose& earlier, float share);
    /// Brings the bones' world values up to date after the calls above.
    void settle();

    const Bone& bone(std::size_t index) const { return bones[index]; }
    const SlotPose& slot(std::size_t index) const { return slots[index]; }
    /// What a slot shows, or null.
    const Attachment* attachmentIn(std::size_t slot) const;
    std::vector<Point> verticesOf(const Attachment& attachment) const;

private:
    const SkeletonData* data;
    std::vector<Bone> bones;
    std::vector<SlotPose> slots;
};

} // namespace sunny
