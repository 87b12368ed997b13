#include "bridge/host_callbacks.h"

#include "bridge/demo_class.h"
#include "bridge/host_classes.h"
#include "platform/platform.h"

#include <atomic>
#include <cstdlib>

namespace sunny {
namespace {

/// Only the latest queued rescale does the work, since each reads the latest `ScalePixels`. A host that resizes the
/// banner faster than the settings file can be written would otherwise queue more work each frame than a frame can do.
std::atomic<unsigned> rescaleRequests = 0;

void announceVideoAd(JavaHost& caller, const std::string& text, bool available)
{
    caller.showAlert(text, text);
    Platform::ifRunning([available](Platform& game) {
        game.settings.setBool("isAdColonyAdAvailable", available);
        game.settings.flush();
    });
}

} // namespace

void onBannerResized(JavaHost& caller, const std::string& percentLeft)
{
    // strtol saturates where atoi would overflow.
    ScalePixels = static_cast<float>(std::strtol(percentLeft.c_str(), nullptr, 10)) + 1;

    bool hasScene = false;
    Platform::ifRunning([&hasScene](Platform& game) {
        hasScene = game.scenes.hasScene();
        if (hasScene) {
            game.post([request = ++rescaleRequests] {
                if (request == rescaleRequests)
                    demoClass::ScaleMyView_Global();
            });
        }
    });
    if (!hasScene)
        caller.callStatic(host::bridgeClass, "taskbarRemoveCallback", host::takesNothing, std::nullopt);
}

void onVideoAdAvailable(JavaHost& caller)
{
    announceVideoAd(caller, "AdColony ad Available", true);
}

void onVideoAdShown(JavaHost& caller)
{
    announceVideoAd(caller, "AdColony Video Compelte", false);
}

} // namespace sunny
