// What one node has under way: its actions and its timers. Any of their callbacks may add or stop any of them.
#pragma once

#include "platform/action/action.h"

#include <array>
#include <cstring>
#include <list>

namespace sunny {

/// Identifies a timer by the member function that it calls.
class TimerKey {
public:
    template <class Owner>
    explicit TimerKey(void (Owner::*method)())
    {
        static_assert(sizeof method <= sizeof bytes);
        std::memcpy(bytes.data(), &method, sizeof method);
    }

    bool operator==(const TimerKey&) const = default;

private:
    std::array<unsigned char, 16> bytes{};
};

class Schedule {
public:
    void run(Node& node, const Action& action);
    void stopActions();
    int runningActions() const;

    /// An `interval` of `endless` fires once.
    void arm(TimerKey key, double delay, double interval, std::function<void()> callback);
    void cancel(TimerKey key);
    bool isPending(TimerKey key) const;
    void stopTimers();

    /// Opens a frame: sweeps out what is over. Whatever is added after this waits for the next frame.
    void openFrame();
    void advanceActions(double seconds);
    void advanceTimers(double seconds);

private:
    struct RunningAction {
        Stage stage;
        Playback playback;
        double elapsed = 0;
        bool due = false;
    };
    struct Timer {
        TimerKey key;
        double remaining;
        double interval;
        std::function<void()> callback;
        bool due = false;
        bool over = false;
    };

    // Lists, because entries are added while they are being walked.
    std::list<RunningAction> actions;
    std::list<Timer> timers;
};

} // namespace sunny
