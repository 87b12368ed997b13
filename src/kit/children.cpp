/*
 * Builds the children's skeletons, dresses them by showing and hiding slots, and plays their
 * animations. Clothes are all part of one skeleton, so an outfit is a choice of which slots have
 * alpha 1 and which 0. The last two functions list a skeleton's contents in the log.
 */
#include "kit/children.h"

#include "kit/game_state.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text.h"

namespace sunny {

SkeletonAnimator* addSkeleton(Node* parent, std::string_view files, Point position, int drawOrder)
{
    auto* skeleton = parent->add<SkeletonAnimator>(drawOrder, named("{}.json", files), named("{}.atlas", files));
    skeleton->setPosition(position);
    return skeleton;
}

SkeletonAnimator* addChild(Node* parent, int child, Point position, int drawOrder)
{
    // Any value other than `theBoy` gets the girl's files.
    const char* files = child == theBoy ? "Boy_Main_&_Sleep_&_Bath" : "Girl_Main_&_Sleep_&_Bath";
    return addSkeleton(parent, files, position, drawOrder);
}

void setSlotsShown(SkeletonAnimator* skeleton, const SlotNames& slots, bool shown)
{
    for (const std::string& slot : slots)
        skeleton->setSlotAlpha(slot, shown ? 1 : 0);
}

void Hide_Slots(SkeletonAnimator* skeleton, int child, Outfit outfit)
{
    const int design = everydayDesign(child);
    // Everything is hidden before the chosen garments are shown; the other way round, slots in
    // both lists would vanish. An outfit that neither branch below names leaves the costume slots
    // hidden.
    setSlotsShown(skeleton, costumeSlots(child), false);
    for (const Apparel garment : {Apparel::Top, Apparel::Bottom}) {
        if (outfit == Outfit::Everyday)
            setSlotsShown(skeleton, garmentSlots(child, garment, design), true);
        else if (outfit == Outfit::NightDress)
            setSlotsShown(skeleton, nightDressUnder(garment), true);
    }
}

void actOut(SkeletonAnimator* skeleton, const std::string& animation, bool loop)
{
    // Without this, animations on other tracks would play on alongside the new one.
    skeleton->clearTracks();
    skeleton->setAnimation(actingTrack, animation, loop);
}

std::string randomIdleAnimation()
{
    // The order of the tests matters: 12 divides by both 3 and 4 and gives `Idle_EB`, 8 gives one
    // of the four directions, and 7 gives plain `Idle`.
    const int draw = randomInt(1, 21);
    if (draw % 3 == 0)
        return "Idle_EB";
    if (draw % 4 == 0)
        return randomOf(std::array{"Up", "Right", "Left", "Down"});
    return "Idle";
}

float GetAnimationDuration(const SkeletonAnimator* skeleton, const std::string& animation)
{
    return skeleton->animationDuration(animation);
}

void PrintAllAnimation(const SkeletonAnimator* skeleton)
{
    for (const std::string& animation : skeleton->animationNames())
        logDebug("skeleton", named("{},{:f}", animation, skeleton->animationDuration(animation)));
}

void PrintAllSlots(const SkeletonAnimator* skeleton)
{
    for (const std::string& slot : skeleton->slotNames())
        logDebug("skeleton", slot);
}

} // namespace sunny
