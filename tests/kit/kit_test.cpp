/*
 * Tries out kit helpers in a headless game: sound loops, image changes, bursts, hint hands,
 * sprites on bones, text lookup and label fitting. The timed tests open a bare level, start a
 * helper directly from C++, and then let walkthrough lines pass the time and check what is shown
 * or heard. Checks are placed shortly before and after the moment something should happen, so a
 * changed delay shows up as a failure.
 */
#include "game_fixture.h"

#include "kit/children.h"
#include "kit/skeleton_sprite.h"
#include "kit/string_table.h"
#include "platform/scene/label.h"

namespace sunny {
namespace {

using Kit = GameTest;

TEST_F(Kit, ALoopInAChainSoundsForItsSpanOrUntilItsNodeIsStopped)
{
    auto* level = open<BareLevel>();
    // The loop should sound from 1 s to 3 s. The checks fall at 0.9, 2.9 and 3.1 s, just outside,
    // inside and outside again.
    const Action hum = chain(wait(1), loopFor("particle 1.mp3", 2), wait(1));

    level->run(hum);
    play("wait 0.9 \n expect not looping \n wait 2 \n expect looping \n wait 0.2 \n expect not looping");

    // The first run is still in its closing wait, but its loop is over, so the sound at 1.5 s is
    // this run's.
    level->run(hum);
    play("wait 1.5 \n expect looping");
    level->stopActions();
    play("expect not looping");
}

TEST_F(Kit, AnImageChangeHappensAtTheEndOfItsTime)
{
    open<BareLevel>()->addImage("Setting_2_1.png", canvasCentre)->run(changeImage("Setting_2_2.png", 1.5f));
    // The old picture must still be there at 1.4 s, and the new one must come by 1.55 s, around
    // the 1.5 s asked for.
    play(R"(wait 1.4
            expect shown "Setting_2_1.png"
            await 0.15 shown "Setting_2_2.png")");
}

TEST_F(Kit, ALaterBurstReplacesOneThatStillWaits)
{
    auto* level = open<BareLevel>();
    level->particles->ResetParticle(false, {300, 400}, 1);
    game.wait(0.2);
    level->particles->ResetParticle(true, {}, 1);
    // The first check comes 1.1 s after the first burst but 0.9 s after the second, so a first
    // burst that kept its own time would be heard.
    play("wait 0.9 \n expect not sound * \n wait 2 \n expect count 1 sound * \n expect sound particle 2.mp3");
}

TEST_F(Kit, TheOneWayHandWaitsSlidesAndLeaves)
{
    open<BareLevel>()->hintLayer->OneWayHintAnimation(2, {100, 200}, {500, 600}, 2);
    // The checks fall at 1.9, 2.5, 3.1, 3.7 and 4.7 s: the hand is seen twice, with a gap between.
    play(R"(wait 1.9
            expect not shown "*Hand.png"
            wait 0.6
            expect shown "*Hand.png" at @350,400
            wait 0.6
            expect not shown "*Hand.png"
            wait 0.6
            expect shown "*Hand.png" at @350,400
            wait 1
            expect not shown "*Hand.png")");
}

TEST_F(Kit, ABlinkCutShortWhileItWaitsDoesNotHideTheNextHand)
{
    HintAnimation* hints = open<BareLevel>()->hintLayer;
    hints->BlinkHint(canvasCentre, 1.5f, 3);
    hints->HideHint();
    hints->TwoWayHintAnimation(0, {100, 200}, {500, 600});
    play("wait 1 \n expect shown \"*Hand.png\" at @500,600");

    hints->BlinkHint(canvasCentre, 1.5f, 3);
    hints->BlinkHint({300, 400}, -1);
    play("wait 0.7 \n expect shown \"*Hand.png\" at @300,400");
}

TEST_F(Kit, ASpriteFollowsItsBoneAndStaysPutWithoutOne)
{
    SkeletonAnimator* child = addChild(open<BareLevel>(), theBoy, {390, -100});
    child->setAnimation(actingTrack, "Happy", true);
    auto* bottle = FxSkeletonSprite::create("fire.png", child);
    bottle->AttachBone("lips");
    bottle->SetOffsetPosition({10, -5});
    game.wait(0.3);
    const Bone* lips = child->findBone("lips");
    // Worked out after the wait, because the animation moves the bone.
    const Point onLips = Point{lips->worldX, lips->worldY} + Point{10, -5};
    EXPECT_EQ(bottle->position(), onLips);

    // Attaching to a name the skeleton lacks fails at the next frame, not here, and the sprite
    // keeps its last place.
    bottle->AttachBone("tail");
    EXPECT_THROW(game.frame(), Failure) << "the name is reported";
    EXPECT_EQ(bottle->position(), onLips);
}

TEST_F(Kit, TextsAreEnglishWhateverLanguageIsStored)
{
    struct Case {
        bool chosen;
        int expectedId;
    };
    settings().setInt("MyMultiLanguageID", 26);
    // Row Spa has 4 × 3 + 1 = 13 blank entries before Bath, which is at index 13. Row Short has
    // three entries.
    towerPositions =
        *PropertyList::parse(named("<plist><dict><key>Spa</key><array>{0}{0}{0}{0}<string/><string>Bath</string>"
                                   "</array><key>Short</key><array>{0}</array></dict></plist>",
                                   "<string/><string/><string/>"));
    for (const Case each : {Case{true, 26}, Case{false, englishId}}) {
        settings().setBool("IsLocalAppLanguage", each.chosen);
        EXPECT_EQ(VynMultiLanguageString("Spa"), "Bath");
        EXPECT_EQ(LanguageID, each.expectedId);
    }
    // A row that is too short and a key that is absent both give back the key itself.
    EXPECT_EQ(VynMultiLanguageString("Short"), "Short");
    EXPECT_EQ(VynMultiLanguageString("Unknown"), "Unknown");
}

TEST_F(Kit, WrapTextOnlyEverShrinks)
{
    Label label("Highlighter", systemFont("Arial Black"), 40);
    wrapText(&label, 1000);
    EXPECT_EQ(label.fontSize(), 40);
    // The text is wider than 100 at size 40, so it shrinks; a width from 91 to 103 is accepted.
    wrapText(&label, 100);
    EXPECT_NEAR(label.width(), 97, 6);
}

} // namespace
} // namespace sunny
