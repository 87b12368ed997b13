// Finds the files shipped beside the library by their bare names, whichever subfolder holds them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sunny {

class Assets {
public:
    explicit Assets(const std::string& folder);

    bool has(std::string_view name) const { return paths.contains(name); }
    /// Reports the asset if it is missing.
    std::optional<std::string> find(std::string_view name) const;
    /// Every asset's path by its name.
    const auto& all() const { return paths; }

private:
    std::map<std::string, std::string, std::less<>> paths;
};

Assets& assets();

/// The asset's bytes; reports it if it is missing or unreadable.
std::optional<std::string> readAsset(std::string_view name);

} // namespace sunny
