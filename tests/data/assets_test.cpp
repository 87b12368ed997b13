// Holds the shipped assets against the names in the sources. The walkthroughs fail on any name that they reach; this
// also covers the names on paths that no script takes, and the other direction.
#include "game_fixture.h"

#include "bridge/demo_class.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace sunny {
namespace {

namespace fs = std::filesystem;

// Skeleton files ending in .json or .atlas do not count, so the tests below ask for no mention of
// them.
bool isLoadedByName(std::string_view name)
{
    return std::ranges::any_of(std::array{".png", ".mp3", ".plist", ".ttf", ".otf"},
                               [name](const char* ending) { return name.ends_with(ending); });
}

std::string contentsOf(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// "water_{:02}.png" becomes "water_*.png".
std::string toPattern(std::string name)
{
    // The search goes on from the star just written, so a name with two placeholders gets two
    // stars.
    for (std::size_t open = 0; (open = name.find('{')) != std::string::npos;)
        name.replace(open, name.find('}', open) - open + 1, "*");
    return name;
}

std::set<std::string> patternsInSources()
{
    std::set<std::string> patterns;
    for (const char* folder : {"src", "desktop"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / folder)) {
            std::istringstream pieces(entry.is_regular_file() ? contentsOf(entry) : "");
            // Cutting at every quote leaves the literals as pieces of their own:
            // `addImage("Splash.png", x)` gives `addImage(`, `Splash.png` and `, x)`, and the
            // ending picks out the middle one.
            for (std::string piece; std::getline(pieces, piece, '"');) {
                if (isLoadedByName(piece))
                    patterns.insert(toPattern(piece));
            }
        }
    }
    // This name may stand in the sources without being a shipped asset.
    patterns.erase(demoClass::sharedPictureName);
    return patterns;
}

using ShippedAssets = GameTest;

TEST_F(ShippedAssets, EveryNameInTheSourcesIsThere)
{
    for (const std::string& pattern : patternsInSources()) {
        // One match is enough, so "water_*.png" does not prove that every numbered picture is
        // there.
        EXPECT_TRUE(std::ranges::any_of(assets().all(), [&](const auto& asset) {
            return matches(pattern, asset.first);
        })) << pattern;
    }
}

TEST_F(ShippedAssets, EachIsNamedByTheSourcesOrByADataFile)
{
    std::string dataFiles;
    for (const auto& [name, path] : assets().all()) {
        if (name.ends_with(".plist") || name.ends_with(".atlas"))
            dataFiles += contentsOf(path);
    }
    std::set<std::string> patterns = patternsInSources();
    // Drops patterns with nothing but stars and underscores before the last dot, such as
    // "*_*.png", which would match almost any name and hide unused files. "water_*.png" stays,
    // since its first other character is the w.
    std::erase_if(patterns,
                  [](const std::string& pattern) { return pattern.find_first_not_of("*_") == pattern.rfind('.'); });

    for (const auto& asset : assets().all()) {
        const std::string& name = asset.first;
        // A mention anywhere in a data file counts, even as part of a longer name: "1.png" is
        // found in "11.png".
        EXPECT_TRUE(!isLoadedByName(name) || dataFiles.find(name) != std::string::npos ||
                    std::ranges::any_of(patterns, [&](const std::string& pattern) { return matches(pattern, name); }))
            << name;
    }
}

TEST_F(ShippedAssets, EveryPictureDecodes)
{
    // The ending is tested first, so only pictures are loaded.
    for (const auto& [name, path] : assets().all())
        EXPECT_TRUE(!name.ends_with(".png") || graphics().loadImage(path)) << name;
}

} // namespace
} // namespace sunny
