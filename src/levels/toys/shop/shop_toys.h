// What the shop and the playroom share: the toys' pictures, their places on the shelves, and what has been bought.
#pragma once

#include "levels/common/drag.h"
#include "platform/audio/audio_player.h"
#include "platform/text.h"

#include <array>
#include <string>

namespace sunny {

/// The shelves have twelve places, and the basket holds a toy for each.
inline constexpr int shelfPlaces = 12;

/// The purchases of this visit. Entries 1 to `ToyItemCount` hold the toys' numbers, in the order bought.
inline int ToyItemCount = 0;
inline std::array<int, shelfPlaces + 1> WhichToyNo{};

inline std::string toyPicture(int number)
{
    return named("TSV_Shop_items_{}.png", number);
}

/// Places count from 0, three to a shelf, from the top left.
constexpr Point shelfPlace(int place)
{
    return {180 + 200 * (place % 3), 810 - 150 * (place / 3)};
}

/// Takes the toy in front under the finger: the last of `toys` that `mayTake`, unless it is on its way somewhere.
template <class Toys, class Filter>
void pickUpToy(Drag& drag, Toys& toys, Point touch, int inHandOrder, Filter mayTake)
{
    for (auto toy = toys.rbegin(); toy != toys.rend(); ++toy) {
        ImageNode* image = toy->image;
        if (!mayTake(*toy) || !image->contains(touch) || image->isBusy())
            continue;
        playEffect("toolPickup.mp3");
        image->setDrawOrder(inHandOrder);
        drag.pickUp(image, image->position());
        return;
    }
}

} // namespace sunny
