// Key frames, and the values between them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace sunny {

/// How a value travels from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    std::array<float, 4> handles{}; // x1, y1, x2, y2 of a cubic from (0, 0) to (1, 1)

    /// The share of the way covered after a share of the time.
    float progressAt(float timeShare) const;
};

template <typename Value>
struct Timeline {
    struct Key {
        float time = 0; // seconds
        Value value{};
        Curve curve;
    };

    struct Sample {
        const Value& from;
        const Value& to;
        float progress;
    };

    std::size_t target = 0; // the bone or slot that it drives
    std::vector<Key> keys;  // in order of time

    bool hasBegun(float time) const { return !keys.empty() && time >= keys.front().time; }

    /// The two keys around a time at which the timeline has begun. Past the last key it holds.
    Sample at(float time) const
    {
        const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                           [](float moment, const Key& key) { return moment < key.time; });
        const Key& last = *(next - 1);
        if (next == keys.end())
            return {last.value, last.value, 0};
        return {last.value, next->value, last.curve.progressAt((time - last.time) / (next->time - last.time))};
    }
};

} // namespace sunny
