// Pixels in memory: drawn from SVG, saved as PNG.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace art {

/// A rectangle of pixels: columns left ≤ x < right, rows top ≤ y < bottom.
struct Bounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isEmpty() const { return right <= left || bottom <= top; }
};

class Image {
public:
    /// A transparent image.
    Image(int width, int height);

    /// Draws a self-contained SVG document at the size it declares.
    static Image fromSvg(const std::string& svg);

    Image squeezedTo(int height) &&;

    bool isBlank() const;
    /// The drawn part: pixels at least this opaque, out of 255. Empty when there are none.
    Bounds drawnBounds(int leastAlpha) const;
    /// How many pixels are at least this opaque.
    long drawnCount(int leastAlpha) const;
    void save(const std::filesystem::path& path) const;

    cairo_surface_t* surface() const { return pixels.get(); }
    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }

private:
    /// Calls `visit(x, y)` for each pixel at least this opaque.
    template <typename Visit>
    void forEachDrawn(int leastAlpha, Visit visit) const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> pixels;
};

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Pen penFor(const Image& image);

} // namespace art
