/*
 * Keeps a queue of animations for each track and rebuilds one pose from the front entries. A
 * change copies the shown pose as the fade's start, alters the queues and then recomputes; the
 * copy has to come before `updatePose`, which overwrites `shown`.
 */
#include "platform/skeleton/tracks.h"

#include <cmath>

namespace sunny {

float Tracks::Entry::playhead() const
{
    // A loop of no length would make `fmod` divide by zero and give NaN.
    const bool wraps = loop && animation->duration > 0;
    return static_cast<float>(wraps ? std::fmod(elapsed, animation->duration) : elapsed);
}

void Tracks::set(int track, const SkeletonAnimation& animation, bool loop)
{
    beginCrossFade();
    queues[track] = {Entry{&animation, loop}};
    updatePose();
}

void Tracks::add(int track, const SkeletonAnimation& animation, bool loop)
{
    if (playing(track) || hasQueued(track))
        queues[track].push_back({&animation, loop});
    else
        set(track, animation, loop);
}

void Tracks::clear(int track)
{
    beginCrossFade();
    queues.erase(track);
    updatePose();
}

void Tracks::clearAll()
{
    beginCrossFade();
    queues.clear();
    updatePose();
}

void Tracks::advance(float seconds)
{
    hasAdvanced = true;
    fadeLeft = std::max(0.0f, fadeLeft - seconds);

    for (auto& [track, queue] : queues) {
        const bool hadEnded = queue.front().hasEnded();
        queue.front().elapsed += seconds;
        // Fades only on the step in which the animation ends, not on each later one.
        if (queue.front().hasEnded() && !hadEnded)
            beginCrossFade();

        // One long step may finish several short entries. For a 1 s loop at 5.3 s after a 0.1 s
        // step, the surplus is min(4.3, 0.1) = 0.1 s.
        while (queue.size() > 1 && queue.front().hasPlayedOnce()) {
            // A loop may be many rounds past its first; only this frame's time carries over.
            const double surplus = std::min<double>(queue.front().elapsed - queue.front().animation->duration, seconds);
            queue.pop_front();
            queue.front().elapsed = surplus;
            beginCrossFade();
        }
    }
    updatePose();
}

const SkeletonAnimation* Tracks::playing(int track) const
{
    const auto found = queues.find(track);
    return found == queues.end() || found->second.front().hasEnded() ? nullptr : found->second.front().animation;
}

bool Tracks::hasQueued(int track) const
{
    const auto found = queues.find(track);
    return found != queues.end() && found->second.size() > 1;
}

void Tracks::beginCrossFade()
{
    // `shown` includes any unfinished blend, so a change in mid-fade goes on from there.
    fadingFrom = shown;
    fadeLeft = hasAdvanced ? crossFadeSeconds : 0;
}

void Tracks::updatePose()
{
    shown.resetToSetup();
    // Ended animations go first, so one still playing overrides them even from a lower track.
    for (const bool ended : {true, false}) {
        for (const auto& [track, queue] : queues) {
            if (queue.front().hasEnded() == ended)
                shown.apply(*queue.front().animation, queue.front().playhead());
        }
    }
    if (fadeLeft > 0)
        shown.blendTowards(fadingFrom, fadeLeft / crossFadeSeconds);
    shown.settle();
}

} // namespace sunny
