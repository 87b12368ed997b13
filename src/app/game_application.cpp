/*
 * Sets the game up at launch and quiets and revives it around a stay in the background. `launch`
 * fills the settings and the level table before it asks for the splash scene, while the other two
 * methods share a stored flag that tells a first resume from a repeated one.
 */
#include "app/game_application.h"

#include "app/levels.h"
#include "bridge/demo_class.h"
#include "bridge/google_analytics.h"
#include "kit/string_table.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "shell/level_screen.h"
#include "shell/splash.h"

namespace sunny {
namespace {

constexpr const char* resumeKey = "isResumeOnLangChange";

void storeResumeFlag(bool value)
{
    settings().setBool(resumeKey, value);
    settings().flush();
}

} // namespace

Application& initApplication()
{
    static std::unique_ptr<GameApplication> instance;
    logDebug("main", "creating the application");
    // A further call destroys the previous application, so references from earlier calls must not
    // be kept.
    instance = std::make_unique<GameApplication>();
    return *instance;
}

bool GameApplication::launch()
{
    // The id must be refreshed before the next line reads it.
    refreshLanguageID();
    demoClass::My_LanguageCodeIs(getCurrentLanguageID());
    towerPositions = PropertyList::load("MultiLanguage.plist");

    settings().setFloat("AdScaleRatio", 1);
    settings().setFloat("Scale_Ratio", 1);
    settings().setBool("Ad_Gravity_Bottom", true);
    settings().flush();
    GoogleAnalytics::setTrackerWithTrackingId(SUNNY_TRACKER_ID);

    levelTable = allLevels();
    scenes().replace(createScene<SplashActivity>);
    return true;
}

void GameApplication::enterBackground()
{
    storeResumeFlag(false);
    scenes().pause();
    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void GameApplication::enterForeground()
{
    // Going to the background stores false. The first resume finds that and stores true; a second
    // one with no background between finds true, calls the host back and stores false again.
    const bool resumedTwice = settings().getBool(resumeKey);
    storeResumeFlag(!resumedTwice);
    if (resumedTwice)
        demoClass::loomResumeCallback();

    scenes().resume();
    audio().resumeAllEffects();
    // Sound that is switched off stays at the volume 0 that `enterBackground` set.
    if (music)
        audio().setMusicVolume(1);
    if (effects)
        audio().setEffectsVolume(1);
}

} // namespace sunny
