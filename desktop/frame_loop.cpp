/*
 * Drives the game from SDL's event queue and a steady clock. Each round of `run` drains the
 * events, hands over the input, advances the game, draws it and sleeps until the next frame is
 * due. `handle` keeps window events for itself and passes the rest to `controls`.
 */
#include "frame_loop.h"

#include "platform/application.h"
#include "platform/platform.h"
#include "window.h"

#include <chrono>
#include <thread>
#include <utility>

namespace sunny {

void FrameLoop::run(Window& window, const std::function<void()>& afterFirstPicture)
{
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    constexpr auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(frameInterval));

    bool shownOne = false;
    for (auto lastFrame = Clock::now();;) {
        SDL_Event event;
        // While minimised this blocks for the next event, so no frames run and no processor time
        // is spent until the window returns.
        while (minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            if (!handle(event, window.size()))
                return;
        }

        // A frame that is on time lasts exactly one interval, so motion is even; a late one lasts as long as it took.
        const auto thisFrame = std::max(lastFrame + interval, Clock::now() - interval);
        // With a 16 ms interval, a round that starts 50 ms after `lastFrame` counts as 34 ms, and
        // the sleep below then ends at once.
        const double seconds = Seconds(thisFrame - lastFrame).count();
        lastFrame = thisFrame;

        controls.finishFrame(seconds);
        platform().tick(seconds);
        graphics().present(platform().draw());
        window.showTiltHint(input().isAccelerometerOn());
        if (!std::exchange(shownOne, true) && afterFirstPicture)
            afterFirstPicture();
        std::this_thread::sleep_until(thisFrame + interval);
    }
}

bool FrameLoop::handle(const SDL_Event& event, Size window)
{
    // Losing the focus lifts everything, because the releases may go to another window and leave a
    // finger or the tilt stuck.
    if (event.type != SDL_WINDOWEVENT)
        controls.handle(event, window);
    else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        setMinimised(true);
    else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        setMinimised(false);
    else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        controls.releaseAll();
    return event.type != SDL_QUIT;
}

void FrameLoop::setMinimised(bool isMinimised)
{
    // Restoring and maximising can both be reported for one return, and
    // `GameApplication::enterForeground` treats a second call in a row differently.
    if (minimised == isMinimised)
        return;
    minimised = isMinimised;
    if (minimised) {
        // Fingers are lifted first, while the scenes are not yet paused.
        controls.releaseAll();
        application.enterBackground();
    } else {
        application.enterForeground();
    }
}

} // namespace sunny
