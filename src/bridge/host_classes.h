// The host's Java classes and the JNI signatures of the methods that the game calls on them.
#pragma once

namespace sunny::host {

constexpr const char* activityClass = "org/loomfx/cpp/AppActivity";
constexpr const char* bridgeClass = "com/corvane/loomfx/jni/AndroidJNI";
constexpr const char* analyticsClass = "org/loomfx/lib/LoomfxGoogleAnalytics";

constexpr const char* takesNothing = "()V";
constexpr const char* takesString = "(Ljava/lang/String;)V";
constexpr const char* returnsActivity = "()Lorg/loomfx/cpp/AppActivity;";

} // namespace sunny::host
