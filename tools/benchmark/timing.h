// The stopwatch and the statistics of the benchmarks.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace sunny {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy and rounds the position down: of 1000 samples, a share of 0.99 picks index
// 989. No samples give 0.
inline double percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    return samples.empty() ? 0 : samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

} // namespace sunny
