/*
 * Runs the frame cycle and publishes the one `Platform` through `current`, which the free
 * functions at the end read. `tick` runs the posted tasks and then the scenes; `draw` rebuilds the
 * draw list from them. Other threads come in through the posted queue or `ifRunning`, each behind
 * its own mutex.
 */
#include "platform/platform.h"

#include <algorithm>
#include <shared_mutex>

namespace sunny {
namespace {

constexpr double longestFrame = 0.1;

Platform* current = nullptr;
std::shared_mutex currentMutex;

void makeCurrent(Platform* platform)
{
    const std::unique_lock lock(currentMutex);
    current = platform;
}

} // namespace

Platform::Platform(Setup setup)
    : writableFolder(std::move(setup.writableFolder)), graphics(std::move(setup.graphics)), java(std::move(setup.java)),
      assets(setup.assetFolder), settings(writableFolder + "/settings.json"),
      audio(setup.audio ? std::move(setup.audio) : std::make_unique<AudioDevice>())
{
    makeCurrent(this);
}

Platform::~Platform()
{
    // The scenes go while `current` is still set, so that code run by their end can reach the
    // services. Clearing `current` then waits for running `ifRunning` tasks.
    scenes.clear();
    makeCurrent(nullptr);
}

void Platform::tick(double seconds)
{
    drawList.clear(); // shown by now, it holds on to no picture that the game lets go
    std::vector<std::function<void()>> tasks;
    {
        // Swapped out under the lock but run without it, so a task may post another, which waits
        // for the next tick.
        const std::scoped_lock lock(postedMutex);
        tasks.swap(posted);
        waitingOnce.clear();
    }
    for (const auto& task : tasks)
        task();
    scenes.tick(std::clamp(seconds, 0.0, longestFrame));
}

const DrawList& Platform::draw()
{
    drawList.clear();
    scenes.draw(drawList);
    drawList.leaveOutHidden();
    return drawList;
}

void Platform::post(std::function<void()> task)
{
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(task));
}

void Platform::postOnce(void (*task)())
{
    const std::scoped_lock lock(postedMutex);
    if (std::ranges::find(waitingOnce, task) != waitingOnce.end())
        return;
    waitingOnce.push_back(task);
    posted.emplace_back(task);
}

bool Platform::ifRunning(const std::function<void(Platform&)>& task)
{
    // Shared, so tasks of several threads may overlap. A task that destroyed the platform would
    // wait for itself.
    const std::shared_lock lock(currentMutex);
    if (current)
        task(*current);
    return current != nullptr;
}

// clang-format off
Platform& platform()      { return *current; }
// These take no lock and need a living platform.
Assets& assets()          { return current->assets; }
AudioPlayer& audio()      { return current->audio; }
Graphics& graphics()      { return *current->graphics; }
InputDispatcher& input()  { return current->input; }
JavaHost& java()          { return *current->java; }
PictureCache& pictures()  { return current->pictures; }
SceneRunner& scenes()     { return current->scenes; }
SettingsStore& settings() { return current->settings; }
// clang-format on

SkeletonFiles& skeletonFiles()
{
    return current->skeletons;
}

} // namespace sunny
