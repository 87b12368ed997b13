/*
 * Finds the button under a touch and calls its callback. The claim on a touch and the lifted
 * finger both ask buttonAt, so a finger that slides from one button to another fires the second.
 */
#include "platform/scene/button_group.h"

namespace sunny {

ImageButton::ImageButton(std::string_view pictureName, Callback onPress)
    : ImageNode(pictureName), onPress(std::move(onPress))
{
    cascadesOpacity = true;
}

ButtonGroup::ButtonGroup(Point position)
{
    cascadesOpacity = true;
    setPosition(position);
}

ImageButton* ButtonGroup::addButton(std::string_view picture, Point position, ImageButton::Callback onPress,
                                    int drawOrder)
{
    auto* button = add<ImageButton>(drawOrder, picture, std::move(onPress));
    button->setPosition(position);
    return button;
}

void ButtonGroup::onTouchesEnded(Point touch)
{
    if (ImageButton* button = buttonAt(touch))
        button->press();
}

ImageButton* ButtonGroup::buttonAt(Point touch) const
{
    if (!enabled || !isShowing())
        return nullptr;
    ImageButton* front = nullptr;
    // Children are kept in drawing order, so the last match is the frontmost. A disabled or hidden
    // button lets the touch through to one behind it.
    for (const auto& child : childNodes()) {
        auto* button = dynamic_cast<ImageButton*>(child.get());
        if (button && button->isEnabled() && button->isVisible() && button->contains(touch))
            front = button;
    }
    return front;
}

} // namespace sunny
