// The level map: a landscape three screens high that the player drags, with a board for each of the fifteen levels.
#pragma once

#include "kit/screen.h"

#include <map>

namespace sunny {

class ParticleSetup;

/// Builds each level's first screen, by level number. The application fills it at launch.
inline std::map<int, SceneMaker> levelTable;

/// Replaces the running screen by the map, through the iris.
void goToLevelMap();

class LevelScreen : public Screen {
public:
    LevelScreen();

private:
    struct Stop {
        int level;
        ImageNode* icon;
        ImageNode* board;
    };

    void addStops();
    void addHomeButton();

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;
    void onKeyReleased() override;
    void choose(const Stop& stop);
    void Navigation();
    void leave();

    Layer* scrollLayer = nullptr;
    ParticleSetup* particles = nullptr;
    ImageNode* homeButton = nullptr;
    std::vector<Stop> stops;
    Point touchStart;
    Point lastTouch;
};

} // namespace sunny
