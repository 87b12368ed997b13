// Runs one scene at a time, and two while a transition leads from one to the next.
#pragma once

#include "platform/scene/transition.h"

#include <atomic>

namespace sunny {

using SceneMaker = std::function<std::unique_ptr<Scene>()>;

class SceneRunner {
public:
    /// Builds the next scene now and puts it on stage at the next frame. The first leave wins: while a change is
    /// under way a further one is dropped, and its scene is never built. The scene that is left stops at once: all
    /// its nodes' actions and timers end, so nothing it had under way comes later, and its looping sounds stop.
    /// Nodes may start new actions.
    void replace(const SceneMaker& makeScene, std::unique_ptr<Transition> through = nullptr);
    bool isChanging() const { return changing; }

    /// The scene on stage: during a transition, the one being left. None before the first frame.
    Scene* runningScene() const { return running.scene.get(); }
    /// The scene that is coming, or else the running one.
    Scene* newestScene() const { return changing ? incoming.scene.get() : running.scene.get(); }
    /// May be asked from any thread.
    bool hasScene() const { return started; }

    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }

    void tick(double seconds);
    void draw(DrawList& list);
    /// Drops every scene, ahead of the services that their nodes use.
    void clear();

private:
    struct Staged {
        std::unique_ptr<Scene> scene;
        int serial = 0;
    };

    static void tick(const Staged& staged, double seconds);
    void finishChange();

    Staged running;
    Staged incoming;
    std::unique_ptr<Transition> transition;
    double transitionTime = 0;
    int scenesBuilt = 0;
    bool changing = false;
    bool paused = false;
    std::atomic<bool> started = false;
};

SceneRunner& scenes();

} // namespace sunny
