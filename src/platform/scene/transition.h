// What is drawn over a change of scene. It hides the old scene by half time, when the new one takes its place.
#pragma once

#include "platform/scene/layer.h"

namespace sunny {

class Transition : public Layer {
public:
    explicit Transition(float duration) : duration(duration) {}

    const float duration;
};

/// The plain fade through black.
std::unique_ptr<Transition> plainFade(float seconds);

} // namespace sunny
