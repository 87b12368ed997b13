/*
 * Runs the real SDL mixer with its output thrown away and measures the peak of each mixed buffer.
 * Test sounds hold one constant level, so peaks simply add up: loops of 1000 and 4000 give 5000.
 * The mixer's thread calls measure, which shares its numbers with the test under a mutex, and
 * level and isHeard wait for further buffers before they judge. Start the mixer before asking for
 * a level, because nothing else makes buffers come.
 */
#include "platform/platform_fixture.h"
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <span>

namespace sunny {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A sound file that holds one level for a tenth of a second, or for as many samples as given.
std::string steadySound(std::int16_t level, std::uint32_t samples = 4410)
{
    // Copies a number as it lies in memory, so the argument's type sets the field's width: the
    // header's 16-bit fields need 16-bit values.
    const auto bytes = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
    const std::uint16_t one = 1;
    // The first size counts what follows it: 36 bytes of header and 2 for each sample. The byte
    // rate is 44100 × 2 = 88200.
    std::string file = "RIFF" + bytes(36 + 2 * samples) + "WAVEfmt " + bytes(16) + bytes(one) + bytes(one) +
                       bytes(44100) + bytes(88200) + bytes(std::uint16_t{2}) + bytes(std::uint16_t{16}) + "data" +
                       bytes(2 * samples);
    for (std::uint32_t i = 0; i < samples; ++i)
        file += bytes(level);
    return file;
}

/// The real mixer, playing into nothing many times faster than life, with a meter on its output.
struct Sound : PlatformFixture {
    // The hook holds a pointer to this object, so it must go before the mutex and the numbers do.
    ~Sound() override { Mix_SetPostMix(nullptr, nullptr); }

    /// With `whileSilent`, the game starts with no sound, runs it, and only then opens the mixer.
    void startMixer(const std::string& assetFolder = {}, const std::function<void()>& whileSilent = {})
    {
        // SDL reads these when it opens the audio device, so they must be set before the device is
        // created.
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
        if (whileSilent) {
            // The mixer stamps a pause with SDL's clock, and takes one stamped 0, in SDL's first millisecond, for none.
            SDL_InitSubSystem(SDL_INIT_TIMER);
            SDL_Delay(2);
            start({.assetFolder = assetFolder});
            whileSilent();
            audio().useDevice(createAudioDevice());
        } else {
            start({.assetFolder = assetFolder, .audio = createAudioDevice()});
        }
        // A failed ASSERT leaves only this function, which is why tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Mix_QuerySpec(nullptr, nullptr, nullptr)) << "the mixer did not open";
        Mix_SetPostMix(
            [](void* self, Uint8* output, int bytes) {
                static_cast<Sound*>(self)->measure({reinterpret_cast<std::int16_t*>(output), bytes / 2U});
            },
            this);
    }

    // Called on the mixer's thread for each buffer, hence the lock.
    void measure(std::span<const std::int16_t> samples)
    {
        const std::scoped_lock lock(mutex);
        lastPeak = 0;
        // Samples are widened to int, so that the absolute value of -32768 still fits.
        for (const int sample : samples)
            lastPeak = std::max(lastPeak, std::abs(sample));
        loudest = std::max(loudest, lastPeak);
        ++buffers;
        mixed.notify_all();
    }

    /// The loudness after that many more buffers, of which the first may have been mixed already.
    int level(int buffersLater = 2)
    {
        std::unique_lock lock(mutex);
        // The target is fixed while the lock is held. Waiting for two buffers makes sure that at
        // least one was mixed wholly after the call.
        mixed.wait(lock, [this, due = buffers + buffersLater] { return buffers >= due; });
        return lastPeak;
    }

    /// Whether `play` brings a fiftieth of full loudness within its first ten seconds.
    bool isHeard(const std::function<void()>& play)
    {
        // Lets a buffer that may still hold the previous sound go by before the peak is reset.
        level();
        std::unique_lock lock(mutex);
        loudest = 0;
        // The lock is given up while play runs: the mixer's thread may hold SDL's audio lock and
        // wait for this mutex, while play waits for SDL's, and neither would go on.
        lock.unlock();
        play();
        lock.lock();
        const auto isLoud = [this] { return loudest > 32767 / 50; };
        mixed.wait(lock, [&, due = buffers + 430] { return isLoud() || buffers >= due; });
        return isLoud();
    }

    std::mutex mutex;
    std::condition_variable mixed;
    int buffers = 0;
    int lastPeak = 0;
    int loudest = 0;
};

TEST_F(Sound, EffectsOverlapLoopPauseAndStopByTheirIds)
{
    writeAsset("low.wav", steadySound(1000));
    writeAsset("high.wav", steadySound(4000));
    ASSERT_NO_FATAL_FAILURE(startMixer());

    const EffectId stale = playEffect("high.wav");
    EXPECT_EQ(level(10), 0) << "a plain effect ends";
    const EffectId low = loopEffect("low.wav");
    loopEffect("high.wav");
    // The first effect is over, so its id must stop nothing, and neither must 0: both loops go on,
    // 1000 + 4000.
    stopEffect(stale);
    stopEffect(0);
    EXPECT_EQ(level(10), 5000);

    audio().pauseAllEffects();
    EXPECT_EQ(level(), 0);
    audio().resumeAllEffects();
    stopEffect(low);
    EXPECT_EQ(level(), 4000);

    stopAllEffects();
    // Nothing is playing when the volume changes, so 1000 × 0.5 = 500 shows that the next loop
    // takes it up.
    audio().setEffectsVolume(0.5f);
    loopEffect("low.wav");
    EXPECT_EQ(level(), 500) << "the volume holds for later effects";
}

TEST_F(Sound, AFloodOfEffectsNeverCutsALoop)
{
    writeAsset("water.wav", steadySound(1000));
    writeAsset("hush.wav", steadySound(0, 441000));
    ASSERT_NO_FATAL_FAILURE(startMixer());

    loopEffect("water.wav");
    // A hundred silent effects of ten seconds each use up room in the mixer. The loop begun before
    // them and the one begun after must both be heard.
    for (int i = 0; i < 100; ++i)
        playEffect("hush.wav");
    loopEffect("water.wav");
    EXPECT_EQ(level(), 2000);
}

TEST_F(Sound, MusicLoopsAtItsOwnVolumeAndGivesWayToTheNext)
{
    writeAsset("title.wav", steadySound(1000));
    writeAsset("map.wav", steadySound(4000));
    ASSERT_NO_FATAL_FAILURE(startMixer());

    audio().playMusic("title.wav");
    // Neither the volume of effects nor stopping them may touch the music. Still hearing it after
    // 20 buffers shows that the short file loops.
    audio().setEffectsVolume(0);
    stopAllEffects();
    EXPECT_EQ(level(20), 1000);
    audio().setMusicVolume(0.5f);
    audio().playMusic("map.wav");
    // 4000 × 0.5 = 2000; the first tune would add 500 if it were still playing.
    EXPECT_EQ(level(), 2000);
    audio().stopMusic();
    EXPECT_EQ(level(), 0);
}

TEST_F(Sound, AMixerOpenedLateTakesUpTheMusicTheLoopsTheVolumesAndThePause)
{
    writeAsset("title.wav", steadySound(1000));
    writeAsset("water.wav", steadySound(4000));
    writeAsset("tap.wav", steadySound(8000, 441000));
    ASSERT_NO_FATAL_FAILURE(startMixer({}, [] {
        audio().setMusicVolume(0.5f);
        audio().playMusic("title.wav");
        audio().setEffectsVolume(0.25f);
        loopEffect("water.wav");
        playEffect("tap.wav"); // over before the mixer opens
        audio().pauseAllEffects();
    }));

    // Only the music is heard, 1000 × 0.5. After the resume the loop adds 4000 × 0.25 = 1000, and
    // the tap would have added another 2000.
    EXPECT_EQ(level(20), 500) << "the loop waits, paused";
    audio().resumeAllEffects();
    EXPECT_EQ(level(), 1500);
}

TEST_F(Sound, ABadFileIsReportedOnce)
{
    writeAsset("noise.mp3", "this is no sound");
    writeAsset("empty.mp3", "");
    ASSERT_NO_FATAL_FAILURE(startMixer());

    // The second attempt must fail just as the first did, but add no report: three files, three
    // problems, in the order first tried.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(playEffect("noise.mp3"), 0U);
        EXPECT_EQ(loopEffect("absent.mp3"), 0U);
        audio().playMusic("empty.mp3");
    }
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("noise.mp3"), HasSubstr("absent.mp3"), HasSubstr("empty.mp3")));
}

TEST_F(Sound, WithNoDeviceTheGamePlaysSilently)
{
    writeAsset("low.wav", steadySound(1000));
    // SDL knows no driver by this name, so no device opens. The effect must still get an id other
    // than 0.
    SDL_setenv("SDL_AUDIODRIVER", "no such driver", 1);
    start({.audio = createAudioDevice()});
    EXPECT_NE(playEffect("low.wav"), 0U);
}

TEST_F(Sound, EveryShippedSoundDecodesAndIsHeard)
{
    ASSERT_NO_FATAL_FAILURE(startMixer(ASSET_DIR));
    int tried = 0;
    for (const auto& asset : assets().all()) {
        const std::string& name = asset.first;
        if (!name.ends_with(".mp3"))
            continue;
        EXPECT_TRUE(isHeard([&] { playEffect(name); })) << name;
        // Stops the sound at once, so that its tail cannot pass for the next file.
        stopAllEffects();
        // Files in a music folder must be heard both as an effect and as music.
        if (asset.second.find("/music/") != std::string::npos) {
            EXPECT_TRUE(isHeard([&] { audio().playMusic(name); })) << name;
            audio().stopMusic();
        }
        ++tried;
    }
    // With no sounds found, the loop would check nothing and the test would pass.
    EXPECT_GT(tried, 0);
}

} // namespace
} // namespace sunny
