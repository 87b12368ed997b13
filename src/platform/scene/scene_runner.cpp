/*
 * Moves the game from scene to scene in two steps: replace() builds the next scene into `incoming`
 * at once, and a later tick() moves it to `running`, either at its start when there is no
 * transition or once the transition's time is up. Until then `changing` is set, which makes
 * replace() ignore further calls and lets both scenes tick. Each scene's looping sounds are booked
 * under its serial, so those of the scene being left can be stopped on their own.
 */
#include "platform/scene/scene_runner.h"

#include "platform/audio/audio_player.h"
#include "platform/input/input_dispatcher.h"
#include "platform/render/picture_cache.h"

namespace sunny {

void SceneRunner::replace(const SceneMaker& makeScene, std::unique_ptr<Transition> through)
{
    if (changing)
        return;
    changing = true;
    if (running.scene)
        running.scene->haltTree();
    audio().stopLoopsOf(running.serial);
    // The pictures of the screens before this one go before the next is built, so that pictures live about as long as
    // their screen, and the next screen's pictures fill the pages they leave.
    pictures().dropUnused();
    incoming.serial = ++scenesBuilt;
    audio().setLoopOwner(incoming.serial);
    incoming.scene = makeScene();
    audio().setLoopOwner(running.serial);
    transition = std::move(through);
    transitionTime = 0;
}

void SceneRunner::tick(double seconds)
{
    if (paused)
        return;
    if (changing && !transition)
        finishChange();

    // Read before the scenes tick, since a node may call replace() meanwhile, and a change begun
    // in this tick must not advance yet.
    const bool inTransition = changing;
    tick(running, seconds);
    if (inTransition) {
        tick(incoming, seconds);
        transition->tickTree(seconds);
        transitionTime += seconds;
        if (transitionTime >= transition->duration - timeSlack) {
            finishChange();
            input().enable();
        }
    }
    Node::sweepRemoved();
}

void SceneRunner::tick(const Staged& staged, double seconds)
{
    audio().setLoopOwner(staged.serial);
    if (staged.scene)
        staged.scene->tickTree(seconds);
}

void SceneRunner::finishChange()
{
    Node::sweepRemoved();
    // Done again after replace(), because the old scene kept ticking during the transition and may
    // have started new loops.
    audio().stopLoopsOf(running.serial);
    running = std::move(incoming);
    transition.reset();
    changing = false;
    started = true;
}

void SceneRunner::draw(DrawList& list)
{
    const bool swapped = transition && transitionTime >= transition->duration / 2 - timeSlack;
    if (Scene* shown = swapped ? incoming.scene.get() : running.scene.get())
        shown->drawTree(list);
    if (transition)
        transition->drawTree(list);
}

void SceneRunner::clear()
{
    started = false;
    changing = false;
    Node::sweepRemoved();
    transition.reset();
    incoming = {};
    running = {};
}

} // namespace sunny
