/*
 * Passes the tracker id and the names of opened screens to the host's analytics class, both
 * through `tellAnalytics`.
 */
#include "bridge/google_analytics.h"

#include "bridge/host_classes.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace sunny {
namespace {

constexpr const char* logTag = "GoogleAnalyticsJni";

void tellAnalytics(const std::string& method, const std::string& text)
{
    // A call that fails is logged and otherwise dropped, so the game goes on without analytics.
    if (!java().callStatic(host::analyticsClass, method, host::takesString, text))
        logDebug(logTag, "Failed to find static method of " + method);
}

} // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId)
{
    tellAnalytics("setTrackerWithTrackingId", trackingId);
}

void GoogleAnalytics::sendScreen(const std::string& screenName)
{
    logDebug(logTag, "called");
    tellAnalytics("sendScreen", screenName);
}

} // namespace sunny
