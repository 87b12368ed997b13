/*
 * Holds what screens share: the click, the sound switches, the opening report and the tall-window
 * correction.
 */
#include "kit/screen.h"

#include "bridge/demo_class.h"
#include "bridge/google_analytics.h"
#include "platform/log.h"

namespace sunny {

void TapSound()
{
    playEffect("Other button.mp3");
}

void applySoundSwitches()
{
    // Only ever lowers a volume to 0; switching sound back on needs a volume set elsewhere.
    if (!music)
        audio().setMusicVolume(0);
    if (!effects)
        audio().setEffectsVolume(0);
}

Screen::Screen(std::string_view name) : name(name)
{
    logDebug("screen", name);
}

void Screen::announce(const std::string& analyticsName)
{
    GoogleAnalytics::sendScreen(analyticsName);
    demoClass::VYNPromotion_ShowHomeScreenPopup(false);
    demoClass::VYNPromotion_HideMoreButton();
}

void Screen::squashForTallWindow(Node* background)
{
    // A background inside this layer gets both scales: 0.8 × 1.3 = 1.04 of its height.
    setScaleY(0.8f);
    background->setScaleY(1.3f);
}

} // namespace sunny
