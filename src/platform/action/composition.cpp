/*
 * Builds actions out of other actions: chains and repeats play their steps in turn, groups play
 * their parts at once. The list of steps is shared and constant, while each playing keeps its own
 * progress, so one action can run on several nodes. Time is passed down to a Playback for each
 * step or part, which decides when that one begins and ends.
 */
#include "platform/action/actions.h"

#include <algorithm>
#include <optional>

namespace sunny {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

/// Plays its steps one after another, for a number of rounds. Time left over from one step goes to the next.
class Chain : public Playing {
public:
    Chain(Actions steps, int rounds) : steps(std::move(steps)), roundsLeft(rounds) {}

    void seek(Stage& stage, double seconds) override
    {
        // A step's callback may stop the node, so `stopped` is looked at before each further step.
        while (roundsLeft != 0 && !stage.stopped) {
            const Action& step = (*steps)[index];
            if (!current)
                current.emplace(step);
            if (!current->advanceTo(stage, seconds - stepStart))
                return;
            current.reset();
            // Adding the planned duration, not the time seen, keeps the steps on schedule. After a
            // wait of 0.5 s, a seek to 0.6 s gives the next step 0.1 s. The sum runs on across
            // rounds.
            stepStart += step.duration();
            if (++index < steps->size())
                continue;
            index = 0;
            if (roundsLeft > 0)
                --roundsLeft;
            else if (stepStart == 0)
                return; // an endless round of instant steps gets one turn a frame
        }
    }
    // An endless time is past the end of each finite step, so the steps that are left all begin
    // and finish here.
    void finish(Stage& stage) override { seek(stage, endless); }
    void cancel() override
    {
        if (current)
            current->cancel();
    }

private:
    Actions steps;
    int roundsLeft; // negative: endless
    std::size_t index = 0;
    double stepStart = 0;
    std::optional<Playback> current;
};

class Group : public Playing {
public:
    explicit Group(const Actions& actions) : parts(actions->begin(), actions->end()) {}

    void seek(Stage& stage, double seconds) override
    {
        // Parts that are already over ignore further calls, so shorter ones simply rest until the
        // longest is done.
        for (Playback& part : parts)
            part.advanceTo(stage, seconds);
    }
    void finish(Stage& stage) override { seek(stage, endless); }
    void cancel() override { std::ranges::for_each(parts, &Playback::cancel); }

private:
    std::vector<Playback> parts;
};

Action rounds(int count, std::vector<Action> steps)
{
    // Chain reads its first step without checking, so an empty list must not reach it.
    if (steps.empty() || count == 0)
        return wait(0);
    double seconds = 0;
    for (const Action& step : steps)
        seconds += step.duration();
    return {count < 0 ? endless : seconds * count,
            [count, shared = std::make_shared<const std::vector<Action>>(std::move(steps))] {
                return std::make_unique<Chain>(shared, count);
            }};
}

} // namespace

Action chain(std::vector<Action> steps)
{
    return rounds(1, std::move(steps));
}

Action repeat(int times, Action action)
{
    return rounds(times, {std::move(action)});
}

Action together(std::vector<Action> parts)
{
    double seconds = 0;
    for (const Action& part : parts)
        seconds = std::max(seconds, part.duration());
    return {seconds, [shared = std::make_shared<const std::vector<Action>>(std::move(parts))] {
                return std::make_unique<Group>(shared);
            }};
}

} // namespace sunny
