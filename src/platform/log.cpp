/*
 * All lines pass through write(), which hands them to the sink or, without one, prints all but
 * debug lines to standard error. One lock guards the sink and the set of reported assets.
 */
#include "platform/log.h"

#include <fmt/core.h>

#include <mutex>
#include <set>
#include <string>

namespace sunny {
namespace {

struct Log {
    // Recursive because reportBadAsset holds it while write() takes it again; a sink may also log
    // from within its own call.
    std::recursive_mutex mutex; // the host's threads log too
    LogSink sink;
    std::set<std::string, std::less<>> badAssets;
};

Log& theLog()
{
    // Built on first use, so logging works even during static initialisation.
    static Log log;
    return log;
}

void write(LogLevel level, std::string_view tag, std::string_view text)
{
    const std::scoped_lock lock(theLog().mutex);
    if (theLog().sink)
        theLog().sink(level, tag, text);
    else if (level != LogLevel::Debug)
        fmt::print(stderr, "{}: {}\n", tag, text);
}

} // namespace

void setLogSink(LogSink sink)
{
    const std::scoped_lock lock(theLog().mutex);
    theLog().sink = std::move(sink);
    theLog().badAssets.clear();
}

void logDebug(std::string_view tag, std::string_view text)
{
    write(LogLevel::Debug, tag, text);
}

void logError(std::string_view text)
{
    write(LogLevel::Error, "error", text);
}

void reportBadAsset(std::string_view name, std::string_view why)
{
    const std::scoped_lock lock(theLog().mutex);
    if (theLog().badAssets.emplace(name).second)
        write(LogLevel::BadAsset, "bad asset", fmt::format("{}: {}", name, why));
}

} // namespace sunny
