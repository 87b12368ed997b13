// The game's one source of chance. The host seeds it, so that a recorded game plays the same again.
#pragma once

#include <cstdint>
#include <iterator>

namespace sunny {

void seedRandom(std::uint32_t seed);

/// From `least` to `most`, both included.
int randomInt(int least, int most);
/// From `least` up to, but not including, `limit`.
float randomReal(float least = 0, float limit = 1);

template <class Choices>
const auto& randomOf(const Choices& choices)
{
    return std::data(choices)[randomInt(0, static_cast<int>(std::size(choices)) - 1)];
}

} // namespace sunny
