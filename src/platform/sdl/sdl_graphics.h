// Graphics on SDL's GL renderers.
#pragma once

#include "platform/render/graphics.h"

struct SDL_Window;

namespace sunny {

/// The largest centred box of that shape in a window.
Rect gameSurface(Size window);

/// Draws into the host's window, which must outlive it. Throws `std::runtime_error` if there is no GL renderer.
std::unique_ptr<Graphics> createWindowGraphics(SDL_Window* window);
/// Needs no display. Throws likewise.
std::unique_ptr<Graphics> createOffscreenGraphics();

} // namespace sunny
