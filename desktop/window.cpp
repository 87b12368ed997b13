#include "window.h"

#include "platform/sdl/sdl_graphics.h"

#include <SDL_image.h>

#include <stdexcept>

namespace sunny {
namespace {

constexpr const char* title = "Sunny Babysitter";
/// Short enough for the title bar of a laptop's window, which is some 430 pixels wide.
constexpr const char* titleWhileTilting = "To tilt, hold ← or the right mouse button";

Rect firstShape()
{
    constexpr int roomForTitleBar = 48;
    SDL_Rect display{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &display);
    return gameSurface({static_cast<float>(display.w), static_cast<float>(display.h - roomForTitleBar)});
}

/// With no window manager to grow it, a full-screen window keeps the size that it opened with.
Rect wholeDisplay()
{
    SDL_DisplayMode display{};
    if (SDL_GetDesktopDisplayMode(0, &display) != 0)
        return firstShape();
    return {0, 0, static_cast<float>(display.w), static_cast<float>(display.h)};
}

void request(const GlContextAttributes& context)
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, context.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, context.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, context.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, context.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, context.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, context.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, context.multisampling);
}

} // namespace

Window::Video::Video()
{
    // A finger is one touch, not a touch and a click; and the click that raises the window counts too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

#ifdef __linux__
    // Merely probing for Wayland outside a desktop login prints an error of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif

    // With no display SDL may fall back on a driver that shows nothing.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Window(const GlContextAttributes& context, bool fullscreen)
{
    request(context);
    const Rect shape = fullscreen ? wholeDisplay() : firstShape();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(shape.width),
                                  static_cast<int>(shape.height), flags));
    if (!window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(handle(), 120, 200);
    SDL_StopTextInput(); // or a touchscreen may raise its keyboard
}

Size Window::size() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::setIcon(const std::string& picturePath)
{
    if (const SdlHandle<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(picturePath.c_str())})
        SDL_SetWindowIcon(handle(), icon.get());
}

void Window::showTiltHint(bool shown)
{
    if (shown != tiltHintShown)
        SDL_SetWindowTitle(handle(), shown ? titleWhileTilting : title);
    tiltHintShown = shown;
}

} // namespace sunny
