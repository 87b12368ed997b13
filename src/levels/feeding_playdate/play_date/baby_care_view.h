// The play date's third screen: the child's things go to their places in the nursery, and some come alive there.
#pragma once

#include "levels/feeding_playdate/play_date/set_out_view.h"

namespace sunny {

class Baby_Care_View : public SetOutView {
public:
    Baby_Care_View();

private:
    enum class Thing { Dummy, Book, Teddy, Bottle, RockingHorse, Drum, Drawing };

    void lowerMobile();
    void onPlaced() override;
    void comeAlive(ImageNode* thing);
    void endTurn();

    ImageNode* light;
};

} // namespace sunny
