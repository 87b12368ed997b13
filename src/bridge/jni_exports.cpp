// The functions that a Java host finds in the library by name.
#include "bridge/host_callbacks.h"
#include "bridge/host_classes.h"
#include "platform/application.h"
#include "platform/java/jni_host.h"

namespace {

sunny::JniHost callerOf(JNIEnv& env)
{
    JavaVM* machine = nullptr;
    env.GetJavaVM(&machine);
    return {*machine, sunny::host::activityClass};
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* /*machine*/, void* /*reserved*/)
{
    sunny::initApplication();
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_corvane_loomfx_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jobject, jstring percentLeft)
{
    auto caller = callerOf(*env);
    sunny::onBannerResized(caller, sunny::textOf(*env, percentLeft));
}

JNIEXPORT void JNICALL Java_com_corvane_loomfx_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv* env, jobject)
{
    auto caller = callerOf(*env);
    sunny::onVideoAdAvailable(caller);
}

JNIEXPORT void JNICALL Java_com_corvane_loomfx_jni_AndroidJNI_AdColonyVideoShown(JNIEnv* env, jobject)
{
    auto caller = callerOf(*env);
    sunny::onVideoAdShown(caller);
}

/// The game does not wait for sharing to end, but the host expects to find this.
JNIEXPORT void JNICALL Java_com_corvane_loomfx_jni_AndroidJNI_saveShareCallback(JNIEnv*, jobject) {}

} // extern "C"
