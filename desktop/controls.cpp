/*
 * Turns SDL events into touches, back key presses and tilt for the game. `handle` sorts the events
 * and sends fingers and the left mouse button alike through `touch`, which keeps a map of the
 * fingers that are down. Presses and lifts go out at once, but a move only updates the map until
 * `finishFrame` sends the latest one. `finishFrame` must therefore follow each frame's events, or
 * moves wait for the lift and the tilt stands still.
 */
#include "controls.h"

#include "platform/input/input_dispatcher.h"
#include "platform/sdl/sdl_graphics.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace sunny {
namespace {

// The mouse shares the map with real fingers, so its id sits at the far end of the range, away
// from theirs.
constexpr std::int64_t mouseFinger = std::numeric_limits<std::int64_t>::min();
constexpr double secondsToFullTilt = 0.3;

/// A point beside the game's surface counts as on its edge.
Point onCanvas(Point inWindow, const Rect& surface)
{
    // The surface must have a size, since both lines divide by it. Window y grows downwards and
    // canvas y upwards, so a point a quarter of the way down lands at 0.75 of the canvas height.
    const float across = std::clamp((inWindow.x - surface.x) / surface.width, 0.f, 1.f);
    const float down = std::clamp((inWindow.y - surface.y) / surface.height, 0.f, 1.f);
    return {across * canvasSize.width, (1 - down) * canvasSize.height};
}

} // namespace

void Controls::handle(const SDL_Event& event, Size window)
{
    const auto screenTouch = [&](Phase phase) {
        // SDL gives finger positions as fractions of the window, unlike mouse positions, so they
        // are scaled up first.
        touch(phase, event.tfinger.fingerId, {event.tfinger.x * window.width, event.tfinger.y * window.height}, window);
    };

    switch (event.type) {
    case SDL_FINGERDOWN: screenTouch(Phase::Down); break;
    case SDL_FINGERMOTION: screenTouch(Phase::Move); break;
    case SDL_FINGERUP: screenTouch(Phase::Up); break;
    case SDL_MOUSEMOTION: touch(Phase::Move, mouseFinger, {event.motion.x, event.motion.y}, window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(pressed ? Phase::Down : Phase::Up, mouseFinger, {event.button.x, event.button.y}, window);
        else if (event.button.button == SDL_BUTTON_RIGHT)
            tiltButtonHeld = pressed;
        break;
    }
    // A held key repeats its down event. That merely sets the tilt flag again, and Escape acts on
    // release, so one press goes back once.
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_LEFT)
            tiltKeyHeld = event.type == SDL_KEYDOWN;
        else if (event.key.keysym.sym == SDLK_ESCAPE && event.type == SDL_KEYUP)
            input().backKey();
        break;
    default: break;
    }
}

void Controls::touch(Phase phase, std::int64_t id, Point inWindow, Size window)
{
    const Rect surface = gameSurface(window);
    const Point position = onCanvas(inWindow, surface);
    const auto held = fingers.find(id);

    // A press beside the surface never enters the map, so its moves and lift are ignored too. A
    // finger that slides off later stays held, clamped to the edge.
    if (phase == Phase::Down && surface.contains(inWindow)) {
        fingers[id] = {position};
        input().touchBegan(id, position);
    } else if (phase == Phase::Move && held != fingers.end() && position != held->second.position) {
        held->second = {position, true};
    } else if (phase == Phase::Up && held != fingers.end()) {
        // The waiting move goes out before the lift, so the game sees the drag before its end.
        deliverMove(id, held->second);
        fingers.erase(held);
        input().touchEnded(id, position);
    }
}

void Controls::deliverMove(std::int64_t id, Finger& finger)
{
    if (std::exchange(finger.moveWaiting, false))
        input().touchMoved(id, finger.position);
}

void Controls::finishFrame(double seconds)
{
    // Rubbing counts moves, so a mouse that reports a thousand times a second must not rub faster than a finger.
    for (auto& [id, finger] : fingers)
        deliverMove(id, finger);

    // The tilt eases between 0 and -1: at sixty frames a second each step is about 0.056, so the
    // full way takes 18 frames.
    const double step = seconds / secondsToFullTilt;
    tilt = std::clamp(tilt + (tiltKeyHeld || tiltButtonHeld ? -step : step), -1.0, 0.0);
    input().tilt(static_cast<float>(tilt));
}

void Controls::releaseAll()
{
    // The map is emptied first, and a real lift that arrives later finds no finger and is ignored.
    // Waiting moves are dropped, though the last position still goes out with the lift.
    for (const auto& [id, finger] : std::exchange(fingers, {}))
        input().touchEnded(id, finger.position);
    tiltKeyHeld = false;
    tiltButtonHeld = false;
}

} // namespace sunny
