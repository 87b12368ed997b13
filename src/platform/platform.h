// Owns the services that game code reaches through `scenes()`, `input()`, `audio()` and their like.
// A host builds one from its own backends, launches the application and then calls `tick` and `draw` each frame.
#pragma once

#include "platform/audio/audio_player.h"
#include "platform/input/input_dispatcher.h"
#include "platform/java/java_host.h"
#include "platform/render/draw_list.h"
#include "platform/render/picture_cache.h"
#include "platform/scene/scene_runner.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/storage/assets.h"
#include "platform/storage/settings_store.h"

#include <mutex>

namespace sunny {

inline constexpr double frameInterval = 1.0 / 60;

class Platform {
public:
    struct Setup {
        std::string assetFolder;
        std::string writableFolder;
        std::unique_ptr<Graphics> graphics;
        std::unique_ptr<AudioDevice> audio;
        std::unique_ptr<JavaHost> java;
    };

    /// There is one at a time.
    explicit Platform(Setup setup);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    /// Advances the game. A stall counts as one slow frame, so that the game never jumps ahead.
    void tick(double seconds = frameInterval);
    /// What the stage looks like now.
    const DrawList& draw();

    /// From any thread: runs `task` at the start of the next frame.
    void post(std::function<void()> task);
    /// The same, unless `task` is already waiting: a host that reports something many times a frame queues it once.
    void postOnce(void (*task)());
    /// For the host's threads: calls `task` with the platform held alive, or returns false if there is none.
    static bool ifRunning(const std::function<void(Platform&)>& task);

    const std::string writableFolder;
    const std::unique_ptr<Graphics> graphics;
    const std::unique_ptr<JavaHost> java;
    Assets assets;
    SettingsStore settings;
    PictureCache pictures;
    SkeletonFiles skeletons;
    AudioPlayer audio;
    InputDispatcher input;
    SceneRunner scenes;

private:
    DrawList drawList;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    std::vector<void (*)()> waitingOnce;
};

Platform& platform();
JavaHost& java();
SettingsStore& settings();

} // namespace sunny
