// The play date's last screen: three tools are rubbed over their dirt, and four are dropped on a mark and see to the
// rest themselves.
#pragma once

#include "levels/feeding_playdate/play_date/clapping_child.h"
#include "levels/feeding_playdate/play_date/play_date_view.h"

namespace sunny {

class Baby_Room_Clean_View : public PlayDateView {
public:
    Baby_Room_Clean_View();

private:
    enum class Tool { Vacuum, Hairbrush, Clock, Cloth, Pinwheel, HandVacuum, Spray };

    Tool tool() const { return static_cast<Tool>(turn()); }

    void onItemTouched() override;
    void onItemMoved() override;
    void onItemDropped() override;

    void vacuumTheFloor();
    void hangTheClock();
    void handOverThePinwheel();
    void sprayTheWindow();

    void showWorkingPicture();
    void showPanelPicture();
    void applaud();
    void putToolAway();
    /// A star on the corner of the tool's place: its job is done.
    void awardStar();
    void finishTheRoom();

    ClappingChild* child;
    /// By turn; none for a tool that cleans nothing.
    std::vector<ImageNode*> dirt;
    ImageNode* marker;
    Node* mist;
};

} // namespace sunny
