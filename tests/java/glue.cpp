// The native half of the test's Java host: it builds the platform and drives its frames.
#include "bridge/demo_class.h"
#include "bridge/google_analytics.h"
#include "bridge/host_classes.h"
#include "platform/application.h"
#include "platform/java/jni_host.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_graphics.h"

#include <thread>
#include <utility>

using namespace sunny;

namespace {

// Holds the platform from launch to shutDown. The frame and settings calls in between go through
// it, so launch has to come first.
std::unique_ptr<Platform> game;
// Gathers the text of log messages, each ended by a semicolon, until takeLog hands them over and
// starts afresh.
std::string logged;

// Takes no arguments, so it can be called directly or serve as the body of a new thread.
void makeEveryHostCall()
{
    demoClass::VYNPromotion_ShowMoreButton();
    demoClass::VYNPromotion_HideMoreButton();
    demoClass::VYNPromotion_ShowHomeScreenPopup(true);
    demoClass::VYNPromotion_ShowHomeScreenPopup(false);
    demoClass::getInstance();
    demoClass::ShowFullScreenAd();
    demoClass::My_LanguageCodeIs(54);
    demoClass::Open_Share_Sheet();
    demoClass::loomResumeCallback();
    GoogleAnalytics::setTrackerWithTrackingId("AB-12345678-9");
    GoogleAnalytics::sendScreen("TWD : Test");
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_host_Host_launch(JNIEnv* env, jclass, jstring assetFolder, jstring writableFolder)
{
    // The sink goes in before the platform is built, so that messages logged during start-up are
    // kept too.
    setLogSink([](LogLevel, std::string_view, std::string_view text) { logged.append(text).append(";"); });
    // A JNIEnv belongs to one thread, while the JavaVM can be shared. The host gets the JavaVM
    // because calls may also come from a thread Java did not start.
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    game =
        std::make_unique<Platform>(Platform::Setup{.assetFolder = textOf(*env, assetFolder),
                                                   .writableFolder = textOf(*env, writableFolder),
                                                   .graphics = createOffscreenGraphics(),
                                                   .java = std::make_unique<JniHost>(*machine, host::activityClass)});
    initApplication().launch();
}

JNIEXPORT void JNICALL Java_host_Host_runFrames(JNIEnv*, jclass, jint count)
{
    for (jint frame = 0; frame < count; ++frame)
        game->tick();
}

JNIEXPORT void JNICALL Java_host_Host_callHost(JNIEnv*, jclass, jboolean fromNativeThread)
{
    // The join makes both branches alike for Java: by the time this returns, the calls have been
    // made.
    if (fromNativeThread)
        std::thread(makeEveryHostCall).join();
    else
        makeEveryHostCall();
}

JNIEXPORT jfloat JNICALL Java_host_Host_sceneScale(JNIEnv*, jclass)
{
    return scenes().runningScene()->scale().y;
}

JNIEXPORT jboolean JNICALL Java_host_Host_videoAdAvailable(JNIEnv*, jclass)
{
    return SettingsStore(game->writableFolder + "/settings.json").getBool("isAdColonyAdAvailable");
}

JNIEXPORT jstring JNICALL Java_host_Host_takeLog(JNIEnv* env, jclass)
{
    // The exchange empties the log, and the old text lives on as a temporary until the end of the
    // statement, long enough for NewStringUTF to copy it.
    return env->NewStringUTF(std::exchange(logged, {}).c_str());
}

JNIEXPORT void JNICALL Java_host_Host_shutDown(JNIEnv*, jclass)
{
    game.reset();
}

} // extern "C"
