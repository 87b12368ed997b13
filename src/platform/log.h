// The game's log. The host decides where its lines go; until it does, errors go to standard error.
#pragma once

#include <functional>
#include <string_view>

namespace sunny {

enum class LogLevel { Debug, Error, BadAsset };

using LogSink = std::function<void(LogLevel level, std::string_view tag, std::string_view text)>;

/// An empty sink restores the default. A new sink hears afresh about bad assets.
void setLogSink(LogSink sink);

void logDebug(std::string_view tag, std::string_view text);
void logError(std::string_view text);
/// Reports a missing or corrupt asset, once per name.
void reportBadAsset(std::string_view name, std::string_view why);

} // namespace sunny
