// Puts the boy or the girl on stage, dresses them, and keeps them fidgeting.
#pragma once

#include "kit/wardrobe.h"
#include "platform/skeleton/skeleton_animator.h"

namespace sunny {

/// The track on which the children act.
inline constexpr int actingTrack = 1;

/// `files` is the name of the skeleton and of its atlas, without the ending.
SkeletonAnimator* addSkeleton(Node* parent, std::string_view files, Point position, int drawOrder = 0);
/// The skeleton that carries the whole wardrobe, all of it showing until `Hide_Slots`.
SkeletonAnimator* addChild(Node* parent, int child, Point position, int drawOrder = 0);

enum class Outfit { Everyday, NightDress, Vest };

/// Hides every costume slot but those of the outfit.
void Hide_Slots(SkeletonAnimator* skeleton, int child, Outfit outfit);
void setSlotsShown(SkeletonAnimator* skeleton, const SlotNames& slots, bool shown);

/// Drops whatever the child was doing or about to do.
void actOut(SkeletonAnimator* skeleton, const std::string& animation, bool loop = false);
/// Standing, blinking or looking about, by chance.
std::string randomIdleAnimation();

/// In seconds; 0 for a name that the skeleton lacks.
float GetAnimationDuration(const SkeletonAnimator* skeleton, const std::string& animation);
/// Write to the log.
void PrintAllAnimation(const SkeletonAnimator* skeleton);
void PrintAllSlots(const SkeletonAnimator* skeleton);

} // namespace sunny
