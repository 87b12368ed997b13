/*
 * Copies the bone's scale, rotation and position to the picture on every update, except those
 * switched off; the offset is added unrotated, in the skeleton's coordinates.
 */
#include "kit/skeleton_sprite.h"

namespace sunny {

FxSkeletonSprite* FxSkeletonSprite::create(std::string_view picture, SkeletonAnimator* skeleton)
{
    return skeleton->add<FxSkeletonSprite>(0, picture, skeleton);
}

void FxSkeletonSprite::update(float /*seconds*/)
{
    if (!bone)
        return;
    if (updateScaling)
        setScale({bone->worldScaleX, bone->worldScaleY});
    if (updateRotation)
        setRotation(-bone->rotation); // bones turn anticlockwise
    if (updatePosition)
        setPosition(Point{bone->worldX, bone->worldY} + offset);
}

} // namespace sunny
