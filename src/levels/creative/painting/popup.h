// A board with a title and a close button that opens over the painting. Pens and stickers each have one.
#pragma once

#include "platform/scene/button_group.h"
#include "platform/scene/label.h"

namespace sunny {

/// Where choice `number` stands in a grid of five columns, counting from 1 at the top left.
Point gridPlace(int number, float topRow);
/// Makes button `number` pulse, counting from 1, and puts the others to rest.
void markChoice(const std::vector<ImageButton*>& buttons, int number);

class Popup : public Layer {
public:
    /// Hidden at first. While it shows, the `covered` buttons are off, so that they take no touch from the slider.
    /// `dismissSeconds` is how long it takes to go when it is closed without a choice.
    Popup(ButtonGroup* covered, std::string_view titleKey, ImageButton::Callback onClose, float dismissSeconds);

    void open();
    /// Any tap on the popup's buttons, even one that it does not take, lets home and done work again.
    void unlockHomeAndDone();
    /// One that is opening or closing takes no choice.
    bool isAtRest() const { return !isBusy(); }
    /// Hides the popup once a choice has been made.
    void closeAfterChoice();
    /// Hides it by its close button or the back key.
    void dismiss();

    ImageNode* titlePlate = nullptr;
    Label* title = nullptr;

private:
    void close(float seconds);

    ButtonGroup* covered;
    float dismissSeconds;
};

} // namespace sunny
