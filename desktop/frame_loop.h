// Runs the game in its window, sixty frames a second, until it is closed.
#pragma once

#include "controls.h"

#include <functional>

namespace sunny {

class Application;
class Window;

class FrameLoop {
public:
    explicit FrameLoop(Application& application) : application(application) {}

    /// `afterFirstPicture` runs once the first frame is shown.
    void run(Window& window, const std::function<void()>& afterFirstPicture = {});
    /// Returns false when the event asks to quit.
    bool handle(const SDL_Event& event, Size window);

private:
    void setMinimised(bool isMinimised);

    Application& application;
    Controls controls;
    bool minimised = false;
};

} // namespace sunny
