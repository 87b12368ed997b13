/*
 * Both public calls go through call(), which looks up the class and the static method by name,
 * converts the arguments to Java strings and invokes the method. A CallScope supplies the thread's
 * environment and cleans up on each way out. Every step that can throw is followed by
 * clearException, because the next JNI call depends on it.
 */
#include "platform/java/jni_host.h"

#include "platform/log.h"

namespace sunny {
namespace {

/// The calling thread's JNI environment for the length of one call. It attaches a native thread meanwhile, and releases
/// every local reference that the call made: class, arguments and result.
class CallScope {
public:
    explicit CallScope(JavaVM& machine) : machine(machine)
    {
        // Enough for the calls below, which need three at most: the class and two strings for an
        // alert, or the class, one argument and a result.
        constexpr jint localReferences = 8;
        void* found = nullptr;
        // Only a thread attached here is detached again; one that was already attached, such as
        // Java's own, must stay so.
        if (machine.GetEnv(&found, JNI_VERSION_1_6) == JNI_EDETACHED)
            attachedHere = machine.AttachCurrentThread(&found, nullptr) == JNI_OK;
        auto* threadEnv = static_cast<JNIEnv*>(found);
        // `env` is set only once the frame is pushed, so the destructor pops exactly what was
        // pushed, and null tells call() to give up.
        if (threadEnv && threadEnv->PushLocalFrame(localReferences) == JNI_OK)
            env = threadEnv;
    }

    ~CallScope()
    {
        // The frame goes first, since popping it needs a thread that is still attached.
        if (env)
            env->PopLocalFrame(nullptr);
        if (attachedHere)
            machine.DetachCurrentThread();
    }

    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    JNIEnv* env = nullptr;

private:
    JavaVM& machine;
    bool attachedHere = false;
};

/// True if the last JNI call threw. No further call is legal until the exception is cleared.
bool clearException(JNIEnv& env)
{
    const bool thrown = env.ExceptionCheck();
    env.ExceptionClear();
    return thrown;
}

} // namespace

JniHost::JniHost(JavaVM& machine, std::string alertClassPath)
    : machine(machine), alertClassPath(std::move(alertClassPath))
{
}

bool JniHost::callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                         const std::optional<std::string>& argument)
{
    return call(classPath, method, signature, argument ? std::vector{*argument} : std::vector<std::string>{});
}

void JniHost::showAlert(const std::string& message, const std::string& title)
{
    call(alertClassPath, "showAlert", "(Ljava/lang/String;Ljava/lang/String;)V", {message, title});
}

bool JniHost::call(const std::string& classPath, const std::string& method, const std::string& signature,
                   const std::vector<std::string>& arguments)
{
    const CallScope scope(machine);
    if (!scope.env)
        return false;
    JNIEnv& env = *scope.env;

    jclass owner = env.FindClass(classPath.c_str());
    // An unknown class shows up as a pending exception, and so does an unknown method below; both
    // become a plain false.
    if (clearException(env))
        return false;
    jmethodID target = env.GetStaticMethodID(owner, method.c_str(), signature.c_str());
    if (clearException(env))
        return false;

    std::vector<jvalue> values;
    for (const std::string& argument : arguments) {
        values.push_back({.l = env.NewStringUTF(argument.c_str())});
        if (clearException(env))
            return false;
    }

    // The end of the signature is the return type: "(Ljava/lang/String;)V" returns nothing, and
    // any other is called for an object, which is dropped with the frame.
    if (signature.ends_with(")V"))
        env.CallStaticVoidMethodA(owner, target, values.data());
    else
        env.CallStaticObjectMethodA(owner, target, values.data());
    // A method that throws was still found and called, so this is logged and the answer stays
    // true.
    if (clearException(env))
        logError("The host's method " + method + " threw an exception");
    return true;
}

std::string textOf(JNIEnv& env, jstring string)
{
    const char* characters = string ? env.GetStringUTFChars(string, nullptr) : nullptr;
    if (!characters)
        return {};
    // Copied before the release, after which `characters` is no longer valid.
    std::string text = characters;
    env.ReleaseStringUTFChars(string, characters);
    return text;
}

} // namespace sunny
