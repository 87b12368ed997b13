/*
 * Builds a board that starts hidden, opens it over the painting and hides it again after a delay.
 * The covered buttons stay off from open() until that delay has passed, so they cannot be used
 * while the board is still going.
 */
#include "levels/creative/painting/popup.h"

#include "kit/screen.h"
#include "kit/string_table.h"

namespace sunny {

Point gridPlace(int number, float topRow)
{
    constexpr int columns = 5;
    const int column = (number - 1) % columns;
    const int row = (number - 1) / columns;
    // Choice 7 is in column 1 of row 1, so it stands at x 255, 110 below the top row.
    return Point{130, topRow} + Point{125 * column, -110 * row};
}

void markChoice(const std::vector<ImageButton*>& buttons, int number)
{
    for (ImageButton* button : buttons) {
        // A pulse may be stopped halfway, so the scale has to be reset as well.
        button->stopActions();
        button->setScale(1);
    }
    buttons[number - 1]->run(forever(pressBounce(0.95f, 0.15f)));
}

Popup::Popup(ButtonGroup* covered, std::string_view titleKey, ImageButton::Callback onClose, float dismissSeconds)
    : covered(covered), dismissSeconds(dismissSeconds)
{
    addImage("Complete_PopupBg.png", canvasCentre);
    ImageNode* frame = addImage("Portrait_background.png", canvasCentre);
    titlePlate = frame->addImage("Paint_StampLableBack.png", {frame->width() / 2, frame->height() + 15});
    title = titlePlate->add<Label>(0, VynMultiLanguageString(titleKey), systemFont("Arial Black"), 40);
    title->setPosition(titlePlate->size().centre());
    add<ButtonGroup>(10, Point{680, 900})->addButton("btn_close.png", {}, std::move(onClose));
    setVisible(false);
}

void Popup::open()
{
    ispaintviewopen = true;
    covered->setEnabled(false);
    setVisible(true);
    // The wait shows nothing; it keeps the popup busy, so that isAtRest() is false for the first
    // half second.
    run(wait(0.5f));
}

void Popup::unlockHomeAndDone()
{
    ispaintviewopen = false;
}

void Popup::closeAfterChoice()
{
    constexpr float seconds = 0.5f;
    close(seconds);
}

void Popup::dismiss()
{
    close(dismissSeconds);
}

void Popup::close(float seconds)
{
    run(later(seconds, [this] {
        setVisible(false);
        covered->setEnabled(true);
    }));
}

} // namespace sunny
