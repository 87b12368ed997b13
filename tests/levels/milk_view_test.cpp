/*
 * Plays the milk step on its own in a bare room. The fixture gives the view three callbacks that
 * append their names to a list, so a test can play gestures and then compare which events reached
 * the owner, and in what order.
 */
#include "game_fixture.h"

#include "levels/feeding_playdate/feeding/milk_view.h"

namespace sunny {
namespace {

class MilkSubLayer : public GameTest {
protected:
    MilkSubLayer()
    {
        auto* room = open<BareLevel>();
        room->settingPanel->setVisible(false);
        room->add<MilkView>(100, MilkView::Owner{note("ready"), note("home"), note("closed")});
        // The definition stays with the player, so later play calls can use it. It ends with the
        // finger still down: the caller must move on or lift it.
        play(R"(define fill_scoop
                    down "FV_milkpowderS1.png"
                    glide @520,816
                    wait 0.3
                end)");
    }

    std::function<void()> note(const char* event)
    {
        return [this, event] { events.emplace_back(event); };
    }

    std::vector<std::string> events;
};

TEST_F(MilkSubLayer, TellsItsOwnerOfTheMilkAndLeavesNoneForTheHub)
{
    play(R"(repeat 2
                fill_scoop
                glide @560,590
                up
                await input
            end
            tilt -1
            await sound "shake it well.mp3"
            await input
            tap "FV_milkbottel_down.png"
            await 6.3 on BareLevel)");
    EXPECT_EQ(events, (std::vector<std::string>{"ready"}));
    // Besides telling its owner, the view must leave these shared variables as a hub would expect
    // to find them unused.
    EXPECT_TRUE(isviewcomplete.empty());
    EXPECT_FALSE(isSubView);
}

TEST_F(MilkSubLayer, APourJustAfterHomeIsRefusedAndInputComesBack)
{
    // The scoop is let go before home is tapped, and the drag follows at once, while the view is
    // still closing.
    play(R"(fill_scoop
            up
            tap "Setting_2.png"
            drag "FV_milkpowderS1.png" @560,590 0.1
            expect not sound "Baby powder pour.mp3"
            await 0.3 on BareLevel
            expect input)");
    EXPECT_EQ(events, (std::vector<std::string>{"home", "closed"}));
}

} // namespace
} // namespace sunny
