/*
 * Maps a share of the time between two keys to a share of the way, solving Bezier curves by
 * bisection.
 */
#include "platform/skeleton/timeline.h"

namespace sunny {
namespace {

float cubic(float firstHandle, float secondHandle, float t)
{
    const float rest = 1 - t;
    return 3 * rest * t * (rest * firstHandle + t * secondHandle) + t * t * t;
}

} // namespace

float Curve::progressAt(float timeShare) const
{
    if (kind == Kind::Stepped)
        return 0;
    if (kind == Kind::Linear)
        return timeShare;

    // With both x handles within 0 to 1, x never falls as the parameter grows, so sixteen halvings
    // pin it to 1/65536.
    constexpr int halvings = 16;
    float low = 0;
    float high = 1;
    for (int i = 0; i < halvings; ++i) {
        const float middle = (low + high) / 2;
        (cubic(handles[0], handles[2], middle) <= timeShare ? low : high) = middle;
    }
    return cubic(handles[1], handles[3], low);
}

} // namespace sunny
