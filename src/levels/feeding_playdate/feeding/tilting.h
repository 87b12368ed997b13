// The things of a step in which the child tilts the device: the arrow that asks for it, and the jug that pours.
#pragma once

#include "platform/scene/image_node.h"

namespace sunny {

/// Tilts to the left, in g.
inline constexpr float slightTilt = -0.1f;
inline constexpr float firmTilt = -0.2f;
inline constexpr float sharpTilt = -0.5f;

/// Rocks to and fro, hidden until it is asked for.
class TiltArrow : public ImageNode {
public:
    explicit TiltArrow(Point position);

    void appear(float delay) { after(delay, &TiltArrow::reveal); }
    /// Also keeps away an arrow that has yet to appear.
    void dismiss();

private:
    void reveal() { setVisible(true); }
};

class WaterJug : public ImageNode {
public:
    WaterJug();

    void arrive(float delay);
    /// Leans further with every reading to the left, and returns whether the water now runs out.
    bool lean(float tilt);
    /// Stands over what it fills for `seconds`, then leaves and calls `onGone`.
    void holdAt(
        Point position, float tilt, float seconds, std::function<void()> onGone = [] {});
    /// How the water runs out: the jug's six frames, and the stream that shows, ripples and hides again.
    struct Pouring {
        float secondsPerJugFrame;
        int ripples;
        float secondsPerRipple;
    };

    /// Tips the jug over, runs the stream and plays the pouring sound on `sounding`.
    void pour(ImageNode* stream, Node* sounding, const Pouring& pouring);
};

} // namespace sunny
