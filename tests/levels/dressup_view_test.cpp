#include "game_fixture.h"

#include "levels/creative/dress_up/dressup_view.h"

namespace sunny {
namespace {

using DressUp = GameTest;

TEST_F(DressUp, IdleAnimationsDoNotPileUpAfterAReaction)
{
    auto* screen = open<Dressup_View>();
    play(R"(wait 3.1
            tap "Dressup_MainPanelItem3.png"
            wait 1.6
            tap "Dressup_Thumd_Cap1.png"
            wait 60
            expect wearing "Cap/01"
            expect acting *)");

    // With nothing more being queued, all that is left is the one playing and at most a glance and its rest.
    screen->stopTimers();
    play("await 6.1 not acting *");
}

} // namespace
} // namespace sunny
