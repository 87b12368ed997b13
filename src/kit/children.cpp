#include "kit/children.h"

#include "kit/game_state.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <span>

namespace sunny {
namespace {

using Slots = std::span<const std::string_view>;

// clang-format off
constexpr std::string_view nightDress[]{"Night_Dress/leg_1", "Night_Dress/Leg_2", "Night_Dress/shirt"};

constexpr std::string_view boysClothes[]{
    "New folder (3)/BACK TEE", "New folder (3)/Left", "New folder (3)/Right", "New folder (3)/Tshirt",
    "Tshirt/1/1_1", "Tshirt/1/1_2", "Tshirt/1/1",   "Tshirt/4/4_1", "Tshirt/4/4_2", "Tshirt/4/4",
    "Tshirt/5/5_1", "Tshirt/5/5_2", "Tshirt/5/5",   "Tshirt/7/7_1", "Tshirt/7/7_2", "Tshirt/7/7",
    "Tshirt/8/8_1", "Tshirt/8/8_2", "Tshirt/8/8",   "Tshirt/9/9_1", "Tshirt/9/9_2", "Tshirt/9/9",
    "Tshirt/10/Layer 16",                           "Tshirt/11/11_1", "Tshirt/11/11_2", "Tshirt/11/11",
    "Pent/01", "Pent/04", "Pent/05", "Pent/07", "Pent/08", "Pent/09", "Pent/10", "Pent/11"};
constexpr std::string_view boysEveryday[]{"Tshirt/5/5_1", "Tshirt/5/5_2", "Tshirt/5/5", "Pent/05"};

constexpr std::string_view girlsClothes[]{
    "dress 01", "Tshirt/2/2",                               "Tshirt/3/03_1", "Tshirt/3/03_2", "Tshirt/3/03_3",
    "Tshirt/12/12_1", "Tshirt/12/12_2", "Tshirt/12/12_3",   "Tshirt/13/13_1", "Tshirt/13/13_2", "Tshirt/13/13_3",
    "Tshirt/14/14_1", "Tshirt/14/14_2", "Tshirt/14/14_3",   "Tshirt/15/15",
    "Tshirt/16/16_1", "Tshirt/16/16_2", "Tshirt/16/16_3",
    "pent/02", "pent/03", "pent/12", "pent/13", "pent/14", "pent/15", "pent/16"};
constexpr std::string_view girlsEveryday[]{"Tshirt/3/03_1", "Tshirt/3/03_2", "Tshirt/3/03_3", "pent/03"};

constexpr std::string_view accessories[]{
    "Cap/{:02}", "Socks/{:02}_2", "Socks/{:02}_1", "Shoes/{:02}_2", "Shoes/{:02}_1", "glass/{:02}"};
constexpr int designsPerAccessory = 10;
// clang-format on

Slots slotsOf(Outfit outfit, int child)
{
    switch (outfit) {
    case Outfit::Everyday: return child == theBoy ? boysEveryday : girlsEveryday;
    case Outfit::NightDress: return nightDress;
    case Outfit::Vest: break;
    }
    return {};
}

} // namespace

SkeletonAnimator* addSkeleton(Node* parent, std::string_view files, Point position, int drawOrder)
{
    auto* skeleton = parent->add<SkeletonAnimator>(drawOrder, named("{}.json", files), named("{}.atlas", files));
    skeleton->setPosition(position);
    return skeleton;
}

SkeletonAnimator* addChild(Node* parent, int child, Point position, int drawOrder)
{
    const char* files = child == theBoy ? "Boy_Main_&_Sleep_&_Bath" : "Girl_Main_&_Sleep_&_Bath";
    return addSkeleton(parent, files, position, drawOrder);
}

std::vector<std::string> costumeSlots(int child)
{
    const Slots clothes = child == theBoy ? Slots(boysClothes) : Slots(girlsClothes);
    std::vector<std::string> slots(std::begin(nightDress), std::end(nightDress));
    slots.insert(slots.end(), clothes.begin(), clothes.end());
    for (int design = 1; design <= designsPerAccessory; ++design) {
        for (const std::string_view pattern : accessories)
            slots.push_back(named(pattern, design));
    }
    return slots;
}

void Hide_Slots(SkeletonAnimator* skeleton, int child, Outfit outfit)
{
    const Slots worn = slotsOf(outfit, child);
    for (const std::string& slot : costumeSlots(child))
        skeleton->setSlotAlpha(slot, std::ranges::find(worn, slot) != worn.end() ? 1 : 0);
}

void actOut(SkeletonAnimator* skeleton, const std::string& animation, bool loop)
{
    skeleton->clearTracks();
    skeleton->setAnimation(actingTrack, animation, loop);
}

std::string randomIdleAnimation()
{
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
