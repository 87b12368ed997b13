// A host in the game's own process: it has every method, and hands each call to one function.
#pragma once

#include "platform/java/java_host.h"

#include <functional>
#include <string_view>
#include <utility>

namespace sunny {

class LocalHost final : public JavaHost {
public:
    /// The argument is empty for a method that takes none. An alert arrives as "showAlert" with its message.
    using Answer = std::function<void(std::string_view method, std::string_view argument)>;

    explicit LocalHost(Answer answer = {}) : answer(std::move(answer)) {}

    bool callStatic(const std::string& /*classPath*/, const std::string& method, const std::string& /*signature*/,
                    const std::optional<std::string>& argument) override
    {
        if (answer)
            answer(method, argument.value_or(""));
        return true;
    }

    void showAlert(const std::string& message, const std::string& /*title*/) override
    {
        if (answer)
            answer("showAlert", message);
    }

private:
    Answer answer;
};

} // namespace sunny
