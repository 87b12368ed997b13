/*
 * Carries out what home and done mean for the screen that owns the panel. For home the registered
 * choices are tried in order: a sub-layer's callback, then a hub, then the level map. The hub is
 * entered at once, while the other two routes finish after the button's bounce. Done passes
 * control to its callback a single time and then draws attention to home.
 */
#include "shell/setting_panel.h"

#include "platform/render/picture_cache.h"
#include "shell/level_screen.h"

#include <utility>

namespace sunny {
namespace {

constexpr float buttonRow = 970 + 2 * I5_Height;
constexpr Point squashed{1, 0.8};

// The panel's pulses keep a squashed button squashed.
Action invitation()
{
    return chain(wait(0.5f), forever(scaleKeepingShape(0.95f, 0.3f), scaleKeepingShape(1, 0.2f)));
}

Action pressAnimation(float secondsDown)
{
    return chain(scaleKeepingShape(0.8f, secondsDown), scaleKeepingShape(1, 0.1f));
}

} // namespace

// The group must be declared before the two buttons, since they are added to it while the members
// are initialised. The same order puts the copy on top.
SettingPanel::SettingPanel()
    : buttonGroup(add<ButtonGroup>(0, Point{0, 0})),
      homeButton(addHomeButton(isSubView ? "Setting_7.png" : "Setting_2.png")),
      homeButtonCopy(addHomeButton("Setting_2.png"))
{
    applySoundSwitches();
}

ImageButton* SettingPanel::addHomeButton(std::string_view picture)
{
    return buttonGroup->addButton(picture, {50, buttonRow}, [this](ImageButton& sender) { onHome(sender); });
}

void SettingPanel::returnTo(SceneMaker makeHub)
{
    hub = std::move(makeHub);
}

void SettingPanel::closeSubLayer(std::function<void()> onTap, std::function<void()> onGone)
{
    onSubLayerTap = std::move(onTap);
    onSubLayerGone = std::move(onGone);
}

void SettingPanel::addDoneButton(std::function<void()> action, bool waiting)
{
    onDone = std::move(action);
    doneButton = buttonGroup->addButton("Setting_done.png", {720, buttonRow}, [this](auto&) { finish(); });
    doneButton->setScale(waiting ? 0 : 1);
}

void SettingPanel::autoOpenSettingPanel()
{
    doneButton->run(invitation());
}

void SettingPanel::pulseHome()
{
    // Both, since the copy would hide the other's pulse.
    for (ImageButton* button : {homeButton, homeButtonCopy})
        button->run(invitation());
}

// Needs `addDoneButton` first, because `doneButton` is null until then.
void SettingPanel::squashButtons()
{
    for (ImageButton* button : {homeButton, homeButtonCopy, doneButton})
        button->setScale(squashed);
}

void SettingPanel::onHome(ImageButton& sender)
{
    if (ispaintviewopen)
        return;
    // Effects stop before the tap sounds, or the tap itself would be cut off.
    stopAllEffects();
    TapSound();
    // Keeps a second tap from starting another exit while the timer below runs.
    buttonGroup->setEnabled(false);
    sender.run(pressAnimation(0.2f));

    if (onSubLayerTap) {
        isSubView = false;
        onSubLayerTap();
        // 0.3 s is the length of the bounce: 0.2 s down and 0.1 s back.
        after(0.3f, &SettingPanel::RemoveParent);
    } else if (hub) {
        isSubView = false;
        parent()->stopActions();
        parent()->stopTimers();
        scenes().replace(hub, roundFade());
    } else {
        after(0.3f, &SettingPanel::Navigation);
    }
}

void SettingPanel::Navigation()
{
    parent()->stopTimers();
    parent()->stopActions();
    stopAllEffects();
    pictures().clear();
    goToLevelMap();
}

void SettingPanel::RemoveParent()
{
    parent()->removeFromParent();
    input().enable(); // a timer that would have done it may just have gone with the sub-layer
    onSubLayerGone();
}

void SettingPanel::finish()
{
    if (ispaintviewopen || !onDone)
        return;
    TapSound();
    pulseHome();
    doneButton->run(chain(pressAnimation(0.1f), wait(0.1f), moveBy({0, 500}, 0.5f)));
    // The callback is taken out before it runs, so any later tap finds `onDone` empty and returns
    // at the top.
    std::exchange(onDone, nullptr)();
}

} // namespace sunny
