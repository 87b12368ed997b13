// A launched game for a test to play, with a bare level screen for trying out the kit.
#pragma once

#include "levels/common/level_view.h"
#include "walkthrough/player.h"
#include "walkthrough/stage_view.h"

#include <gtest/gtest.h>

#include <sstream>

namespace sunny {

class BareLevel : public LevelView {
public:
    BareLevel() : LevelView("BareLevel")
    {
        addKit();
        applyTallLayout(addImage("Splash.png", canvasCentre, -1));
        listen();
    }

    using LevelView::hintLayer;
    using LevelView::particles;
    using LevelView::settingPanel;
};

class GameTest : public testing::Test {
protected:
    ~GameTest() override { music = effects = true; }

    /// Lines of a walkthrough. A line that fails, fails the test.
    void play(const std::string& lines)
    {
        std::istringstream source(lines);
        player.play(readScript(source, "script"));
    }

    template <class Kind>
    Kind* open()
    {
        game.frame();
        scenes().replace(createScene<Kind>);
        game.frame();
        return dynamic_cast<Kind*>(frontScreen());
    }

    HeadlessGame game{ASSET_DIR};
    Player player{game, {}};
};

} // namespace sunny
