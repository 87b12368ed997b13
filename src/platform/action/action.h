// The machinery under actions. Screens build them with the functions of actions.h; only a new kind needs this.
#pragma once

#include <functional>
#include <limits>
#include <memory>

namespace sunny {

class Node;

/// The duration of what never ends.
inline constexpr double endless = std::numeric_limits<double>::infinity();
/// Sixtieths of a second never add up to a float duration exactly; this close counts as there.
inline constexpr double timeSlack = 1e-4;

/// What an action is being played on.
struct Stage {
    Node& node;
    /// Set when the node's actions are stopped, which a step's own callback may do: no further step may begin.
    bool stopped = false;
};

/// One playing of an action: `begin`, any number of `seek`s, and then `finish` or `cancel`.
class Playing {
public:
    virtual ~Playing() = default;

    virtual void begin(Stage&) {}
    /// An easing may ask for a time before the start or after the end.
    virtual void seek(Stage&, double /*seconds*/) {}
    virtual void finish(Stage&) {}
    virtual void cancel() {}
};

/// A recipe for changing a node over time. It is a value: copy it, keep it, run it on many nodes.
class Action {
public:
    using Maker = std::function<std::unique_ptr<Playing>()>;

    Action(double seconds, Maker maker) : seconds(seconds), maker(std::make_shared<Maker>(std::move(maker))) {}

    /// An action whose every playing is a fresh copy of `prototype`.
    template <class Kind>
    static Action of(double seconds, Kind prototype)
    {
        return {seconds, [prototype = std::move(prototype)] { return std::make_unique<Kind>(prototype); }};
    }

    double duration() const { return seconds; }
    std::unique_ptr<Playing> play() const { return (*maker)(); }

private:
    double seconds;
    std::shared_ptr<const Maker> maker;
};

/// An action in progress: begins it when first advanced and finishes it, once, when its time is up.
class Playback {
public:
    explicit Playback(const Action& action) : playing(action.play()), duration(action.duration()) {}

    /// Returns whether the action is over.
    bool advanceTo(Stage& stage, double seconds);
    void cancel();
    bool isOver() const { return state == State::Over; }

private:
    enum class State { Waiting, Playing, Over };

    std::unique_ptr<Playing> playing;
    double duration;
    State state = State::Waiting;
};

} // namespace sunny
