/*
 * Puts the painting screen together and handles its greeting, its Done button and the back key.
 * The menu is built before the two panels because both are handed `mainMenu`. Done sets
 * `ispaintcomplete`, which the menu and the touch handlers check before they act. The back key
 * goes to an open panel first and reaches the base class only when none is showing.
 */
#include "levels/creative/painting/design_portrait.h"

#include "levels/creative/painting/paint_selection.h"

namespace sunny {

Design_Portrait::Design_Portrait() : LevelView("Design_Portrait")
{
    Which_level = 5;
    settingPanel = add<SettingPanel>(4);
    settingPanel->addDoneButton([this] { Done_Action(); }, false);
    settingPanel->setY(-2 * I5_Height);
    settingPanel->squashButtons();
    particles = add<ParticleSetup>(100);

    const auto page = forChild<std::string_view>("Paint_Bg{}_boys.png", "PaintBg_iphone{}.png");
    addImage(named(page, Selected_Image), canvasCentre);
    artwork = add<Artwork>();
    prepareBrushes();
    addMainMenu();
    Create_PaintView();
    Create_StickerView();

    after(1, &Design_Portrait::Start_Vocal);
    listenWithLateBackKey();
}

Design_Portrait::~Design_Portrait()
{
    ispaintviewopen = false;
}

void Design_Portrait::Start_Vocal()
{
    constexpr std::string_view invitations[] = {"its time to be creative.mp3", "lets do some painting.mp3",
                                                "lets have some fun with the colours.mp3", "lets have some fun.mp3"};
    playEffect(randomOf(invitations));
}

void Design_Portrait::Done_Action()
{
    ispaintcomplete = true;
    mainMenu->run(moveBy({0, -5000}, 1));
    particles->ResetParticle(true, canvasCentre, 1);
}

void Design_Portrait::onKeyReleased()
{
    if (!isPanelShown()) {
        LevelView::onKeyReleased();
        return;
    }
    // One of the two is showing at this point, so if it is not the paint panel it must be the
    // sticker panel.
    Popup* panel = paintPanel->isVisible() ? paintPanel : stickerPanel;
    panel->unlockHomeAndDone();
    if (panel->isAtRest())
        panel->dismiss();
}

} // namespace sunny
