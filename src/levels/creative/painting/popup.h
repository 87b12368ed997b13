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
    Popup(ButtonGroup* covered, std::string_view titleKey, ImageButton::Callback onClose);

    void open();
    /// Lets home and done work again, and says whether the popup is at rest. One that is not takes no choice.
    bool acceptsChoice();
    /// Hides the popup after `seconds`.
    void close(float seconds);

    ImageNode* titlePlate = nullptr;
    Label* title = nullptr;

private:
    ButtonGroup* covered;
};

} // namespace sunny
