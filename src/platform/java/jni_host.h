// The host as a real Java virtual machine, reached through JNI.
#pragma once

#include "platform/java/java_host.h"

#include <jni.h>

#include <vector>

namespace sunny {

class JniHost final : public JavaHost {
public:
    /// Alerts go to the static method showAlert(String message, String title) of `alertClassPath`.
    JniHost(JavaVM& machine, std::string alertClassPath);

    bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::optional<std::string>& argument) override;
    void showAlert(const std::string& message, const std::string& title) override;

private:
    bool call(const std::string& classPath, const std::string& method, const std::string& signature,
              const std::vector<std::string>& arguments);

    JavaVM& machine;
    std::string alertClassPath;
};

/// The text of a Java string; empty for null.
std::string textOf(JNIEnv& env, jstring string);

} // namespace sunny
