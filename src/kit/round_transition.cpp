/*
 * Animates the iris over the whole transition: with 1 second, it shrinks from scale 17 to 1 in the
 * first half second and grows back to 17 in the second.
 */
#include "kit/round_transition.h"

#include "platform/action/actions.h"
#include "platform/render/picture_cache.h"
#include "platform/scene/image_node.h"

namespace sunny {

TransitionRoundFade::TransitionRoundFade(float seconds) : Transition(seconds)
{
    constexpr float wideOpen = 17;
    constexpr const char* irisPicture = "FxTransitionRoundFade.png";
    pictures().keep(irisPicture); // it closes and opens between most screens
    ImageNode* iris = addImage(irisPicture, canvasCentre);
    iris->setScale(wideOpen);
    iris->run(chain(scaleTo(1, seconds / 2), scaleTo(wideOpen, seconds / 2)));
}

} // namespace sunny
