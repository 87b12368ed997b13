// Taking a tool or a thing in the bathroom and the laundry: it is heard, and it goes back home if it is let go.
#pragma once

#include "levels/common/drag.h"
#include "platform/audio/audio_player.h"

namespace sunny {

inline constexpr std::string_view pickUpSound = "toolPickup.mp3";

inline void pickUp(Drag& drag, ImageNode* thing, Point home)
{
    playEffect(pickUpSound);
    drag.pickUp(thing, home);
}

} // namespace sunny
