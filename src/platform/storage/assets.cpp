/*
 * Indexes a folder tree by bare file name once, in the constructor; later lookups use that map and
 * do not search the disk again.
 */
#include "platform/storage/assets.h"

#include "platform/log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace sunny {

Assets::Assets(const std::string& folder)
{
    // With an error code, a folder that cannot be opened gives an empty index instead of an
    // exception.
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename();
        // `emplace` keeps the first path found when subfolders share a file name.
        if (!name.starts_with('.') && entry->is_regular_file(error))
            paths.emplace(std::move(name), entry->path());
    }
}

std::optional<std::string> Assets::find(std::string_view name) const
{
    const auto found = paths.find(name);
    if (found == paths.end()) {
        reportBadAsset(name, "missing");
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::string> readAsset(std::string_view name)
{
    const auto path = assets().find(name);
    if (!path)
        return std::nullopt;
    const std::ifstream file(*path, std::ios::binary);
    if (!file) {
        reportBadAsset(name, "unreadable");
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file sets only the failbit of `bytes`, so the result is an empty string, not
    // nullopt.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace sunny
