/*
 * Turns picture files into bitmaps, bitmaps into PNG files, and text into premultiplied RGBA
 * bitmaps. A picture's size can be had from the file's opening bytes, without decoding the rest.
 * Text is drawn in white by SDL_ttf and passes through toBitmap(), with each font opened on first
 * use and kept until the Typesetter goes.
 */
#include "platform/sdl/sdl_bitmaps.h"

#include "platform/render/png_reader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

namespace sunny {
namespace {

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

std::optional<Bitmap> toBitmap(Surface surface)
{
    if (!surface)
        return std::nullopt;
    // The conversion has read the old surface by the time reset() frees it. If it fails, the
    // handle becomes null, which the next check catches.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Bitmap bitmap{surface->w, surface->h, {}};
    bitmap.pixels.reserve(static_cast<std::size_t>(surface->w) * surface->h);
    // Copied row by row, because a surface's rows may be padded beyond their pixels while the
    // bitmap's are not.
    for (std::ptrdiff_t row = 0; row < surface->h; ++row) {
        const auto* first =
            reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) + row * surface->pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), first, first + surface->w);
    }
    // Most pixels are solid or clear, which makes this several times quicker than SDL's own premultiplying.
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.alpha != 255)
            pixel = pixel.alpha == 0 ? Pixel{} : premultiplied({pixel.red, pixel.green, pixel.blue}, pixel.alpha);
    }
    return bitmap;
}

} // namespace

std::optional<Size> readPictureSize(const std::string& path)
{
    std::array<std::uint8_t, 29> opening{};
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file || std::fread(opening.data(), 1, opening.size(), file.get()) != opening.size())
        return std::nullopt;
    return pngSize(opening);
}

bool decodeImage(const std::string& path, Bitmap& bitmap)
{
    return pngReaderOfThisThread().read(path, bitmap);
}

std::optional<Bitmap> decodeImage(const std::string& path)
{
    Bitmap bitmap;
    if (!decodeImage(path, bitmap))
        return std::nullopt;
    return bitmap;
}

bool encodePng(const Bitmap& bitmap, const std::string& path)
{
    // Alpha is dropped and the colours are written as they stand, so a premultiplied bitmap looks
    // as it would over black.
    const Surface opaque(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 24, SDL_PIXELFORMAT_RGB24));
    return opaque &&
           SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.width * 4, SDL_PIXELFORMAT_RGB24, opaque->pixels, opaque->pitch) == 0 &&
           IMG_SavePNG(opaque.get(), path.c_str()) == 0;
}

Typesetter::Typesetter()
{
    TTF_Init();
}

Typesetter::~Typesetter()
{
    // The fonts must be closed before SDL_ttf shuts down; the member's own destructor would run
    // after TTF_Quit().
    fonts.clear();
    TTF_Quit();
}

std::optional<Bitmap> Typesetter::render(const std::string& text, const TextStyle& style)
{
    // A new path and size gets an empty handle here, so a font that failed to open is tried again
    // at the next call.
    auto& font = fonts[{style.fontPath, style.size}];
    if (!font)
        font.reset(TTF_OpenFont(style.fontPath.c_str(), style.size));
    if (!font)
        return std::nullopt;

    constexpr SDL_Color ink{255, 255, 255, 255};
    if (style.wrapWidth == 0)
        return toBitmap(Surface(TTF_RenderUTF8_Blended(font.get(), text.c_str(), ink)));
    // Indexed by `style.align`, so the order must match that enum. The font is shared between
    // styles, hence the alignment is set before each wrapped text.
    constexpr std::array alignments{TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font.get(), alignments.at(static_cast<std::size_t>(style.align)));
    return toBitmap(Surface(TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), ink, style.wrapWidth)));
}

} // namespace sunny
