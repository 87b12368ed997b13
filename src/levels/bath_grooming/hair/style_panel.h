// The six hair styles, on two pages of three. It starts hidden, and its screen hands it the taps.
#pragma once

#include "platform/scene/image_node.h"

#include <array>
#include <functional>

namespace sunny {

/// The chosen child's picture for style 1 to 6.
std::string hairStylePicture(int number);

class StylePanel : public Node {
public:
    /// `onChoice` is given the style's number.
    StylePanel(float middleY, std::function<void(int)> onChoice);

    /// The pages turn even while the panel is hidden; a style can be chosen only once it shows.
    void tap(Point touch);

private:
    void showPage(std::size_t page);

    std::function<void(int)> onChoice;
    ImageNode* previousButton = nullptr;
    ImageNode* nextButton = nullptr;
    std::array<ImageNode*, 6> thumbnails{};
};

} // namespace sunny
