// The frame of every level screen: its kit, the tall layout and the way out. A screen's constructor reads
//
//     announce("TWD : RoomCleaningView");   addKit();   ...its own pictures...   applyTallLayout(background); listen();
#pragma once

#include "kit/hints.h"
#include "kit/particle_setup.h"
#include "kit/screen.h"
#include "shell/setting_panel.h"

namespace sunny {

class LevelView : public Screen {
protected:
    using Screen::Screen;

    /// Stores "rectads" as false.
    static void storeRectAds();

    /// The settings panel, the bursts and the hints, in this order at draw order 50. A screen that needs them
    /// otherwise sets the three fields itself.
    void addKit();

    /// The standard tall layout: the layer squashed and lowered, the background and the panel raised to make up.
    void applyTallLayout(Node* background);
    /// For a screen that is drawn unsquashed.
    void squashPanelOnly() { settingPanel->setScaleY(0.8f); }

    /// Touches and the back key, from now on, with input switched on.
    void listen();
    /// Touches from now on, and the back key after a second. Input stays as it is.
    void listenWithLateBackKey();

    /// The back key leads to the level map.
    void onKeyReleased() override;
    /// Stops all effects and input, before leaving. The leave itself stops every action and timer of the screen.
    void halt();

    SettingPanel* settingPanel = nullptr;
    ParticleSetup* particles = nullptr;
    HintAnimation* hintLayer = nullptr;
};

} // namespace sunny
