// What the platform needs of the machine's graphics: decoding, text, textures and triangles.
#pragma once

#include "platform/geometry.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sunny {

class DrawList;

/// A colour with premultiplied alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    constexpr bool operator==(const Pixel&) const = default;
};

constexpr Pixel premultiplied(Color color, std::uint8_t alpha)
{
    const auto scaled = [alpha](std::uint8_t part) { return static_cast<std::uint8_t>((part * alpha + 127) / 255); };
    return {scaled(color.red), scaled(color.green), scaled(color.blue), alpha};
}

/// Pixels in memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Pixel at(int column, int row) const { return pixels.at(static_cast<std::size_t>(row) * width + column); }
};

/// In a texture's coordinates, which run from (0, 0) at its top left to (1, 1) at its bottom right.
inline constexpr Rect wholeTexture{0, 0, 1, 1};

/// A part of a texture that has something in it.
struct Patch {
    Rect uv;
    bool opaque = false;
    /// The same part cut so that what is opaque in it is apart, for a picture that stands upright. Where a picture is
    /// turned, the seams would let the pixels behind show through; empty if there is nothing to gain.
    std::vector<Patch> upright;
};

/// Pixels that can be drawn with, or into.
class Texture {
public:
    explicit Texture(Size size) : size(size) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    /// Decodes the picture if that is still to do. A picture that turns out to be corrupt has no patches.
    virtual const std::vector<Patch>& patches() = 0;
    /// Begins decoding on another thread, if that is still to do, for a picture that is soon to be drawn.
    virtual void prefetch() {}
    /// Gives up the uploaded pixels, for the next picture of the same size to be uploaded into, so that it need not
    /// make a texture of its own. The picture is decoded again if it is drawn later.
    virtual void letGo() {}

    const Size size;
};

using Picture = std::shared_ptr<Texture>;

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    std::string fontPath;
    int size = 0;
    int wrapWidth = 0; ///< 0: one line
    TextAlign align = TextAlign::Left;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual std::optional<Bitmap> loadImage(const std::string& path) = 0;
    /// Saves without the alpha channel.
    virtual bool savePng(const Bitmap& bitmap, const std::string& path) = 0;
    /// White text on nothing; no result if the font cannot be read.
    virtual std::optional<Bitmap> renderText(const std::string& text, const TextStyle& style) = 0;

    /// Reads only the size, and leaves the pixels until they are first drawn. Nothing if the file is no picture.
    virtual Picture loadPicture(const std::string& path) = 0;
    virtual Picture createTexture(const Bitmap& bitmap) = 0;
    /// A transparent texture that can be drawn into.
    virtual Picture createTarget(int width, int height) = 0;

    /// Draws over what the target holds, with the design canvas stretched to fill it.
    virtual void draw(const DrawList& list, Texture& target) = 0;
    virtual Bitmap readBack(Texture& target) = 0;
    /// Shows one frame in the window.
    virtual void present(const DrawList& list) = 0;
};

Graphics& graphics();

} // namespace sunny
