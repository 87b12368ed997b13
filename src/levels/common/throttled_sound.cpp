/*
 * Uses its own timer as the gate: while endWindow is pending, play refuses, and when it fires the
 * effect is cut or left to ring out.
 */
#include "levels/common/throttled_sound.h"

#include "platform/audio/audio_player.h"

namespace sunny {

bool ThrottledSound::play(std::string_view effect, float window)
{
    if (isPending(&ThrottledSound::endWindow))
        return false;
    playing = playEffect(effect);
    after(window, &ThrottledSound::endWindow);
    return true;
}

void ThrottledSound::silence()
{
    stopEffect(playing);
}

void ThrottledSound::reset()
{
    silence();
    stopTimers();
}

void ThrottledSound::endWindow()
{
    if (ending == AtWindowEnd::Cut)
        silence();
}

} // namespace sunny
