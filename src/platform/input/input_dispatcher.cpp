/*
 * Each event collects the running scene's layers afresh, front to back, and passes through a gate
 * before it reaches them. A touch is offered to the layers when it begins, and those that claim it
 * are marked with followsFinger; moves and the end go to marked layers alone. Back key and tilt go
 * to the layers that ask for them.
 */
#include "platform/input/input_dispatcher.h"

#include "platform/scene/scene_runner.h"

#include <algorithm>
#include <utility>

namespace sunny {

bool InputDispatcher::isAccelerometerOn() const
{
    return std::ranges::any_of(layers(), &Layer::hearsTilt);
}

void InputDispatcher::touchBegan(std::int64_t finger, Point position)
{
    // The earlier touch ends where it was last seen, since `position` belongs to the new finger.
    if (activeFinger)
        touchEnded(*activeFinger, lastPosition);
    activeFinger = finger;
    lastPosition = position;
    if (!isOpen())
        return;
    for (Layer* layer : layers()) {
        const Point touch = layer->fromCanvas(position);
        // A handler run earlier in this loop may have removed a layer that is still in the list.
        const Layer::Claim claim = layer->isRemoved() ? Layer::Claim::Pass : layer->claim(touch);
        if (claim == Layer::Claim::Pass)
            continue;
        layer->followsFinger = true;
        layer->onTouchesBegan(touch);
        if (claim == Layer::Claim::Swallow)
            return;
    }
}

void InputDispatcher::touchMoved(std::int64_t finger, Point position)
{
    // Also drops moves that come while no finger is active, as an empty optional equals no id.
    if (activeFinger != finger)
        return;
    lastPosition = position;
    if (!isOpen())
        return;
    for (Layer* layer : layers()) {
        if (layer->followsFinger && !layer->isRemoved())
            layer->onTouchesMoved(layer->fromCanvas(position));
    }
}

void InputDispatcher::touchEnded(std::int64_t finger, Point position)
{
    if (activeFinger != finger)
        return;
    activeFinger.reset();
    // Read once before the handlers run, so one that disables input or changes the scene does not
    // keep the end from the layers after it.
    const bool listening = isListening();
    for (Layer* layer : layers()) {
        // The mark is cleared even when the end is not delivered, or the layer would follow the
        // next touch unasked.
        if (std::exchange(layer->followsFinger, false) && listening && !layer->isRemoved())
            layer->onTouchesEnded(layer->fromCanvas(position));
    }
}

void InputDispatcher::backKey()
{
    if (!isOpen())
        return;
    for (Layer* layer : layers()) {
        if (layer->hearsKeys && !layer->isRemoved())
            layer->onKeyReleased();
    }
}

void InputDispatcher::tilt(float x)
{
    if (!isOpen())
        return;
    for (Layer* layer : layers()) {
        if (layer->hearsTilt && !layer->isRemoved())
            layer->onAcceleration(x);
    }
}

bool InputDispatcher::isListening() const
{
    return enabled && !scenes().isChanging();
}

bool InputDispatcher::isOpen() const
{
    return isListening() && !scenes().isPaused();
}

std::vector<Layer*> InputDispatcher::layers()
{
    std::vector<Layer*> found;
    if (Scene* scene = scenes().runningScene()) {
        for (Node* node : scene->flatten()) {
            if (auto* layer = dynamic_cast<Layer*>(node))
                found.push_back(layer);
        }
    }
    // The front layer must come first, so that it can swallow a touch before those behind see it.
    std::ranges::reverse(found);
    return found;
}

} // namespace sunny
