/*
 * Wraps one shared generator, created on first use with a seed from `std::random_device`, so
 * `seedRandom` must run before the draws that are to repeat.
 */
#include "platform/random.h"

#include <random>

namespace sunny {
namespace {

std::mt19937& generator()
{
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

} // namespace

void seedRandom(std::uint32_t seed)
{
    generator().seed(seed);
}

int randomInt(int least, int most)
{
    return std::uniform_int_distribution(least, most)(generator());
}

float randomReal(float least, float limit)
{
    return std::uniform_real_distribution(least, limit)(generator());
}

} // namespace sunny
