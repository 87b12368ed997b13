// The pens, and the colours they come in.
#pragma once

#include "platform/geometry.h"

#include <array>

namespace sunny {

enum class Pen { Pencil, Highlighter, Chalk, TwoColour, Rainbow };

struct PaletteEntry {
    Color main;
    Color paired; ///< the rim of the two-colour pen
};

inline constexpr int colourCount = 20;
inline constexpr int whiteEntry = 1;

/// Entry 0 has no button: it is what the pens draw in until a colour is picked.
inline constexpr std::array<PaletteEntry, colourCount + 1> palette{{
    {black, black},
    {white, black},
    {{12, 0, 255}, {217, 86, 5}},
    {{255, 0, 234}, {90, 185, 255}},
    {{255, 144, 0}, {238, 45, 238}},
    {{117, 117, 117}, {182, 182, 182}},
    {{0, 174, 255}, {236, 54, 16}},
    {{222, 81, 210}, {167, 38, 40}},
    {{255, 198, 0}, {86, 178, 225}},
    {{255, 0, 0}, {245, 190, 0}},
    {{0, 255, 228}, {144, 141, 142}},
    {{193, 204, 18}, {234, 53, 0}},
    {{255, 234, 0}, {212, 100, 214}},
    {{172, 15, 15}, {190, 165, 0}},
    {{0, 255, 162}, {223, 255, 0}},
    {{144, 152, 8}, {207, 220, 0}},
    {{240, 255, 0}, {236, 54, 0}},
    {black, white},
    {{255, 0, 162}, {117, 144, 150}},
    {{12, 192, 126}, {114, 252, 231}},
    {{255, 84, 0}, {44, 0, 250}},
}};

/// The rainbow pen's next colour, on one of the six arcs of the hue circle. Parts wrap round, so that the colour
/// leaps where it would otherwise creep.
constexpr Color nextRainbowColour(Color now, int arc)
{
    const auto wrapped = [](int part) { return static_cast<std::uint8_t>(part); };
    switch (arc) {
    case 1: return {255, 0, wrapped(now.blue + 1)};
    case 2: return {wrapped(now.red - 1), 0, 255};
    case 3: return {0, wrapped(now.green + 1), 255};
    case 4: return {0, 255, wrapped(now.blue - 1)};
    case 5: return {wrapped(now.red + 1), 255, 0};
    default: return {255, wrapped(now.green - 1), 0};
    }
}

} // namespace sunny
