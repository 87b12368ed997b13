/*
 * Shows one picture for 0.2 s, after a call across the bridge, and then hands the scene over to
 * `MainScreen`.
 */
#include "shell/splash.h"

#include "bridge/demo_class.h"
#include "shell/main_screen.h"

namespace sunny {

SplashActivity::SplashActivity() : Screen("SplashActivity")
{
    demoClass::VYNPromotion_HideMoreButton();
    addImage("Splash.png", canvasCentre);
    after(0.2f, &SplashActivity::Navigate);
}

void SplashActivity::Navigate()
{
    scenes().replace(createScene<MainScreen>);
}

} // namespace sunny
