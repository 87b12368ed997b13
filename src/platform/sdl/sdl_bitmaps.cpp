#include "platform/sdl/sdl_bitmaps.h"

#include <SDL_image.h>

#include <algorithm>

namespace sunny {
namespace {

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

std::optional<Bitmap> toBitmap(Surface surface)
{
    if (!surface)
        return std::nullopt;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Bitmap bitmap{surface->w, surface->h, {}};
    bitmap.pixels.reserve(static_cast<std::size_t>(surface->w) * surface->h);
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
    constexpr std::string_view opening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    constexpr Uint32 longestSide = 8192;

    const SdlHandle<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
    std::string found(opening.size(), ' ');
    if (!file || SDL_RWread(file.get(), found.data(), found.size(), 1) != 1 || found != opening)
        return std::nullopt;
    const Uint32 width = SDL_ReadBE32(file.get());
    const Uint32 height = SDL_ReadBE32(file.get());
    if (std::min(width, height) == 0 || std::max(width, height) > longestSide)
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Bitmap> decodeImage(const std::string& path)
{
    return toBitmap(Surface(IMG_Load(path.c_str())));
}

bool encodePng(const Bitmap& bitmap, const std::string& path)
{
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
    fonts.clear();
    TTF_Quit();
}

std::optional<Bitmap> Typesetter::render(const std::string& text, const TextStyle& style)
{
    auto& font = fonts[{style.fontPath, style.size}];
    if (!font)
        font.reset(TTF_OpenFont(style.fontPath.c_str(), style.size));
    if (!font)
        return std::nullopt;

    constexpr SDL_Color ink{255, 255, 255, 255};
    if (style.wrapWidth == 0)
        return toBitmap(Surface(TTF_RenderUTF8_Blended(font.get(), text.c_str(), ink)));
    constexpr std::array alignments{TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font.get(), alignments.at(static_cast<std::size_t>(style.align)));
    return toBitmap(Surface(TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), ink, style.wrapWidth)));
}

} // namespace sunny
