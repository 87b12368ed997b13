// The built skeletons, held against what the screens expect of them.
#include "kit/children.h"
#include "kit/game_state.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

namespace sunny {
namespace {

using Names = std::vector<std::string>;
using testing::IsSupersetOf;

constexpr auto boysMain = "Boy_Main_&_Sleep_&_Bath";
constexpr auto girlsMain = "Girl_Main_&_Sleep_&_Bath";

// A file that cannot be opened gives empty text here, not an error.
std::string builtFile(const std::string& name)
{
    std::ostringstream text;
    text << std::ifstream(ASSET_DIR "/skeletons/" + name).rdbuf();
    return text.str();
}

SkeletonData built(const std::string& name)
{
    return SkeletonData::parse(builtFile(name + ".json"), Atlas::parse(builtFile(name + ".atlas")));
}

// Works for any item with a `name`; the tests use it for animations, slots and bones alike.
template <typename Named>
Names namesOf(const std::vector<Named>& items)
{
    Names names;
    for (const Named& item : items)
        names.push_back(item.name);
    return names;
}

// A missing name throws at `value()`, which fails the test. The result refers into `data`, so the
// caller must keep the skeleton in a variable for as long as it uses the animation.
const SkeletonAnimation& animationOf(const SkeletonData& data, std::string_view name)
{
    return data.animations.at(indexOfName(data.animations, name).value());
}

// Gathers the targets of rotation, translation and scale timelines; a bone keyed by several
// appears once. Attachment timelines are not covered here.
std::set<std::size_t> bonesKeyedBy(const SkeletonAnimation& animation)
{
    std::set<std::size_t> bones;
    const auto collect = [&bones](const auto& timelines) {
        for (const auto& timeline : timelines)
            bones.insert(timeline.target);
    };
    collect(animation.rotations);
    collect(animation.translations);
    collect(animation.scales);
    return bones;
}

// Asks for supersets, so a skeleton may hold more than the game names, but a renamed or lost entry
// fails.
TEST(ChildrenSkeletons, HoldEverySlotBoneAndAnimationThatTheGameNames)
{
    const Names onTitle{"Idle", "Idle_EB", "Happy", "Happy_EB", "Left", "Tap"};
    const Names atTable{"Idle", "Idle_EB", "Left", "Right", "Up", "Smile", "Happy", "Cry", "Drink", "Eat"};
    const Names elsewhere{"Idle",  "Idle_EB",      "Left",         "Right",      "Up",
                          "Down",  "Smile",        "Happy",        "Happy_EB",   "Aply_Soap",
                          "Drink", "Sleep_step_1", "Sleep_step_2", "Wear_Cloth", "Wear_Shoes"};
    // Names are compared exactly, including the capital in Leg_2.
    const Names nightDress{"Night_Dress/shirt", "Night_Dress/leg_1", "Night_Dress/Leg_2"};
    // The cases that leave out slots or bones have empty lists there, and any skeleton is a
    // superset of an empty list.
    const struct {
        std::string skeleton;
        Names animations;
        Names slots;
        Names bones;
    } cases[]{
        {"boy", onTitle},
        {"girl", onTitle},
        {"Boy_Eating_view", atTable, nightDress},
        {"Girl_Eating_view", atTable, nightDress},
        {boysMain, elsewhere, costumeSlots(theBoy), {"Body", "face", "Face_Rotate", "lips", "hair"}},
        {girlsMain,
         elsewhere,
         costumeSlots(theGirl),
         {"Body", "face", "Face_Rotate", "lips", "hair", "hair2", "Choti_1", "Choti_2"}},
    };

    for (const auto& wanted : cases) {
        // Puts the skeleton's name into the message of any failure below.
        SCOPED_TRACE(wanted.skeleton);
        const SkeletonData data = built(wanted.skeleton);
        EXPECT_THAT(namesOf(data.animations), IsSupersetOf(wanted.animations));
        EXPECT_THAT(namesOf(data.slots), IsSupersetOf(wanted.slots));
        EXPECT_THAT(namesOf(data.bones), IsSupersetOf(wanted.bones));
    }
}

TEST(ChildrenSkeletons, StartInTheNightDressOverUnderwearThatNoScreenHides)
{
    for (const auto& [skeleton, child] : {std::pair{boysMain, theBoy}, std::pair{girlsMain, theGirl}}) {
        const SkeletonData data = built(skeleton);
        const Names costume = costumeSlots(child);
        for (const SlotData& slot : data.slots) {
            const bool isCostume = std::ranges::count(costume, slot.name) > 0;
            // The fourth colour component is the alpha. Slots outside the costume and those of the
            // night dress must start at 1, all other costume slots at 0: "Night_Dress/shirt" is
            // visible, while another outfit's shirt is not.
            EXPECT_EQ(slot.setupColor[3], !isCostume || slot.name.starts_with("Night_Dress/") ? 1 : 0) << slot.name;
            // Costume slots that start invisible need an attachment too, or raising their alpha
            // would show nothing.
            EXPECT_TRUE(!isCostume || slot.setupAttachment) << slot.name;
        }
        // Both halves are needed: the slot exists, and code that goes through `costumeSlots` does
        // not reach it.
        EXPECT_THAT(namesOf(data.slots), testing::Contains("underwear"));
        EXPECT_THAT(costume, testing::Not(testing::Contains("underwear")));
    }
}

TEST(ChildrenSkeletons, KeepTimeWithTheScreensThatQueueThem)
{
    for (const char* skeleton : {boysMain, girlsMain}) {
        const SkeletonData data = built(skeleton);
        // Bedtime's bottle reaches the lips at 2 s and leaves at 4 s.
        EXPECT_FLOAT_EQ(animationOf(data, "Idle").duration, 2);
        // An Idle of 2 s and then a Drink of 2 s end at 2 + 2 = 4 s, together with the bottle.
        // These two are therefore tested for equality, where the idles below only have an upper
        // limit.
        EXPECT_FLOAT_EQ(animationOf(data, "Drink").duration, 2);
        // One of these is queued every 2 s, so a longer one would pile up.
        for (const char* idle : {"Idle_EB", "Left", "Right", "Up", "Down"})
            EXPECT_LE(animationOf(data, idle).duration, 2) << idle;
    }
}

// What a higher track keys takes the place of the same thing on the tracks below it. Idle may
// therefore move only the chest, neck and shoulders: a key on another bone would freeze out the
// movement playing underneath.
TEST(ChildrenSkeletons, IdleOnAHigherTrackLeavesTheFaceAndTheHopShowing)
{
    for (const char* skeleton : {"boy", "girl"}) {
        const SkeletonData data = built(skeleton);
        const SkeletonAnimation& idle = animationOf(data, "Idle");
        // An attachment key would swap the picture that a lower track has chosen, for instance for
        // the face.
        EXPECT_TRUE(idle.attachments.empty());
        for (const std::size_t bone : bonesKeyedBy(idle))
            EXPECT_THAT(data.bones[bone].name, testing::AnyOf("chest", "neck", testing::StartsWith("shoulder")));
    }
}

// These heights are tied to the positions that the screens aim at, so a bone that is moved in the
// skeleton needs its target moved too.
TEST(ChildrenSkeletons, HaveTheirBonesWhereBubblesBottleAndSpoonAreAimed)
{
    const struct {
        const char* skeleton;
        const char* bone;
        float y;
    } cases[]{{boysMain, "Body", 370},        {boysMain, "face", 560},          {boysMain, "lips", 600},
              {boysMain, "Face_Rotate", 650}, {boysMain, "hair", 770},          {girlsMain, "hair", 770},
              {girlsMain, "lips", 600},       {"Boy_Eating_view", "lips", 550}, {"Girl_Eating_view", "lips", 550}};

    for (const auto& wanted : cases) {
        const SkeletonData data = built(wanted.skeleton);
        // No animation has been applied, so this is the setup pose. The bone is copied because the
        // `Pose` is a temporary that ends with this statement.
        const Bone bone = Pose(data).bone(indexOfName(data.bones, wanted.bone).value());
        // Bones may be 12 units off either way: lips expected at 600 pass from 588 to 612.
        EXPECT_NEAR(bone.worldX, 0, 12) << wanted.skeleton << ' ' << wanted.bone;
        EXPECT_NEAR(bone.worldY, wanted.y, 12) << wanted.skeleton << ' ' << wanted.bone;
    }
}

} // namespace
} // namespace sunny
