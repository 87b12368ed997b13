/*
 * Draws the game with SDL's renderer, in a window handed in or in an offscreen one. loadPicture()
 * reads only a file's size; the pixels are uploaded when patches() is first called, and prefetch()
 * can start their decoding earlier. Textures given up by letGo() wait in SpareTextures for a
 * picture of the same size until submit() has drawn a list. Both draw() and present() end in
 * submit(), which draws a batch without its picture if patches() was not called before.
 */
#include "platform/sdl/sdl_graphics.h"

#include "platform/log.h"
#include "platform/render/decoding_threads.h"
#include "platform/render/draw_list.h"
#include "platform/render/patches.h"
#include "platform/sdl/sdl_bitmaps.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace sunny {
namespace {

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Pictures are decoded into one bitmap that each reuses, so that decoding neither pays for fresh pages nor leaves
/// holes in memory between the textures that outlive it.
Bitmap& decodingSpace()
{
    // Each thread has its own, so threads can decode at once without a lock. The contents last
    // only until the same thread decodes again.
    thread_local Bitmap bitmap;
    return bitmap;
}

/// Freed pages are kept for the next pictures, since fresh pages for a texture cost about twice as much as decoding
/// its picture: a new screen is made in the pages that the screens before it freed. Free memory at the heap's end goes
/// back to the system, all of it, once it reaches 64 MiB. The threads that decode share one arena with the rest, so
/// that what one of them frees serves all.
void keepFreedPages()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    // Blocks below 32 MiB come from the heap, where their pages can be used again; larger ones are
    // mapped singly and return to the system when freed. A picture of 2048 × 2048 takes 16 MiB and
    // so stays on the heap.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

SDL_BlendMode blendMode(Blend blend)
{
    // The result is the source times `source` plus the target times the share kept, which may
    // differ between colour and alpha.
    const auto mode = [](SDL_BlendFactor source, SDL_BlendFactor colorKept, SDL_BlendFactor alphaKept) {
        return SDL_ComposeCustomBlendMode(source, colorKept, SDL_BLENDOPERATION_ADD, source, alphaKept,
                                          SDL_BLENDOPERATION_ADD);
    };
    constexpr auto uncovered = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    switch (blend) {
    // The source counts in full because its colour is already multiplied by its alpha. Half-clear
    // red arrives as (255 × 128/255, 0, 0, 128) = (128, 0, 0, 128); over white it leaves 128 + 127
    // = 255 red and 127 green.
    case Blend::Normal: return mode(SDL_BLENDFACTOR_ONE, uncovered, uncovered);
    case Blend::Screen: return mode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, uncovered);
    // Adds nothing and only takes away: where the source is solid white, both the target's colour
    // and its alpha drop to zero.
    case Blend::Erase: return mode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, uncovered);
    case Blend::Additive: return mode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    case Blend::Opaque: break;
    }
    return SDL_BLENDMODE_NONE;
}

using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

/// Textures that pictures let go, for the next picture of the same size, since making a texture in the driver costs
/// far more than filling one. Only a few are kept, and only until the frame is drawn: a frame passed is let go as the
/// next is shown.
class SpareTextures {
public:
    void keep(TextureHandle texture, Size size)
    {
        // When this many are held, the one kept longest makes way.
        constexpr std::size_t most = 2;
        if (spare.size() == most)
            spare.erase(spare.begin());
        spare.push_back({std::move(texture), size});
    }

    TextureHandle take(Size size)
    {
        const auto found = std::ranges::find(spare, size, &Spare::size);
        if (found == spare.end())
            return nullptr;
        // Moved out first, since erasing the entry would destroy the texture with it.
        TextureHandle texture = std::move(found->texture);
        spare.erase(found);
        return texture;
    }

    void clear() { spare.clear(); }

private:
    struct Spare {
        TextureHandle texture;
        Size size;
    };
    std::vector<Spare> spare;
};

class SdlTexture : public Texture {
public:
    // `file` is declared before `unreadFile`, so the path is copied before it is moved from. A
    // texture with a path needs a decoder as well, for prefetch() and patches() call it unchecked.
    SdlTexture(SDL_Renderer* renderer, Size size, std::string path = {},
               std::shared_ptr<DecodingThreads> decoder = nullptr, std::shared_ptr<SpareTextures> spares = nullptr)
        : Texture(size), renderer(renderer), file(path), unreadFile(std::move(path)), decoder(std::move(decoder)),
          spares(std::move(spares))
    {
    }

    void letGo() override
    {
        // Only a picture that can be read from its file again may give up its texture. Setting
        // `unreadFile` below returns it to the state before its first drawing, so the next
        // patches() loads it anew.
        if (!handle || file.empty() || !spares)
            return;
        spares->keep(std::move(handle), size);
        inked.clear();
        unreadFile = file;
    }

    void prefetch() override
    {
        // Does nothing once the picture is loaded or its decoding has begun.
        if (!unreadFile.empty() && !ahead)
            ahead = decoder->start(unreadFile);
    }

    const std::vector<Patch>& patches() override
    {
        if (!unreadFile.empty()) {
            // The path is taken out before the attempt, so a file that fails is not read anew at
            // each drawing.
            const std::string path = std::exchange(unreadFile, {});
            Bitmap* bitmap = &decodingSpace();
            std::vector<Patch> found;
            if (ahead)
                bitmap = decoder->finish(*ahead, *bitmap, found);
            else if (!decodeWithPatches(path, *bitmap, found))
                bitmap = nullptr;
            // Reports the bare file name: "art/sun.png" becomes "sun.png". Without a slash,
            // rfind() gives npos, and npos + 1 wraps to 0, which keeps the whole path.
            if (!bitmap || !upload(*bitmap, std::move(found)))
                reportBadAsset(path.substr(path.rfind('/') + 1), "not a readable picture");
            ahead.reset(); // its pixels are let go once uploaded
        }
        return inked;
    }

    bool upload(const Bitmap& bitmap, std::vector<Patch> itsPatches)
    {
        // A spare fits only if the decoded bitmap really has the size read from the file's header,
        // because spares are filed under that size.
        if (spares && bitmap.width == static_cast<int>(size.width) && bitmap.height == static_cast<int>(size.height))
            handle = spares->take(size);
        if (handle)
            inked = std::move(itsPatches);
        else if (!create(SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height, std::move(itsPatches)))
            return false;
        // Overwrites the whole texture, so nothing of a spare's former picture remains. Rows are
        // packed, at four bytes a pixel.
        return SDL_UpdateTexture(handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4) == 0;
    }

    bool create(SDL_TextureAccess access, int width, int height, std::vector<Patch> itsPatches)
    {
        // RGBA32 names the order of the bytes in memory, so it suits the bitmaps on machines of
        // either byte order.
        handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
        if (!handle)
            return false;
        SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
        inked = std::move(itsPatches);
        return true;
    }

    // The cast is unchecked: each texture given to this renderer must be an SdlTexture. The result
    // is null while the picture is not loaded.
    static SDL_Texture* of(const Texture& texture) { return static_cast<const SdlTexture&>(texture).handle.get(); }

private:
    SDL_Renderer* renderer;
    std::string file;
    std::string unreadFile; // until the picture is drawn
    std::shared_ptr<DecodingThreads> decoder;
    std::shared_ptr<DecodingThreads::Job> ahead; // the decoding begun before the picture was drawn
    std::shared_ptr<SpareTextures> spares;
    TextureHandle handle;
    std::vector<Patch> inked;
};

/// A window on no display, for the sake of its GL context.
class OffscreenWindow {
public:
    OffscreenWindow()
    {
        // At this priority the hint outranks an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Keeps SDL from installing its own handlers for SIGINT and SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("no offscreen video");
        window.reset(SDL_CreateWindow("", 0, 0, 600, 1000, SDL_WINDOW_OPENGL));
        if (!window)
            fail("no offscreen window");
    }
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;
    ~OffscreenWindow()
    {
        // The window must go before the video subsystem it belongs to, and the member's destructor
        // would run too late for that.
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
};

class SdlGraphics : public Graphics {
public:
    explicit SdlGraphics(SDL_Window* window, std::unique_ptr<OffscreenWindow> ownWindow = nullptr)
        : ownWindow(std::move(ownWindow))
    {
        keepFreedPages();
        // SDL's software renderer refuses the blends of premultiplied alpha, so only these two will do.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        for (const char* driver : {"opengl", "opengles2"}) {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
            // ACCELERATED rules out the software renderer, and TARGETTEXTURE asks for textures
            // that can be drawn into, which createTarget() needs.
            renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
            if (renderer)
                return;
        }
        fail("no OpenGL renderer");
    }

    std::optional<Bitmap> loadImage(const std::string& path) override { return decodeImage(path); }
    bool savePng(const Bitmap& bitmap, const std::string& path) override { return encodePng(bitmap, path); }
    std::optional<Bitmap> renderText(const std::string& text, const TextStyle& style) override
    {
        return typesetter.render(text, style);
    }

    Picture loadPicture(const std::string& path) override
    {
        // A file without a readable size gives null here; damage further on shows only when
        // patches() decodes it.
        const auto size = readPictureSize(path);
        return size ? std::make_shared<SdlTexture>(renderer.get(), *size, path, decoder, spares) : nullptr;
    }

    Picture createTexture(const Bitmap& bitmap) override
    {
        const auto texture = blank(bitmap.width, bitmap.height);
        return texture->upload(bitmap, patchesOf(bitmap)) ? texture : nullptr;
    }

    Picture createTarget(int width, int height) override
    {
        const auto texture = blank(width, height);
        if (!texture->create(SDL_TEXTUREACCESS_TARGET, width, height, {{wholeTexture}}))
            return nullptr;
        // A new target's contents are undefined, so it is cleared to fully transparent.
        SDL_SetRenderTarget(renderer.get(), SdlTexture::of(*texture));
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0);
        SDL_RenderClear(renderer.get());
        SDL_SetRenderTarget(renderer.get(), nullptr);
        return texture;
    }

    void draw(const DrawList& list, Texture& target) override
    {
        SDL_SetRenderTarget(renderer.get(), SdlTexture::of(target));
        submit(list, target.size);
        // Back to the window, for present() draws to whatever target is set.
        SDL_SetRenderTarget(renderer.get(), nullptr);
    }

    Bitmap readBack(Texture& target) override
    {
        Bitmap bitmap{static_cast<int>(target.size.width), static_cast<int>(target.size.height), {}};
        bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
        SDL_SetRenderTarget(renderer.get(), SdlTexture::of(target));
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetRenderTarget(renderer.get(), nullptr);
        return bitmap;
    }

    void present(const DrawList& list) override
    {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        const Rect surface = gameSurface({static_cast<float>(width), static_cast<float>(height)});
        const SDL_Rect viewport{static_cast<int>(surface.x), static_cast<int>(surface.y),
                                static_cast<int>(surface.width), static_cast<int>(surface.height)};
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        // Clearing ignores the viewport and covers the whole window, so the strips beside the
        // game's surface turn black.
        SDL_RenderClear(renderer.get());
        // From here on, positions count from the viewport's corner, which is why submit() needs
        // only a size.
        SDL_RenderSetViewport(renderer.get(), &viewport);
        submit(list, {surface.width, surface.height});
        SDL_RenderSetViewport(renderer.get(), nullptr);
        SDL_RenderPresent(renderer.get());
    }

private:
    std::shared_ptr<SdlTexture> blank(int width, int height)
    {
        // Has neither a path nor spares, so letGo() leaves it alone: its pixels could not be read
        // again.
        return std::make_shared<SdlTexture>(renderer.get(),
                                            Size{static_cast<float>(width), static_cast<float>(height)});
    }

    void submit(const DrawList& list, Size pixels)
    {
        // The canvas's y points up and SDL's points down. If the canvas were 100 high and the
        // target 200 pixels, zoom.y would be 2, and y = 30 would land 200 - 60 = 140 pixels from
        // the top.
        const Point zoom{pixels.width / canvasSize.width, pixels.height / canvasSize.height};
        vertices.clear();
        for (const auto& [position, color, uv] : list.vertices()) {
            vertices.push_back({{position.x * zoom.x, pixels.height - position.y * zoom.y},
                                {color.red, color.green, color.blue, color.alpha},
                                {uv.x, uv.y}});
        }
        // Drawn in list order, so later batches lie over earlier ones. Without an index list, each
        // three vertices of a batch make a triangle.
        for (const DrawList::Batch& batch : list.batches()) {
            SDL_Texture* texture = batch.texture ? SdlTexture::of(*batch.texture) : nullptr;
            // Set for each batch, because a texture keeps its last blend mode and may be drawn
            // with another one next. Untextured triangles take the renderer's mode instead.
            if (texture)
                SDL_SetTextureBlendMode(texture, blendMode(batch.blend));
            else
                SDL_SetRenderDrawBlendMode(renderer.get(), blendMode(batch.blend));
            SDL_RenderGeometry(renderer.get(), texture, &vertices[batch.first], static_cast<int>(batch.count), nullptr,
                               0);
        }
        // Drawing into a target comes through here too, so it also ends the wait of the spares.
        spares->clear();
    }

    // Declared before the renderer so that it is destroyed after it, since members go in reverse
    // order and a renderer needs its window.
    std::unique_ptr<OffscreenWindow> ownWindow;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::shared_ptr<DecodingThreads> decoder = std::make_shared<DecodingThreads>();
    std::shared_ptr<SpareTextures> spares = std::make_shared<SpareTextures>();
    Typesetter typesetter;
    std::vector<SDL_Vertex> vertices;
};

} // namespace

Rect gameSurface(Size window)
{
    // The smaller ratio is the one that fits both ways. For a shape of 600 × 1000, a window of
    // 1200 × 1000 would give min(2, 1) = 1 and a box of 600 × 1000 at x = 300.
    const float zoom = std::min(window.width / surfaceShape.width, window.height / surfaceShape.height);
    const Size size{std::round(surfaceShape.width * zoom), std::round(surfaceShape.height * zoom)};
    // Whole numbers, so present() loses nothing when it casts them to int.
    return {std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2), size.width,
            size.height};
}

std::unique_ptr<Graphics> createWindowGraphics(SDL_Window* window)
{
    return std::make_unique<SdlGraphics>(window);
}

std::unique_ptr<Graphics> createOffscreenGraphics()
{
    auto offscreen = std::make_unique<OffscreenWindow>();
    SDL_Window* window = offscreen->window.get();
    // Moving the owner leaves the OffscreenWindow itself in place on the heap, so `window` stays
    // valid.
    return std::make_unique<SdlGraphics>(window, std::move(offscreen));
}

} // namespace sunny
