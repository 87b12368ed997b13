// The game's window on the desktop.
#pragma once

#include "platform/application.h"
#include "platform/geometry.h"
#include "platform/sdl/sdl_handle.h"

#include <SDL.h>

#include <string>

namespace sunny {

class Window {
public:
    /// Opens as tall as fits the display. Throws `std::runtime_error` if there is none.
    Window(const GlContextAttributes& context, bool fullscreen);

    SDL_Window* handle() const { return window.get(); }
    /// In the units of mouse positions.
    Size size() const;

    void setIcon(const std::string& picturePath);
    /// Says in the title how to tilt.
    void showTiltHint(bool shown);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video video;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    bool tiltHintShown = false;
};

} // namespace sunny
