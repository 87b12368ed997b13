// What the audio player needs of the machine's sound output.
#pragma once

#include <string>

namespace sunny {

/// Names one playing of an effect. 0 names none.
using EffectId = unsigned;

/// This base is the silent device, which takes over when the machine has no other.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// False if the file cannot be decoded.
    virtual bool playEffect(EffectId /*id*/, const std::string& /*path*/, bool /*looped*/) { return true; }
    /// Does nothing for an effect that has ended.
    virtual void stopEffect(EffectId /*id*/) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsPaused(bool /*paused*/) {}
    virtual void setEffectsVolume(float /*volume*/) {}

    /// Streams the file in a loop, in place of the music before. False if it cannot be decoded.
    virtual bool playMusic(const std::string& /*path*/) { return true; }
    virtual void stopMusic() {}
    virtual void setMusicVolume(float /*volume*/) {}
};

} // namespace sunny
