// Choosing a sticker, and stamping it. Once stamped it is paint like any other.
#include "levels/creative/painting/design_portrait.h"

#include "kit/string_table.h"

namespace sunny {
namespace {

constexpr int stickerCount = 20;

// Number 1 gives `Paint_Stickers1.png`, the picture that the menu's sticker button starts out
// with.
std::string stickerPicture(int number)
{
    return named("Paint_Stickers{}.png", number);
}

} // namespace

void Design_Portrait::Create_StickerView()
{
    constexpr float dismissSeconds = 1;
    stickerPanel = add<Popup>(
        5, mainMenu, "STAMP", [this](ImageButton& sender) { Sticker_Close_Method(sender); }, dismissSeconds);
    wrapText(stickerPanel->title, stickerPanel->titlePlate->width() - 50);

    auto* group = stickerPanel->add<ButtonGroup>(0, Point{0, 0});
    for (int number = 1; number <= stickerCount; ++number) {
        stickerButtons.push_back(group->addButton(stickerPicture(number), gridPlace(number, 771),
                                                  [this, number](auto&) { Sticker_Method(number); }));
    }
    // Marks the sticker that a stamp would use before the child has picked one.
    markChoice(stickerButtons, stickerNumber);
}

// The choice is kept in `stickerNumber` for later stamps and shown on the menu's button. A tap
// while the panel is still moving changes neither, though it does unlock the home and done
// buttons.
void Design_Portrait::Sticker_Method(int number)
{
    stickerPanel->unlockHomeAndDone();
    if (!stickerPanel->isAtRest())
        return;
    stickerNumber = number;
    markChoice(stickerButtons, number);
    stickerIcon->setPicture(stickerPicture(number));
    playEffect("Tap button.mp3");
    stickerPanel->closeAfterChoice();
}

void Design_Portrait::Sticker_Close_Method(ImageButton& sender)
{
    stickerPanel->unlockHomeAndDone();
    if (!stickerPanel->isAtRest())
        return;
    sender.run(pressBounce(0.95f, 0.1f));
    TapSound();
    stickerPanel->dismiss();
}

// The node lives just long enough to be printed at scale 1, the default of `press`. It goes on the
// upper canvas, so rims drawn later on the lower one stay beneath it, while the eraser, which
// works on both canvases, can remove it.
void Design_Portrait::stampSticker(Point touch)
{
    playEffect("Stamp put Tap.mp3");
    ImageNode sticker(stickerPicture(stickerNumber));
    artwork->upper->press(sticker, touch);
    Appricaition();
}

void Design_Portrait::Appricaition()
{
    constexpr std::string_view praise[] = {"amazing.mp3", "awesome.mp3", "cool.mp3",         "fantastic.mp3",
                                           "great.mp3",   "lovely.mp3",  "mind blowing.mp3", "teriffic.mp3"};
    praiseSound->play(randomOf(praise), 3);
}

} // namespace sunny
