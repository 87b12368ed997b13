/*
 * Stacks five buttons in one place and slides four of them out below the gear or back under it.
 * The gear is created last, so it covers the others. Opening disables all the buttons until a
 * timer frees them after a second, and closing calls that timer off. The two sound switches flip
 * shared flags, then bring the volume and the picture into line with them.
 */
#include "shell/title_menu.h"

#include "kit/screen.h"

#include <utility>

namespace sunny {
namespace {

constexpr Point gearPosition{55, 950 + 2.5f * I5_Height};

/// Set once a menu has opened by itself.
bool isfirsttime = false;

void click(ImageButton* button)
{
    button->run(pressBounce(0.9f, 0.1f));
    TapSound();
}

} // namespace

TitleMenu::TitleMenu(std::function<void()> onShare)
    : ButtonGroup({0, 0}), onShare(std::move(onShare)),
      musicSwitch(addButton("Setting_2_1.png", gearPosition, [this](auto&) { switchMusic(); })),
      effectsSwitch(addButton("Setting_3_1.png", gearPosition, [this](auto&) { switchEffects(); })),
      shareButton(addButton("Setting_4_1.png", gearPosition, [this](auto&) { share(); })),
      ornament(addButton("Setting_5_1.png", gearPosition, [](auto&) {})),
      gear(addButton("Setting_1_1.png", gearPosition, [this](auto&) { toggle(); }))
{
    // Scale 0 counts only until the first opening; after that, closed items wait under the gear at
    // full size.
    for (ImageButton* item : items())
        item->setScale(0);
    setVisible(false);
    applySoundSwitches();
    showSwitches();
}

void TitleMenu::appear()
{
    setVisible(true);
    if (!std::exchange(isfirsttime, true))
        OpenSettingpanel();
}

void TitleMenu::toggle()
{
    // The ornament's own tap does nothing, so it is busy only while the items slide. The switches
    // would not do for this test, as their taps make them bounce.
    if (ornament->isBusy())
        return;
    click(gear);
    if (isOpen)
        close();
    else
        OpenSettingpanel();
}

void TitleMenu::OpenSettingpanel()
{
    isOpen = true;
    setAllEnabled(false);
    after(1, &TitleMenu::EnabledPanel);
    float row = 0;
    for (ImageButton* item : items()) {
        // Each row lies 1.1 item heights below the last: items 80 high stop 88, 176, 264 and 352
        // below the gear.
        item->setScale(1);
        item->stopActions();
        item->run(backOut(moveTo(gearPosition - Point{0, 1.1f * ++row * item->height()}, 1)));
    }
}

void TitleMenu::close()
{
    isOpen = false;
    // A timer still pending would enable the items again on their way back.
    cancel(&TitleMenu::EnabledPanel);
    for (ImageButton* item : items()) {
        item->stopActions();
        item->setEnabled(false);
        item->run(moveTo(gearPosition, 1));
    }
}

void TitleMenu::setAllEnabled(bool enabled)
{
    gear->setEnabled(enabled);
    for (ImageButton* item : items())
        item->setEnabled(enabled);
}

void TitleMenu::switchMusic()
{
    click(musicSwitch);
    music = !music;
    audio().setMusicVolume(music ? 1 : 0);
    showSwitches();
}

void TitleMenu::switchEffects()
{
    click(effectsSwitch);
    effects = !effects;
    audio().setEffectsVolume(effects ? 1 : 0);
    showSwitches();
}

void TitleMenu::showSwitches()
{
    musicSwitch->setPicture(music ? "Setting_2_1.png" : "Setting_2_2.png");
    effectsSwitch->setPicture(effects ? "Setting_3_1.png" : "Setting_3_2.png");
}

void TitleMenu::share()
{
    if (shareButton->isBusy())
        return;
    // The wait keeps the button busy for 2 s after its bounce, and further taps are dropped until
    // then.
    shareButton->run(chain(pressBounce(0.9f, 0.1f), wait(2)));
    TapSound();
    onShare();
}

} // namespace sunny
