// The gear in the title screen's corner, and the buttons that slide out from under it: music, effects and share.
#pragma once

#include "platform/scene/button_group.h"

namespace sunny {

class TitleMenu : public ButtonGroup {
public:
    /// Hidden at first.
    explicit TitleMenu(std::function<void()> onShare);

    /// Shows the gear. The first menu of the process also opens by itself.
    void appear();

private:
    void toggle();
    void OpenSettingpanel();
    void close();
    void EnabledPanel() { setAllEnabled(true); }
    void setAllEnabled(bool enabled);

    void switchMusic();
    void switchEffects();
    void showSwitches();
    void share();

    std::array<ImageButton*, 4> items() const { return {musicSwitch, effectsSwitch, shareButton, ornament}; }

    std::function<void()> onShare;
    ImageButton* musicSwitch;
    ImageButton* effectsSwitch;
    ImageButton* shareButton;
    ImageButton* ornament;
    ImageButton* gear;
    bool isOpen = false;
};

} // namespace sunny
