// Plays animations on numbered tracks and keeps the pose that they add up to.
//
// Every pose starts from the setup pose, and a higher track overrides only what it keys. An animation that has ended
// holds its last frame, beneath those still playing. Any change of animation is cross-faded.
#pragma once

#include "platform/skeleton/pose.h"

#include <deque>
#include <map>

namespace sunny {

class Tracks {
public:
    static constexpr float crossFadeSeconds = 0.15f;

    explicit Tracks(const SkeletonData& data) : shown(data), fadingFrom(data) {}

    /// Plays at once, dropping the track's queue.
    void set(int track, const SkeletonAnimation& animation, bool loop);
    /// Plays when the animation before it has played once.
    void add(int track, const SkeletonAnimation& animation, bool loop);
    void clear(int track);
    void clearAll();

    void advance(float seconds);

    /// Null when the track is empty or its animation has ended.
    const SkeletonAnimation* playing(int track) const;
    bool hasQueued(int track) const;
    const Pose& pose() const { return shown; }

private:
    struct Entry {
        const SkeletonAnimation* animation;
        bool loop;
        double elapsed = 0; // seconds

        bool hasPlayedOnce() const { return elapsed >= animation->duration; }
        bool hasEnded() const { return !loop && hasPlayedOnce(); }
        float playhead() const;
    };
    using Queue = std::deque<Entry>; // never empty; the front one is playing

    void beginCrossFade();
    void updatePose();

    std::map<int, Queue> queues;
    Pose shown;
    Pose fadingFrom;
    float fadeLeft = 0;       // seconds
    bool hasAdvanced = false; // before that nobody has seen a pose to fade from
};

} // namespace sunny
