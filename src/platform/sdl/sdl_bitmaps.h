// Pixels in and out of files, and text as pixels.
#pragma once

#include "platform/render/graphics.h"
#include "platform/sdl/sdl_handle.h"

#include <SDL_ttf.h>

#include <map>

namespace sunny {

/// From the header of a PNG file.
std::optional<Size> readPictureSize(const std::string& path);
std::optional<Bitmap> decodeImage(const std::string& path);
/// Into `bitmap`, reusing its memory.
bool decodeImage(const std::string& path, Bitmap& bitmap);
bool encodePng(const Bitmap& bitmap, const std::string& path);

class Typesetter {
public:
    Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    std::optional<Bitmap> render(const std::string& text, const TextStyle& style);

private:
    std::map<std::pair<std::string, int>, SdlHandle<TTF_Font, TTF_CloseFont>> fonts;
};

} // namespace sunny
