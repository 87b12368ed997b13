// Picture buttons. A group swallows a touch that lands on one of its buttons and fires the one it is lifted from.
#pragma once

#include "platform/scene/image_node.h"
#include "platform/scene/layer.h"

namespace sunny {

class ImageButton : public ImageNode {
public:
    using Callback = std::function<void(ImageButton&)>;

    ImageButton(std::string_view pictureName, Callback onPress);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled) { enabled = isEnabled; }
    void press() { onPress(*this); }

private:
    Callback onPress;
    bool enabled = true;
};

class ButtonGroup : public Layer {
public:
    /// By default the group's origin is the middle of the window.
    explicit ButtonGroup(Point position = canvasCentre);

    ImageButton* addButton(std::string_view picture, Point position, ImageButton::Callback onPress, int drawOrder = 0);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled) { enabled = isEnabled; }

protected:
    Claim claim(Point touch) const override { return buttonAt(touch) ? Claim::Swallow : Claim::Pass; }
    void onTouchesEnded(Point touch) override;

private:
    /// The frontmost button that can be pressed there.
    ImageButton* buttonAt(Point touch) const;

    bool enabled = true;
};

} // namespace sunny
