// The round iris that closes on the old screen and opens on the new one.
#pragma once

#include "platform/scene/transition.h"

namespace sunny {

class TransitionRoundFade : public Transition {
public:
    explicit TransitionRoundFade(float seconds);
};

inline std::unique_ptr<Transition> roundFade(float seconds = 1)
{
    return std::make_unique<TransitionRoundFade>(seconds);
}

} // namespace sunny
