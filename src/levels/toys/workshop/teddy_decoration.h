// The finished teddy above a panel of muzzles, clothes, eyes and hats. It always wears one of each.
#pragma once

#include "platform/scene/image_node.h"
#include "platform/scene/layer.h"

#include <array>

namespace sunny {

class TeddyDecoration : public Layer {
public:
    TeddyDecoration();

    void tap(Point touch);

private:
    static constexpr std::size_t itemsPerPage = 3;

    void turnPage(ImageNode* button, std::size_t toPage);
    void setPage(std::size_t toPage);
    void subtoolchange();
    bool isOnPage(std::size_t item) const { return item / itemsPerPage == page; }

    ImageNode* pageNext;
    ImageNode* pagePrev;
    std::array<ImageNode*, 4> categoryButtons{};
    std::array<ImageNode*, 4> wornPictures{};
    std::array<ImageNode*, 5> itemButtons{};

    std::size_t decoCategory = 0;
    std::size_t page = 0;
};

} // namespace sunny
