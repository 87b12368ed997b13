/*
 * Gives level screens their shared set-up and exit. A screen adds its kit, applies the layout and
 * starts listening, and a released key then halts effects and input before the level map opens.
 */
#include "levels/common/level_view.h"

#include "platform/platform.h"
#include "shell/level_screen.h"

namespace sunny {

void LevelView::storeRectAds()
{
    settings().setBool("rectads", false);
    settings().flush();
}

void LevelView::addKit()
{
    settingPanel = add<SettingPanel>(50);
    particles = add<ParticleSetup>(50);
    hintLayer = add<HintAnimation>(50);
}

void LevelView::applyTallLayout(Node* background)
{
    constexpr float drop = 100;
    squashForTallWindow(background);
    setY(y() - drop);
    background->setY(background->y() + drop);
    // The panel is raised only if it was added before this call.
    if (settingPanel)
        settingPanel->setY(3.5f * I5_Height);
}

void LevelView::listen()
{
    listenForTouches();
    listenForKeys();
    input().enable();
}

void LevelView::listenWithLateBackKey()
{
    listenForTouches();
    after(1, &LevelView::EnabledKeyBack);
}

void LevelView::onKeyReleased()
{
    halt();
    goToLevelMap();
}

void LevelView::halt()
{
    stopAllEffects();
    input().disable();
}

} // namespace sunny
