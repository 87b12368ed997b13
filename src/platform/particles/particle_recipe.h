// What an emitter throws, as read from a property list: one dictionary with the keys below. Any other key is an error.
// A key marked ± has a twin ending in "Spread" ("life", "lifeSpread"): each particle gets the value plus or minus a
// random share of the spread. Lengths are in the emitter's own points, y up; angles in degrees; times in seconds.
//
//   picture          the particle's picture (required)
//   count            the most particles alive at once (required, at most 2000)
//   life ±           how long a particle lives (required)
//   duration         how long the emitter runs; -1, the default, is for ever
//   rate             particles a second; by default count / life, an even stream. A burst has a high rate and a short
//                    duration
//   x ±, y ±         where a particle starts
//   direction ±      where it heads, anticlockwise: 0 is right, 90 (the default) is up
//   speed ±          points a second
//   gravityX, gravityY   points a second squared
//   drag             how quickly it slows down, per second; 0 is not at all
//   size ±           its width at birth, by default 32; the picture keeps its proportions
//   endSize ±        its width at death, by default the same as at birth
//   rotation ±       its angle at birth, clockwise
//   spin ±           degrees a second, clockwise
//   colors           an array of "#rrggbb" tints, of which each particle takes one; by default white
//   opacity          0 to 1, by default 1
//   fadeIn, fadeOut  the shares of its life spent appearing (by default 0) and vanishing (by default 0.3)
//   glow             true adds its light to what lies behind
#pragma once

#include "platform/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace sunny {

class PropertyList;

struct ParticleRecipe {
    struct Varied {
        float middle = 0;
        float spread = 0;
    };

    std::string picture;
    std::size_t count = 0;
    float duration = -1;
    float rate = 0;
    Varied life, x, y, direction, speed, size, rotation, spin;
    std::optional<Varied> endSize;
    Point gravity{};
    float drag = 0;
    std::vector<Color> colors;
    float opacity = 1;
    float fadeIn = 0;
    float fadeOut = 0;
    bool glow = false;

    /// Throws std::runtime_error, saying what is wrong.
    static ParticleRecipe parse(const PropertyList& list);
    /// A missing or malformed asset is reported and gives a recipe that emits nothing.
    static ParticleRecipe load(const std::string& plistName);
};

} // namespace sunny
