// The title screen: the letters spin in, the two children come to the table, and Play leads on.
#pragma once

#include "kit/screen.h"

namespace sunny {

class ParticleSetup;
class SkeletonAnimator;
class TitleMenu;

class MainScreen : public Screen {
public:
    MainScreen();

private:
    void addTitle();
    void addPlayButton();
    SkeletonAnimator* addArrivingChild(std::string_view files, Point from, Point to);
    void addTable();

    void Start_Vocal();
    void ShowPopup();
    void Tap();
    void Tap1();
    void RandomanimationBoy();
    void RandomanimationGirl();
    void fidgetAfter(float seconds);
    void pulseTitle();

    void onTouchesBegan(Point touch) override;
    void onKeyReleased() override;
    void play();
    void ReplaceScene();
    void share();

    /// Touches and the back key are ignored for a while; the settings menu still answers.
    void lock() { background->run(wait(3)); }
    bool isLocked() const { return background->isBusy(); }

    ParticleSetup* particles = nullptr;
    ImageNode* background = nullptr;
    Layer* letters = nullptr;
    ImageNode* titlePlate = nullptr;
    ImageNode* playButton = nullptr;
    SkeletonAnimator* girl = nullptr;
    SkeletonAnimator* boy = nullptr;
    TitleMenu* menu = nullptr;
};

} // namespace sunny
