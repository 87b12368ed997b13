/*
 * Forwards the game's requests to static methods of the host's Java classes, and squashes the
 * running scene to make room for the banner. The host's thread leaves the wanted height in
 * `ScalePixels`, and `ScaleMyView_Global` later applies it on the frame loop and stores it for
 * `GetAdScaleRatio`.
 */
#include "bridge/demo_class.h"

#include "bridge/host_classes.h"
#include "platform/action/actions.h"
#include "platform/platform.h"

namespace sunny {
namespace {

constexpr const char* scaleRatioKey = "Scale_Ratio";
constexpr float squashSeconds = 0.5f;

void tellActivity(const char* method)
{
    java().callStatic(host::activityClass, method, host::returnsActivity, std::nullopt);
}

} // namespace

std::atomic<float> ScalePixels = 100;

void demoClass::VYNPromotion_ShowMoreButton()
{
    tellActivity("showMore");
}

void demoClass::VYNPromotion_HideMoreButton()
{
    tellActivity("hideMore");
}

void demoClass::VYNPromotion_ShowHomeScreenPopup(bool shown)
{
    tellActivity(shown ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::getInstance()
{
    tellActivity("getInstance");
}

void demoClass::ShowFullScreenAd()
{
    java().callStatic(host::activityClass, "displayInterstitial", host::takesNothing, std::nullopt);
}

void demoClass::My_LanguageCodeIs(int /*id*/)
{
    java().callStatic(host::activityClass, "call_multilang", host::takesString, "13");
}

void demoClass::Open_Share_Sheet()
{
    java().callStatic(host::bridgeClass, "SaveImageAndroidJNI", host::takesString, sharedPictureName);
}

void demoClass::loomResumeCallback()
{
    java().callStatic(host::bridgeClass, "loomResumeCallback", host::takesNothing, std::nullopt);
}

float demoClass::GetAdScaleRatio()
{
    return settings().getFloat(scaleRatioKey);
}

void demoClass::ScaleMyView_Global()
{
    Scene* scene = scenes().runningScene();
    if (!scene)
        return;
    scene->setAnchor({0.5f, 1}); // the banner always lies below the game

    // Read once, so that a write from the host's thread cannot change the target halfway: 91
    // percent gives 0.91.
    const float target = ScalePixels / 100;
    if (target == scene->scale().y)
        return;
    // Each squash starts from full height, so going from 0.8 to 0.9 first jumps to 1 and then
    // shrinks.
    scene->setScaleY(1);
    scene->run(scaleTo({1, target}, squashSeconds));
    // Stored as the squash starts, not when it ends.
    settings().setFloat(scaleRatioKey, target);
    settings().flush();
}

} // namespace sunny
