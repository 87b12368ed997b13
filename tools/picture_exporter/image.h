// Pixels in memory: drawn from SVG, saved as PNG.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace art {

class Image {
public:
    /// A transparent image.
    Image(int width, int height);

    /// Draws a self-contained SVG document at the size it declares.
    static Image fromSvg(const std::string& svg);

    Image squeezedTo(int height) &&;

    bool isBlank() const;
    void save(const std::filesystem::path& path) const;

    cairo_surface_t* surface() const { return pixels.get(); }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> pixels;
};

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Pen penFor(const Image& image);

} // namespace art
