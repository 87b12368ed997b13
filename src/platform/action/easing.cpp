#include "platform/action/actions.h"

namespace sunny {
namespace {

/// Maps the share of the time to the share of the way.
using Curve = std::function<double(double)>;

class Eased : public Playing {
public:
    Eased(const Action& action, Curve curve)
        : inner(action.play()), duration(action.duration()), curve(std::move(curve))
    {
    }

    void begin(Stage& stage) override { inner->begin(stage); }
    void seek(Stage& stage, double seconds) override { inner->seek(stage, curve(seconds / duration) * duration); }
    void finish(Stage& stage) override { inner->finish(stage); }
    void cancel() override { inner->cancel(); }

private:
    std::unique_ptr<Playing> inner;
    double duration;
    Curve curve;
};

Action eased(Action action, Curve curve)
{
    const double seconds = action.duration();
    return {seconds,
            [action = std::move(action), curve = std::move(curve)] { return std::make_unique<Eased>(action, curve); }};
}

/// The same curve at the other end.
Curve mirrored(Curve curve)
{
    return [curve = std::move(curve)](double t) { return 1 - curve(1 - t); };
}

/// The curve into the middle and its mirror image out of it.
Curve bothEnds(Curve curve)
{
    return [curve = std::move(curve)](double t) { return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; };
}

constexpr double tenthOvershoot = 1.7016; // backs up by a tenth of the way

Curve windUp(double overshoot)
{
    return [overshoot](double t) { return t * t * (t + overshoot * (t - 1)); };
}

Curve spring(double period)
{
    return [period](double t) { return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / period); };
}

/// A dropped ball that bounces three times, each time for half as long.
double dropAndBounce(double t)
{
    double time = t * 2.75; // in units of the first fall
    if (time < 1)
        return time * time;
    time -= 1;
    double flight = 1;
    for (; time > flight && flight > 0.25; flight /= 2)
        time -= flight;
    return 1 - time * (flight - time);
}

Curve power(double exponent)
{
    return [exponent](double t) { return std::pow(std::fmax(t, 0), exponent); };
}

} // namespace

Action backIn(Action action)
{
    return eased(std::move(action), windUp(tenthOvershoot));
}

Action backOut(Action action)
{
    return eased(std::move(action), mirrored(windUp(tenthOvershoot)));
}

Action backInOut(Action action)
{
    return eased(std::move(action), bothEnds(windUp(tenthOvershoot * 1.525)));
}

Action elasticIn(Action action, float period)
{
    return eased(std::move(action), mirrored(spring(period)));
}

Action elasticOut(Action action, float period)
{
    return eased(std::move(action), spring(period));
}

Action bounceInOut(Action action)
{
    return eased(std::move(action), bothEnds(mirrored(dropAndBounce)));
}

Action easeOut(Action action, float rate)
{
    return eased(std::move(action), power(1 / rate));
}

Action easeInOut(Action action, float rate)
{
    return eased(std::move(action), bothEnds(power(rate)));
}

} // namespace sunny
