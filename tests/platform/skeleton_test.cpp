/*
 * Checks a skeleton animator on one small doll: how bones carry each other, how tracks mix, queue
 * and fade, and what gets drawn. SetUp writes the doll, its atlas and its page as assets and puts
 * the doll on the stage; the tests then set animations on tracks, let time pass and read bones,
 * boxes or pixels. Files once read are kept, so a test that rewrites one must clear
 * skeletonFiles() to have it read again.
 */
#include "platform/platform_fixture.h"
#include "platform/skeleton/skeleton_animator.h"

namespace sunny {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The page is one column of four pixels: red, red, green, blue. "flag" lies on its side: green at its right.
const std::string atlas = R"(
page.png
size: 1,4
skin
  xy: 0, 0
  size: 1, 2
flag
  rotate: true
  xy: 0, 2
  size: 2, 1
  orig: 4, 1
  offset: 2, 0
)";

// The sleeve's vertices are a count of bones, then bone, x, y and weight for each of them. The
// second vertex hangs half on the arm at (50,0) and half on the hand's origin, and both give
// (150,0). Bones are numbered in the order listed here, so moving one would change the skin.
const std::string doll = R"({
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100},
          {"name": "hand", "parent": "arm", "x": 50, "scaleX": 2}],
"slots": [{"name": "sleeve", "bone": "arm", "attachment": "skin"}, {"name": "held", "bone": "root"}],
"skins": {"default": {
  "sleeve": {"skin": {"type": "skinnedmesh", "uvs": [0,0, 1,0, 0,0.5], "triangles": [0,1,2],
                      "vertices": [1,0,0,0,1, 2,1,50,0,0.5,2,0,0,0.5, 1,0,0,60,1]}},
  "held": {"flag": {"y": -50, "width": 200, "height": 20},
           "cloth": {"type": "mesh", "path": "skin", "uvs": [0,0], "triangles": [0,0,0], "vertices": [1,2]}}}},
"animations": {
  "Wave": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 90}],
                             "scale": [{"time": 0}, {"time": 1, "x": 3, "y": 3}]}}},
  "Hop": {"bones": {"root": {"translate": [{"time": 0, "curve": [0.5,0,1,0.5]}, {"time": 1, "y": 80, "curve": "stepped"},
                                           {"time": 2}]}}},
  "Droop": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 10}, {"time": 0.5, "angle": 330}]}}},
  "Cheer": {"slots": {"held": {"attachment": [{"time": 0, "name": "flag"}]},
                      "sleeve": {"color": [{"time": 0, "color": "ffffff80"}]}}}}})";

struct Skeletons : PlatformFixture {
    void SetUp() override
    {
        writeAsset("doll.json", doll);
        writeAsset("doll.atlas", atlas);
        writePicture("page.png", 1, 4, {redPixel, redPixel, greenPixel, bluePixel});
        startWithGraphics();
        child = stage().add<SkeletonAnimator>(0, "doll.json", "doll.atlas");
    }

    // The arm's own rotation, relative to its parent. findBone gives nullptr for an unknown name,
    // so both helpers need a bone that the doll has.
    float armAngle() const { return child->findBone("arm")->rotation; }
    Point placeOf(const char* bone) const { return {child->findBone(bone)->worldX, child->findBone(bone)->worldY}; }

    SkeletonAnimator* child = nullptr;
};

TEST_F(Skeletons, BonesCarryTheirChildrenAndTheSkinBetweenThem)
{
    EXPECT_THAT(child->animationNames(), ElementsAre("Wave", "Hop", "Droop", "Cheer"));
    EXPECT_EQ(child->animationDuration("Hop"), 2);
    const Bone* hand = child->findBone("hand");
    child->setPosition({10, 20});
    EXPECT_THAT(child->boundingBox(), IsBox(10, 20, 150, 60));

    child->setAnimation(0, "Wave", false);
    runFor(2);
    // Wave leaves the arm turned by 90 degrees and scaled by 3, so the hand, 50 along it, stands
    // at (100, 50 * 3). The pose still holds a second after the end.
    EXPECT_THAT(Point(hand->worldX, hand->worldY), IsAt(100, 150));
    EXPECT_THAT(Point(hand->worldScaleX, hand->worldScaleY), IsAt(6, 3));
    EXPECT_EQ(hand->rotation, 0) << "its own, not the world's";
    EXPECT_THAT(child->boundingBox(), IsBox(10, 20, 100, 150));

    EXPECT_THAT(SkeletonAnimator("doll.json", "doll.atlas", 2).boundingBox(), IsBox(0, 0, 300, 120));
}

TEST_F(Skeletons, KeysFollowTheirCurvesAndTurnTheShortWay)
{
    child->setAnimation(0, "Hop", true);
    child->setAnimation(1, "Droop", false);
    runFor(0.25);
    // The short way from 10 to 330 degrees is 40 back, so halfway through Droop the arm stands at
    // 10 - 20. The long way would give 170.
    EXPECT_NEAR(armAngle(), -10, 0.01);
    runFor(0.5);
    EXPECT_NEAR(placeOf("root").y, 30, 3) << "a straight line would give 60";
    runFor(1);
    // The key at one second is stepped, so its 80 holds until the key at two seconds.
    EXPECT_NEAR(placeOf("root").y, 80, 0.01);
    runFor(1);
    EXPECT_NEAR(placeOf("root").y, 30, 3) << "second round";
}

TEST_F(Skeletons, AHigherTrackOverridesOnlyWhatItKeysAndOnlyWhileItPlays)
{
    child->setAnimation(1, "Droop", false);
    // Track 1 wins although track 0 is set after it: the number decides, not the order of the
    // calls.
    child->setAnimation(0, "Wave", true);
    runFor(0.25);
    EXPECT_NEAR(armAngle(), -10, 0.01);
    // Droop has no scale keys, so Wave's scale shows through: 1 + 2 * 0.25.
    EXPECT_NEAR(child->findBone("arm")->worldScaleX, 1.5, 0.01);
    runFor(0.5);
    // Droop ended at 0.5 seconds, which hands the arm back to Wave: 90 * 0.75.
    EXPECT_NEAR(armAngle(), 67.5, 0.01);
}

TEST_F(Skeletons, AQueuedAnimationStartsWhenTheOneBeforeHasPlayedOnce)
{
    child->addAnimation(1, "Wave", true);
    child->addAnimation(1, "Cheer", true); // lasts no time at all
    child->addAnimation(1, "Droop", false);
    runFor(0.95);
    EXPECT_EQ(child->currentAnimation(1), "Wave");
    EXPECT_TRUE(child->hasQueued(1));
    runFor(0.1);
    // Wave loops, yet gives way after one round of a second because something waits behind it.
    // Cheer loops too but has no length, so it is already over.
    EXPECT_EQ(child->currentAnimation(1), "Droop");
    EXPECT_FALSE(child->hasQueued(1));
    runFor(0.5);
    EXPECT_EQ(child->currentAnimation(1), "");

    child->addAnimation(1, "Wave", true);
    runFor(5.5);
    child->addAnimation(1, "Droop", false);
    runFor(0.25);
    EXPECT_NEAR(armAngle(), -10, 0.01) << "it starts at its beginning, however long the loop has run";

    child->addAnimation(1, "Hop", false);
    child->setAnimation(1, "Wave", false);
    EXPECT_FALSE(child->hasQueued(1));
}

TEST_F(Skeletons, ClearingFadesBackToTheSetupPoseButKeepsTheGamesSlotAlpha)
{
    child->setAnimation(0, "Wave", false);
    child->setAnimation(1, "Cheer", true);
    runFor(1.5);
    EXPECT_NEAR(child->slotAlpha("sleeve"), 0.5, 0.01);
    child->setSlotAlpha("sleeve", 0);
    runFrames(1);
    // The flag is 200 wide around x 0, but its atlas entry holds 2 of the original 4 pixels, from
    // offset 2. That leaves x 0 to 100. A slot with alpha 0 adds nothing to the box.
    EXPECT_THAT(child->boundingBox(), IsBox(0, -60, 100, 20)) << "the trimmed flag alone";

    child->clearTracks();
    runFrames(3);
    // Three frames take away a third of the 90 degrees.
    EXPECT_NEAR(armAngle(), 60, 0.01);
    runFor(Tracks::crossFadeSeconds);
    EXPECT_EQ(armAngle(), 0);
    EXPECT_EQ(child->slotAlpha("sleeve"), 0);
    // The flag was attached by Cheer and goes with it, while the sleeve stays hidden by the alpha
    // that the game set.
    EXPECT_TRUE(game->draw().vertices().empty());
}

TEST_F(Skeletons, DrawsMeshesAndTurnedRegionsFromThePage)
{
    child->setPosition({300, 300});
    child->setAnimation(0, "Cheer", false);
    const Bitmap picture = photograph();
    EXPECT_THAT(pixelAt(picture, 320, 310), IsColor(128, 0, 0, 128));
    // Inside the sleeve's box but beyond the slanted edge of its triangle; the next point lies in
    // the trimmed half of the flag.
    EXPECT_EQ(pixelAt(picture, 440, 350), clearPixel);
    EXPECT_EQ(pixelAt(picture, 280, 250), clearPixel);
    EXPECT_EQ(pixelAt(picture, 310, 250), bluePixel);
    EXPECT_GT(pixelAt(picture, 375, 250).green, 245);
}

TEST_F(Skeletons, WhatIsMissingIsReportedByName)
{
    child->setAnimation(0, "Wave", true);
    child->setAnimation(0, "Fly", true);
    child->setSlotAlpha("cape", 1);
    EXPECT_EQ(child->findBone("tail"), nullptr);
    EXPECT_EQ(child->currentAnimation(0), "Wave");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Fly"), HasSubstr("cape"), HasSubstr("tail")));

    // Nested so deeply that a parser recursing without a limit could exhaust the stack.
    writeAsset("doll.json", R"({"bones":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"slots":[]})");
    skeletonFiles().clear();
    auto* broken = stage().add<SkeletonAnimator>(0, "doll.json", "doll.atlas");
    broken->addAnimation(0, "Wave", true);
    runFrames(2);
    EXPECT_FALSE(broken->contains({0, 0}));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("doll.json")));
}

TEST_F(Skeletons, EachFileIsReadOnceAndItsNodesPlayApart)
{
    writeAsset("doll.json", "no longer a skeleton");
    auto* twin = stage().add<SkeletonAnimator>(0, "doll.json", "doll.atlas");
    EXPECT_THAT(twin->animationNames(), ElementsAre("Wave", "Hop", "Droop", "Cheer"));
    EXPECT_THAT(takeProblems(), testing::IsEmpty());

    twin->setAnimation(0, "Wave", false);
    runFor(1);
    EXPECT_GT(twin->findBone("arm")->rotation, 80);
    EXPECT_NEAR(armAngle(), 0, 0.01);

    // Another scale is not served from the copy already read, so this one meets the spoilt file.
    auto* scaled = stage().add<SkeletonAnimator>(0, "doll.json", "doll.atlas", 2);
    EXPECT_TRUE(scaled->animationNames().empty());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("doll.json")));
}

/// An atlas cut between lines may still be a whole one, with fewer regions or fewer of their optional lines.
bool endsALine(const std::string& copy, const std::string& whole)
{
    // Trailing blanks are the indent of the next line and do not count. For a copy of nothing but
    // blanks the search gives npos, and adding 1 wraps it to 0.
    const std::size_t kept = copy.find_last_not_of(' ') + 1;
    return kept == 0 || copy[kept - 1] == '\n' || whole[copy.size()] == '\n';
}

TEST_F(Skeletons, DamagedFilesAreRefusedOrPlayed)
{
    child->removeFromParent();
    for (const auto& [name, intact] : {std::pair{"doll.json", doll}, std::pair{"doll.atlas", atlas}}) {
        int played = 0;
        for (const std::string& text : damagedCopiesOf(intact)) {
            writeAsset(name, text);
            skeletonFiles().clear();
            child = stage().add<SkeletonAnimator>(0, "doll.json", "doll.atlas");
            int track = 0;
            for (const std::string& animation : child->animationNames())
                child->setAnimation(track++, animation, true);
            game->tick(0.1);
            played += !game->draw().vertices().empty() && std::isfinite(child->boundingBox().width);
            child->removeFromParent();
            const auto logged = takeProblemsAfresh();
            // A copy damaged in another way may still be valid, so a complaint is demanded just
            // for those cut short.
            if (isCutShort(text, intact) && !(name == std::string("doll.atlas") && endsALine(text, intact))) {
                EXPECT_THAT(logged, testing::Contains(HasSubstr(name))) << text;
            }
        }
        EXPECT_GT(played, 20) << "too little of the damage got past the parser to try the rest";
        // The atlas has its turn next and needs an undamaged skeleton beside it.
        writeAsset(name, intact);
    }
}

} // namespace
} // namespace sunny
