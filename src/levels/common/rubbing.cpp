#include "levels/common/rubbing.h"

#include "platform/audio/audio_player.h"

namespace sunny {

bool rubAway(Node* target, int step)
{
    target->setOpacity(target->opacity() - step);
    return target->opacity() == 0;
}

bool rubOn(Node* target, int step)
{
    target->setOpacity(target->opacity() + step);
    return target->opacity() == 255;
}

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
