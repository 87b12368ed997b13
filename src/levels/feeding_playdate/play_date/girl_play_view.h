// The play date begins: six toys go to the child or to their places, and the cushion is cleaned.
#pragma once

#include "levels/feeding_playdate/play_date/clapping_child.h"
#include "levels/feeding_playdate/play_date/play_date_view.h"

namespace sunny {

class Girl_Play_View : public PlayDateView {
public:
    Girl_Play_View();

private:
    enum class Toy { Train, HandToy, Cap, Teether, FlyingToy, Ball, Cleaner };

    Toy toy() const { return static_cast<Toy>(turn()); }

    void onItemTouched() override;
    void onItemMoved() override;
    void onItemDropped() override;

    void launchFlyingToy();
    void placeToy();
    void settle(Action play);

    ClappingChild* child;
    ImageNode* dust;
    ImageNode* marker;
    ImageNode* train;
};

} // namespace sunny
