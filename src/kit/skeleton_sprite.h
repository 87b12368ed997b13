// A picture that sticks to a bone, such as the bottle at the child's lips. It is a child of the skeleton.
#pragma once

#include "platform/scene/image_node.h"
#include "platform/skeleton/skeleton_animator.h"

namespace sunny {

class FxSkeletonSprite : public ImageNode {
public:
    static FxSkeletonSprite* create(std::string_view picture, SkeletonAnimator* skeleton);

    FxSkeletonSprite(std::string_view picture, SkeletonAnimator* skeleton) : ImageNode(picture), skeleton(skeleton) {}

    /// With a name that the skeleton lacks, the picture stays where it is.
    void AttachBone(const std::string& boneName) { bone = skeleton->findBone(boneName); }
    void SetOffsetPosition(Point position) { offset = position; }
    void CanUpdateScaling(bool can) { updateScaling = can; }
    void CanUpdateRotation(bool can) { updateRotation = can; }
    void CanUpdatePosition(bool can) { updatePosition = can; }

protected:
    void update(float seconds) override;

private:
    SkeletonAnimator* skeleton;
    const Bone* bone = nullptr;
    Point offset;
    bool updateScaling = true;
    bool updateRotation = true;
    bool updatePosition = true;
};

} // namespace sunny
