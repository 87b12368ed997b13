// Tells the host's analytics class which screens are opened.
#pragma once

#include <string>

namespace sunny {

class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    static void setTrackerWithTrackingId(const std::string& trackingId);
    static void sendScreen(const std::string& screenName);
};

} // namespace sunny
