/*
 * Keeps one node's actions and timers and moves them on frame by frame. openFrame removes what is
 * over and marks the rest as due; the two advance methods then touch only what is due. Stopping
 * merely marks entries, and they are erased at the next openFrame, so a callback can stop or add
 * entries while the lists are being walked.
 */
#include "platform/action/schedule.h"

#include <algorithm>

namespace sunny {

void Schedule::run(Node& node, const Action& action)
{
    actions.push_back({Stage{node}, Playback(action)});
}

void Schedule::stopActions()
{
    for (RunningAction& action : actions) {
        // The flag halts a chain in the middle of its loop, which cancelling the playback alone
        // would not do.
        action.stage.stopped = true;
        action.playback.cancel();
    }
}

int Schedule::runningActions() const
{
    return static_cast<int>(std::ranges::count_if(actions, [](auto& action) { return !action.playback.isOver(); }));
}

void Schedule::arm(TimerKey key, double delay, double interval, std::function<void()> callback)
{
    // Arming a key again replaces its pending timer.
    cancel(key);
    timers.push_back({key, delay, interval, std::move(callback)});
}

void Schedule::cancel(TimerKey key)
{
    for (Timer& timer : timers)
        timer.over = timer.over || timer.key == key;
}

bool Schedule::isPending(TimerKey key) const
{
    return std::ranges::any_of(timers, [key](const Timer& timer) { return !timer.over && timer.key == key; });
}

void Schedule::stopTimers()
{
    for (Timer& timer : timers)
        timer.over = true;
}

void Schedule::openFrame()
{
    std::erase_if(actions, [](const RunningAction& action) { return action.playback.isOver(); });
    std::erase_if(timers, [](const Timer& timer) { return timer.over; });
    for (RunningAction& action : actions)
        action.due = true;
    for (Timer& timer : timers)
        timer.due = true;
}

void Schedule::advanceActions(double seconds)
{
    for (RunningAction& action : actions) {
        if (action.due)
            action.playback.advanceTo(action.stage, action.elapsed += seconds);
    }
}

void Schedule::advanceTimers(double seconds)
{
    for (Timer& timer : timers) {
        if (!timer.due || timer.over)
            continue;
        timer.remaining -= seconds;
        if (timer.remaining > timeSlack)
            continue;
        timer.over = timer.interval == endless;
        // Lateness is carried over: 0.1 s late on an interval of 1 s leaves 0.9 s. A longer delay
        // is cut to 0, so a timer fires at most once a frame. Both fields are set before the
        // callback, which may arm or cancel this same timer.
        timer.remaining = std::max(0.0, timer.remaining + timer.interval);
        timer.callback();
    }
}

} // namespace sunny
