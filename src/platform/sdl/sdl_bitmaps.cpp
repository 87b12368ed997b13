#include "platform/sdl/sdl_bitmaps.h"

#include <SDL_image.h>

namespace sunny {
namespace {

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

std::optional<Bitmap> toBitmap(Surface surface)
{
    if (!surface)
        return std::nullopt;
    const bool hasAlpha = surface->format->Amask != 0 || surface->format->palette || SDL_HasColorKey(surface.get());
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Bitmap bitmap{surface->w, surface->h, std::vector<Pixel>(static_cast<std::size_t>(surface->w) * surface->h)};
    const auto copy = hasAlpha ? SDL_PremultiplyAlpha : SDL_ConvertPixels;
    // Premultiplying is offered for one format only, but it needs no more than alpha in the same byte.
    if (copy(bitmap.width, bitmap.height, SDL_PIXELFORMAT_BGRA32, surface->pixels, surface->pitch,
             SDL_PIXELFORMAT_BGRA32, bitmap.pixels.data(), bitmap.width * 4) != 0)
        return std::nullopt;
    return bitmap;
}

} // namespace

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
