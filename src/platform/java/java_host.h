// The program that hosts the game, seen as a set of Java classes with static methods.
#pragma once

#include <optional>
#include <string>

namespace sunny {

class JavaHost {
public:
    virtual ~JavaHost() = default;

    /// Calls a static method that takes nothing or one string, and discards its result. False if the host has no such
    /// method. May be called from any thread.
    virtual bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                            const std::optional<std::string>& argument) = 0;

    virtual void showAlert(const std::string& message, const std::string& title) = 0;
};

} // namespace sunny
