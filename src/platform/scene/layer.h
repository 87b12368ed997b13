// A canvas-sized sheet of nodes, placed by its corner and scaled about its anchor. Layers are what hears input.
#pragma once

#include "platform/scene/node.h"

namespace sunny {

class Layer : public Node {
public:
    Layer()
    {
        placedByCorner = true;
        setSize(canvasSize);
    }

    void listenForTouches() { hearsTouches = true; }
    void listenForKeys() { hearsKeys = true; }
    /// The accelerometer is on while any layer on stage asks for it.
    void setAccelerometerEnabled(bool enabled) { hearsTilt = enabled; }

protected:
    // One finger at a time, in the layer's own coordinates. A cancelled touch arrives as an ended one.
    virtual void onTouchesBegan(Point /*touch*/) {}
    virtual void onTouchesMoved(Point /*touch*/) {}
    virtual void onTouchesEnded(Point /*touch*/) {}
    /// The back key, the only key that reaches the game.
    virtual void onKeyReleased() {}
    /// The device's sideways tilt in g, negative to the left.
    virtual void onAcceleration(float /*x*/) {}

    enum class Claim {
        Pass,    ///< hear nothing of this touch
        Share,   ///< hear it, as may the layers behind
        Swallow, ///< hear it, and keep it from the layers behind
    };
    virtual Claim claim(Point /*touch*/) const { return hearsTouches ? Claim::Share : Claim::Pass; }

private:
    friend class InputDispatcher;

    bool hearsTouches = false;
    bool hearsKeys = false;
    bool hearsTilt = false;
    bool followsFinger = false;
};

/// The root of a screen's nodes.
class Scene final : public Layer {};

template <class Screen>
std::unique_ptr<Scene> createScene()
{
    auto scene = std::make_unique<Scene>();
    scene->add<Screen>();
    return scene;
}

} // namespace sunny
