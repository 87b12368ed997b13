/*
 * Makes the steps that take no time, along with plain waiting. The instant ones go through
 * callOnNode, which wraps a function in a Callback of zero duration, so in a chain they run in the
 * same frame as the step before them ends.
 */
#include "platform/action/actions.h"
#include "platform/scene/image_node.h"

namespace sunny {
namespace {

class Callback : public Playing {
public:
    explicit Callback(std::function<void(Node&)> callback) : callback(std::move(callback)) {}

    // The work is done in `begin`, which a Playback calls once, so it can't run twice.
    void begin(Stage& stage) override { callback(stage.node); }

private:
    std::function<void(Node&)> callback;
};

} // namespace

Action callOnNode(std::function<void(Node&)> callback)
{
    return Action::of(0, Callback(std::move(callback)));
}

Action call(std::function<void()> callback)
{
    return callOnNode([callback = std::move(callback)](Node&) { callback(); });
}

Action place(Point position)
{
    return callOnNode([=](Node& node) { node.setPosition(position); });
}

Action show()
{
    return callOnNode([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return callOnNode([](Node& node) { node.setVisible(false); });
}

Action flipX(bool flipped)
{
    // On a node that is not an ImageNode the cast throws std::bad_cast when the step runs, not
    // when it is built.
    return callOnNode([=](Node& node) { dynamic_cast<ImageNode&>(node).setFlippedX(flipped); });
}

Action flipY(bool flipped)
{
    return callOnNode([=](Node& node) { dynamic_cast<ImageNode&>(node).setFlippedY(flipped); });
}

Action removeSelf()
{
    return callOnNode([](Node& node) { node.removeFromParent(); });
}

Action wait(float seconds)
{
    // The base Playing does nothing; the duration alone holds up the chain.
    return Action::of(seconds, Playing{});
}

Action later(float seconds, std::function<void()> callback)
{
    return chain(wait(seconds), call(std::move(callback)));
}

} // namespace sunny
