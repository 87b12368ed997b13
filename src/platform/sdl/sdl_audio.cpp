/*
 * Plays effects and music through SDL_mixer, whose functions are looked up at run time and called
 * through a table. createAudioDevice() opens the library, then SDL's audio, then the output, and
 * falls back to the plain AudioDevice if one of these fails. An effect is decoded into a shared
 * chunk that both the cache and the record of its channel hold, so the chunk lives until both have
 * let go. The records are indexed by the mixer's channel numbers.
 */
#include "platform/sdl/sdl_audio.h"

#include "platform/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>

namespace sunny {
namespace {

/// The mixer's library is opened only when sound is first wanted, so that the game does not wait for it to start.
struct Mixer {
    // Each member takes its type from SDL_mixer's header, so calls through the table are checked
    // like direct ones. decltype does not use the function, so nothing here needs linking to the
    // library.
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_Quit) Quit;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadWAV) LoadWAV;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_LoadMUS) LoadMUS;
    decltype(&::Mix_FreeMusic) FreeMusic;
    decltype(&::Mix_PlayMusic) PlayMusic;
    decltype(&::Mix_VolumeMusic) VolumeMusic;
};

/// Null if the library or one of its functions is missing. It stays loaded until the program ends.
const Mixer* openMixer()
{
    // The lookup runs on the first call only. A failure is remembered too, so later calls do not
    // try again.
    static const std::optional<Mixer> mixer = []() -> std::optional<Mixer> {
        void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        bool complete = true;
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            // One missing name clears this for good, so the table is handed out whole or not at
            // all.
            complete = complete && function;
        };
        Mixer found{};
        find(found.OpenAudio, "Mix_OpenAudio");
        find(found.CloseAudio, "Mix_CloseAudio");
        find(found.Quit, "Mix_Quit");
        find(found.AllocateChannels, "Mix_AllocateChannels");
        find(found.LoadWAV, "Mix_LoadWAV");
        find(found.FreeChunk, "Mix_FreeChunk");
        find(found.PlayChannel, "Mix_PlayChannel");
        find(found.HaltChannel, "Mix_HaltChannel");
        find(found.Playing, "Mix_Playing");
        find(found.Pause, "Mix_Pause");
        find(found.Resume, "Mix_Resume");
        find(found.Volume, "Mix_Volume");
        find(found.LoadMUS, "Mix_LoadMUS");
        find(found.FreeMusic, "Mix_FreeMusic");
        find(found.PlayMusic, "Mix_PlayMusic");
        find(found.VolumeMusic, "Mix_VolumeMusic");
        return complete ? std::optional(found) : std::nullopt;
    }();
    return mixer ? &*mixer : nullptr;
}

constexpr int sampleRate = 44100;
constexpr int samplesPerBuffer = 1024; // 23 ms
constexpr int channelCount = 32;
constexpr std::size_t cacheBudget = std::size_t{6} << 20; // bytes of decoded sound
constexpr int loopForEver = -1;

int mixerVolume(float volume)
{
    // Clamped first, then cut to a whole number: 0.5 gives 64 of the mixer's 128, and 1.7 gives
    // 128.
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

class MixerDevice final : public AudioDevice {
public:
    explicit MixerDevice(const Mixer& mix) : mix(mix), music(nullptr, mix.FreeMusic)
    {
        mix.AllocateChannels(channelCount);
    }
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    ~MixerDevice() override
    {
        // Music and chunks are freed while the mixer is still open. Left to the members' own
        // destructors, they would go after CloseAudio().
        music.reset();
        channels = {};
        decoded.clear();
        mix.CloseAudio();
        mix.Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playEffect(EffectId id, const std::string& path, bool looped) override
    {
        Sound sound = decode(path);
        if (!sound)
            return false;
        const int channel = leastNeededChannel();
        mix.PlayChannel(channel, sound.get(), looped ? loopForEver : 0);
        // The channel already plays the new sound when this assignment lets go of the old chunk.
        // The other way round, a chunk could be freed while it is being played.
        channels.at(channel) = {id, looped, std::move(sound)};
        return true;
    }

    void stopEffect(EffectId id) override
    {
        // A record outlasts its sound, so stopping an effect that has ended merely halts an idle
        // channel. If the channel has since gone to another effect, the id is not found and the
        // newer sound plays on.
        if (const auto* found = std::ranges::find(channels, id, &Channel::id); found != channels.end())
            mix.HaltChannel(static_cast<int>(found - channels.begin()));
    }

    // To the mixer, channel -1 means all channels.
    void stopAllEffects() override { mix.HaltChannel(-1); }
    void setEffectsPaused(bool paused) override { paused ? mix.Pause(-1) : mix.Resume(-1); }
    void setEffectsVolume(float volume) override { mix.Volume(-1, mixerVolume(volume)); }

    bool playMusic(const std::string& path) override
    {
        // The new piece is loaded before reset() frees the old one. Freeing music also stops it,
        // so the old piece falls silent even if the new file cannot be loaded.
        music.reset(mix.LoadMUS(path.c_str()));
        return music && mix.PlayMusic(music.get(), loopForEver) == 0;
    }

    void stopMusic() override { music.reset(); }
    void setMusicVolume(float volume) override { mix.VolumeMusic(mixerVolume(volume)); }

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

        Sound sound(mix.LoadWAV(path.c_str()), mix.FreeChunk);
        if (!sound || sound->alen == 0)
            return nullptr;
        // Checked before the new sound is counted, so the cache may overshoot: with 5 MiB held, a
        // sound of 2 MiB is still added, and the next new one empties the cache. Chunks in channel
        // records survive that.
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
        // Tuples compare from the left, and false comes before true. With all channels busy, a
        // one-off with id 12 is given up before a loop with id 3; among equals the lowest id goes,
        // which is the oldest as long as ids rise.
        const auto need = [this](int channel) {
            return std::tuple(mix.Playing(channel) != 0, channels.at(channel).looped, channels.at(channel).id);
        };
        int least = 0;
        for (int channel = 1; channel < channelCount; ++channel) {
            if (need(channel) < need(least))
                least = channel;
        }
        return least;
    }

    const Mixer& mix;
    std::map<std::string, Sound> decoded;
    std::size_t decodedBytes = 0;
    std::array<Channel, channelCount> channels;
    std::unique_ptr<Mix_Music, decltype(Mixer::FreeMusic)> music;
};

} // namespace

std::unique_ptr<AudioDevice> createAudioDevice()
{
    const Mixer* mix = openMixer();
    if (!mix) {
        logDebug("audio", "playing silently: the mixer's library cannot be opened");
        return std::make_unique<AudioDevice>();
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && mix->OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, samplesPerBuffer) == 0)
        return std::make_unique<MixerDevice>(*mix);

    logDebug("audio", std::string("playing silently: ") + SDL_GetError());
    // SDL counts the starts of a subsystem, so this one is undone only if it succeeded. On success
    // the device's destructor does it.
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<AudioDevice>();
}

} // namespace sunny
