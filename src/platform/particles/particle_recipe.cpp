/*
 * Turns a property list into a `ParticleRecipe` and refuses whatever it does not understand.
 * `parse` takes the keys through one `KeyReader`, which checks ranges and ticks off what was asked
 * for, so that leftovers can be rejected at the end. Problems travel as `std::runtime_error` up to
 * `load`, which reports them and falls back to an empty recipe.
 */
#include "platform/particles/particle_recipe.h"

#include "platform/log.h"
#include "platform/storage/property_list.h"

#include <charconv>
#include <limits>
#include <set>
#include <stdexcept>

namespace sunny {
namespace {

constexpr float mostParticles = 2000;
constexpr float largestNumber = 1e6f;
constexpr float shortestLife = 0.01f;

/// Reads the keys of a dictionary, and remembers which ones nobody has asked for.
class KeyReader {
public:
    explicit KeyReader(const PropertyList& list) : list(list), unread(list.keys().begin(), list.keys().end()) {}

    const PropertyList& value(const std::string& key)
    {
        unread.erase(key);
        return list[key];
    }

    float number(const std::string& key, float fallback, float least = -largestNumber, float most = largestNumber)
    {
        // The fallback is checked like a value from the file, which makes a key required when its
        // fallback lies below `least`: `count` falls back to 0 where at least 1 is needed.
        // Infinity exceeds every `most` in use, so it is refused too.
        const float result = list.contains(key) ? value(key).number(std::numeric_limits<float>::infinity()) : fallback;
        if (result < least || result > most)
            throw std::runtime_error("\"" + key + "\" is missing or out of range");
        return result;
    }

    ParticleRecipe::Varied varied(const std::string& key, float fallback, float least = -largestNumber)
    {
        return {number(key, fallback, least), number(key + "Spread", 0, 0)};
    }

    void rejectUnreadKeys() const
    {
        if (!unread.empty())
            throw std::runtime_error("unknown key \"" + *unread.begin() + "\"");
    }

private:
    const PropertyList& list;
    std::set<std::string> unread;
};

Color readTint(const std::string& text)
{
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so `text[0]` exists. `from_chars` stops at the first character
    // that is no hex digit, so "#12g456" fails for ending early.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        throw std::runtime_error("\"" + text + "\" is not a colour");
    // The cast keeps the low eight bits: "#ff8000" shifted by 8 is 0xff80, which leaves 0x80.
    const auto channel = [bits](unsigned shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {channel(16), channel(8), channel(0)};
}

} // namespace

ParticleRecipe ParticleRecipe::parse(const PropertyList& list)
{
    KeyReader keys(list);
    ParticleRecipe recipe;

    recipe.picture = keys.value("picture").text();
    if (recipe.picture.empty())
        throw std::runtime_error("\"picture\" is missing");
    const float count = keys.number("count", 0, 1, mostParticles);
    recipe.count = static_cast<std::size_t>(count);
    recipe.life = keys.varied("life", 0, shortestLife);
    recipe.duration = keys.number("duration", -1);
    // Needs `life` read first, whose least value keeps the divisor above zero. A count of 100 and
    // a life of 2 give 50 a second.
    recipe.rate = keys.number("rate", count / recipe.life.middle, 0);

    recipe.x = keys.varied("x", 0);
    recipe.y = keys.varied("y", 0);
    recipe.direction = keys.varied("direction", 90);
    recipe.speed = keys.varied("speed", 0);
    recipe.gravity = {keys.number("gravityX", 0), keys.number("gravityY", 0)};
    recipe.drag = keys.number("drag", 0, 0);

    recipe.size = keys.varied("size", 32, 0);
    // Stays unset when absent. An "endSizeSpread" on its own is then never read, and so is
    // rejected below.
    if (list.contains("endSize"))
        recipe.endSize = keys.varied("endSize", 0, 0);
    recipe.rotation = keys.varied("rotation", 0);
    recipe.spin = keys.varied("spin", 0);

    const PropertyList& colors = keys.value("colors");
    for (int i = 0; i < colors.size(); ++i)
        recipe.colors.push_back(readTint(colors[i].text()));
    if (recipe.colors.empty())
        recipe.colors.push_back(white);
    recipe.opacity = keys.number("opacity", 1, 0, 1);
    recipe.fadeIn = keys.number("fadeIn", 0, 0, 1);
    recipe.fadeOut = keys.number("fadeOut", 0.3f, 0, 1);
    recipe.glow = keys.number("glow", 0, 0, 1) != 0;

    keys.rejectUnreadKeys();
    return recipe;
}

ParticleRecipe ParticleRecipe::load(const std::string& plistName)
{
    try {
        return parse(PropertyList::load(plistName));
    } catch (const std::runtime_error& problem) {
        reportBadAsset(plistName, problem.what());
        return {};
    }
}

} // namespace sunny
