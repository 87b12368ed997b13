// What the game does when its host calls in. These run on the host's own thread, at any time, even before launch;
// `caller` is the host to answer.
#pragma once

#include <string>

namespace sunny {

class JavaHost;

/// `percentLeft` begins with a number: one less than the percentage of the screen height left to the game.
void onBannerResized(JavaHost& caller, const std::string& percentLeft);
void onVideoAdAvailable(JavaHost& caller);
void onVideoAdShown(JavaHost& caller);

} // namespace sunny
