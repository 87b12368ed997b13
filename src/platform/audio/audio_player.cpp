/*
 * Finds a sound by asset name, hands it to the current device and keeps a record of what should be
 * sounding. That record (loops, music path, levels and pause) lets useDevice bring a fresh device
 * to the same state. Ids come from one rising counter.
 */
#include "platform/audio/audio_player.h"

#include "platform/log.h"
#include "platform/storage/assets.h"

namespace sunny {

EffectId AudioPlayer::playEffect(std::string_view name, bool looped)
{
    logDebug("sound", name);
    const auto path = assets().find(name);
    if (!path)
        return 0;
    if (!device->playEffect(++lastId, *path, looped)) {
        reportBadAsset(name, "not a readable sound");
        return 0;
    }
    // Only loops are recorded; a one-shot effect ends by itself and is not carried to a new
    // device.
    if (looped)
        looping.push_back({lastId, std::string(name), loopOwner});
    return lastId;
}

void AudioPlayer::stopEffect(EffectId id)
{
    if (id == 0)
        return;
    device->stopEffect(id);
    std::erase_if(looping, [id](const Loop& loop) { return loop.id == id; });
}

void AudioPlayer::stopAllEffects()
{
    device->stopAllEffects();
    looping.clear();
}

void AudioPlayer::stopLoopsOf(int scene)
{
    // Walks a copy, because stopEffect erases from `looping`.
    for (const Loop& loop : std::vector(looping)) {
        if (loop.owner == scene)
            stopEffect(loop.id);
    }
}

void AudioPlayer::playMusic(std::string_view name)
{
    logDebug("music", name);
    musicPath.clear();
    if (const auto path = assets().find(name); path && !device->playMusic(*path))
        reportBadAsset(name, "not a readable sound");
    else if (path)
        musicPath = *path;
}

void AudioPlayer::useDevice(std::unique_ptr<AudioDevice> newDevice)
{
    device = std::move(newDevice);
    device->setEffectsVolume(effectsLevel);
    device->setMusicVolume(musicLevel);
    if (!musicPath.empty())
        device->playMusic(musicPath);
    // Each loop keeps its id, so the one playEffect returned still stops it on the new device.
    for (const Loop& loop : looping) {
        if (const auto path = assets().find(loop.name))
            device->playEffect(loop.id, *path, true);
    }
    device->setEffectsPaused(effectsPaused);
}

} // namespace sunny
