/*
 * Plays the title and level screens through short scripts of taps, waits and expectations, and
 * checks what is shown, heard, saved or passed to the host. Some tests first set global flags such
 * as isSubView and ispaintviewopen, which the screens share, to bring about a state that taps
 * alone would be slow to reach.
 */
#include "game_fixture.h"

#include "shell/level_screen.h"
#include "shell/main_screen.h"

namespace sunny {
namespace {

class Shell : public GameTest {
protected:
    // Taps the settings button just when the share button is not yet shown, so it also suits a
    // menu that is already open.
    void openTitleMenu()
    {
        play(R"(await on MainScreen
                await input
                if not shown "Setting_4_1.png"
                    tap "Setting_1_1.png"
                    wait 1.1
                end)");
    }

    static std::string photoPath() { return platform().writableFolder + "/Image_Save.png"; }
};

TEST_F(Shell, TheSharedPictureIsTheWholeTitleWithoutItsButtons)
{
    // The places are measured now because the buttons must be missing from the photo itself.
    openTitleMenu();
    const std::array buttons{centreOnCanvas(picturesInView("MS_btnplay.png").at(0)) + Point{-45, 0},
                             centreOnCanvas(picturesInView("Setting_1_1.png").at(0))};
    Scene* scene = scenes().runningScene();
    scene->setAnchor({0.5, 1});
    // Squashed towards the top, the scene fills 1024 of the 1280 rows. The photo must ignore this,
    // yet the scale must be back afterwards.
    scene->setScaleY(0.8f);
    play("tap \"Setting_4_1.png\" \n expect host SaveImageAndroidJNI Image_Save.png");
    EXPECT_EQ(scene->scale().y, 0.8f);
    play("expect shown \"MS_btnplay.png\" \n expect shown \"Setting_1_1.png\"");

    const auto photo = graphics().loadImage(photoPath());
    ASSERT_TRUE(photo);
    ASSERT_EQ(photo->width, 768);
    ASSERT_EQ(photo->height, 1280) << "as the player sees it";
    EXPECT_NE(photo->at(384, 1276), (Pixel{0, 0, 0, 255})) << "the squash would leave the bottom black";
    for (const Point place : buttons) {
        // The canvas is 1024 high and counts y upwards, the photo 1280 and downwards: y 512 falls
        // on row 640.
        const Pixel sky = photo->at(static_cast<int>(place.x), static_cast<int>((1024 - place.y) * 1.25f));
        EXPECT_TRUE(sky.blue > sky.green && sky.green > sky.red + 10) << "no sky at x " << place.x;
    }
}

TEST_F(Shell, APictureThatCannotBeSavedIsNotShared)
{
    openTitleMenu();
    // A folder in the photo's place makes writing the file fail.
    std::filesystem::create_directories(photoPath());
    play("tap \"Setting_4_1.png\" \n expect not host SaveImage* \n expect count 1 error cannot save*");
}

TEST_F(Shell, TheMapClearsWhatALevelLeftBehind)
{
    isSubView = ispaintviewopen = ISFeedvocal = true;
    open<LevelScreen>();
    EXPECT_FALSE(isSubView || ispaintviewopen || ISFeedvocal);
}

TEST_F(Shell, InAnotherLanguageTheBoardsAreBlankAndLabelled)
{
    settings().setBool("IsLocalAppLanguage", true);
    settings().setInt("MyMultiLanguageID", 54);
    open<LevelScreen>();
    play(R"(wait 2.1
            expect not shown "LVBoard*"
            expect shown "LS_board_1.png"
            expect text "Feeding")");
}

TEST_F(Shell, HomeLeavesOnceEvenIfASubViewWasAboutToOpen)
{
    auto* level = open<BareLevel>();
    loopEffect("particle 2.mp3");
    isSubView = true;
    // This change of screen falls due while Home is still leaving. The single screen counted at
    // the end shows that neither it nor the second tap got through.
    level->run(later(0.5f, [] { scenes().replace(createScene<MainScreen>); }));
    play(R"(mark
            tap "Setting_2.png"
            tap "Setting_2.png"
            expect not looping
            await 1.4 on LevelScreen
            expect count 1 sound Other button.mp3
            expect count 1 screen *)");
}

TEST_F(Shell, DoneWorksOnceAndNotUnderAPaintPanel)
{
    int calls = 0;
    open<BareLevel>()->settingPanel->addDoneButton([&calls] { ++calls; }, false);
    ispaintviewopen = true;
    play("tap \"Setting_done.png\" \n tap \"Setting_2.png\" \n expect not sound *");
    EXPECT_EQ(calls, 0);

    ispaintviewopen = false;
    play("repeat 2 \n tap \"Setting_done.png\" \n end \n wait 1 \n expect not shown \"Setting_done.png\"");
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace sunny
