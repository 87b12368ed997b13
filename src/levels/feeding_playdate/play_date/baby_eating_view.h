// The play date's second screen: laying the table.
#pragma once

#include "levels/feeding_playdate/play_date/set_out_view.h"

namespace sunny {

class Baby_Eating_View : public SetOutView {
public:
    Baby_Eating_View();

private:
    void onPlaced() override;
};

} // namespace sunny
