/*
 * Plays short scripts through the game fixture to check what going to the background and coming
 * back do.
 */
#include "game_fixture.h"

namespace sunny {
namespace {

using Lifecycle = GameTest;

TEST_F(Lifecycle, TheBackgroundStopsTheClockAndOnlyWhatIsSwitchedOnComesBack)
{
    music = false;
    // The splash moves on after 0.2 s, so 5 s of running clock would have left it.
    play("wait 0.1 \n background \n wait 5 \n expect on SplashActivity");
    EXPECT_EQ(audio().effectsVolume(), 0);
    EXPECT_EQ(audio().musicVolume(), 0);

    play("foreground \n await 0.2 on MainScreen");
    EXPECT_EQ(audio().effectsVolume(), 1);
    EXPECT_EQ(audio().musicVolume(), 0);
}

TEST_F(Lifecycle, OnlyASecondForegroundInARowSendsTheResumeNotice)
{
    play(R"(foreground
            background
            foreground
            expect count 0 host loomResumeCallback
            foreground
            foreground
            expect count 1 host loomResumeCallback)");
}

} // namespace
} // namespace sunny
