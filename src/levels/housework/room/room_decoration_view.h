// Level 6, second screen: each button along the bottom changes one piece of furniture. There is no goal and no end.
#pragma once

#include "levels/common/level_view.h"
#include "levels/housework/room/bedroom.h"

namespace sunny {

class RoomDecorationView : public LevelView {
public:
    RoomDecorationView();

private:
    void onTouchesBegan(Point touch) override;
    void showNextDesign(std::size_t kind);

    std::array<ImageNode*, bedroom::kindCount> pieces{};
    std::array<ImageNode*, bedroom::kindCount> designThumbs{};
    std::array<int, bedroom::kindCount> currentDesign{};
};

} // namespace sunny
