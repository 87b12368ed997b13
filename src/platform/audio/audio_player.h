// Sound effects, which overlap, and one loop of background music. Volumes run from 0 to 1.
#pragma once

#include "platform/audio/audio_device.h"

#include <memory>
#include <string_view>
#include <vector>

namespace sunny {

class AudioPlayer {
public:
    struct Loop {
        EffectId id;
        std::string name;
        int owner;
    };

    explicit AudioPlayer(std::unique_ptr<AudioDevice> device) : device(std::move(device)) {}

    /// Goes on with `newDevice`, which takes up the volumes, the music, the loops and the pause as they stand.
    void useDevice(std::unique_ptr<AudioDevice> newDevice);

    EffectId playEffect(std::string_view name, bool looped = false);
    /// Does nothing for 0 or for an effect that has ended.
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects() { device->setEffectsPaused(effectsPaused = true); }
    void resumeAllEffects() { device->setEffectsPaused(effectsPaused = false); }
    float effectsVolume() const { return effectsLevel; }
    void setEffectsVolume(float volume) { device->setEffectsVolume(effectsLevel = volume); }

    void playMusic(std::string_view name);
    void stopMusic()
    {
        device->stopMusic();
        musicPath.clear();
    }
    float musicVolume() const { return musicLevel; }
    void setMusicVolume(float volume) { device->setMusicVolume(musicLevel = volume); }

    /// The effects that are looping now.
    const std::vector<Loop>& loops() const { return looping; }
    /// The scene runner says whose code is running, so that no loop outlives the scene that started it.
    void setLoopOwner(int scene) { loopOwner = scene; }
    int codeOwner() const { return loopOwner; }
    void stopLoopsOf(int scene);

private:
    std::unique_ptr<AudioDevice> device;
    std::vector<Loop> looping;
    std::string musicPath; // of the music playing
    EffectId lastId = 0;
    int loopOwner = 0;
    float effectsLevel = 1;
    float musicLevel = 1;
    bool effectsPaused = false;
};

AudioPlayer& audio();

inline EffectId playEffect(std::string_view name)
{
    return audio().playEffect(name);
}

inline EffectId loopEffect(std::string_view name)
{
    return audio().playEffect(name, true);
}

inline void stopEffect(EffectId id)
{
    audio().stopEffect(id);
}

inline void stopAllEffects()
{
    audio().stopAllEffects();
}

} // namespace sunny
