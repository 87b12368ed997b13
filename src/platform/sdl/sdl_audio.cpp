#include "platform/sdl/sdl_audio.h"

#include "platform/log.h"
#include "platform/sdl/sdl_handle.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace sunny {
namespace {

constexpr int sampleRate = 44100;
constexpr int samplesPerBuffer = 1024; // 23 ms
constexpr int channelCount = 32;
constexpr std::size_t cacheBudget = std::size_t{6} << 20; // bytes of decoded sound
constexpr int loopForEver = -1;

int mixerVolume(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

class MixerDevice final : public AudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(channelCount); }
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    ~MixerDevice() override
    {
        music.reset();
        channels = {};
        decoded.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playEffect(EffectId id, const std::string& path, bool looped) override
    {
        Sound sound = decode(path);
        if (!sound)
            return false;
        const int channel = leastNeededChannel();
        Mix_PlayChannel(channel, sound.get(), looped ? loopForEver : 0);
        channels.at(channel) = {id, looped, std::move(sound)};
        return true;
    }

    void stopEffect(EffectId id) override
    {
        if (const auto* found = std::ranges::find(channels, id, &Channel::id); found != channels.end())
            Mix_HaltChannel(static_cast<int>(found - channels.begin()));
    }

    void stopAllEffects() override { Mix_HaltChannel(-1); }
    void setEffectsPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }
    void setEffectsVolume(float volume) override { Mix_Volume(-1, mixerVolume(volume)); }

    bool playMusic(const std::string& path) override
    {
        music.reset(Mix_LoadMUS(path.c_str()));
        return music && Mix_PlayMusic(music.get(), loopForEver) == 0;
    }

    void stopMusic() override { music.reset(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

private:
    using Sound = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        EffectId id = 0;
        bool looped = false;
        Sound sound; // keeps it alive when the cache lets go
    };

    Sound decode(const std::string& path)
    {
        if (const auto found = decoded.find(path); found != decoded.end())
            return found->second;

        Sound sound(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
        if (!sound || sound->alen == 0)
            return nullptr;
        if (decodedBytes > cacheBudget) {
            decoded.clear();
            decodedBytes = 0;
        }
        decodedBytes += sound->alen;
        return decoded[path] = sound;
    }

    /// An idle channel; failing that the oldest one-off effect's, and only then the oldest loop's.
    int leastNeededChannel() const
    {
        const auto need = [this](int channel) {
            return std::tuple(Mix_Playing(channel) != 0, channels.at(channel).looped, channels.at(channel).id);
        };
        int least = 0;
        for (int channel = 1; channel < channelCount; ++channel) {
            if (need(channel) < need(least))
                least = channel;
        }
        return least;
    }

    std::map<std::string, Sound> decoded;
    std::size_t decodedBytes = 0;
    std::array<Channel, channelCount> channels;
    SdlHandle<Mix_Music, Mix_FreeMusic> music;
};

} // namespace

std::unique_ptr<AudioDevice> createAudioDevice()
{
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, samplesPerBuffer) == 0)
        return std::make_unique<MixerDevice>();

    logDebug("audio", std::string("playing silently: ") + SDL_GetError());
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<AudioDevice>();
}

} // namespace sunny
