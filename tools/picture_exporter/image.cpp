/*
 * Turns SVG text into cairo pixels, measures them and writes them as PNG. `fromSvg` renders
 * through librsvg, `squeezedTo` gives up one image for another of a different height, and the
 * measuring methods and `save` read the result. Drawing goes through a `Pen` on the image's own
 * surface, so a flush has to come between drawing and reading raw pixels. Failures surface as
 * `Error`.
 */
#include "picture_exporter/image.h"

#include "picture_exporter/error.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace art {
namespace {

// Takes over the GError and frees it on return, so the caller must not use `error` afterwards.
Error renderingError(GError* error)
{
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    return Error("{}", owned->message);
}

/// Red, green, blue and alpha bytes, row after row.
std::vector<png_byte> straightAlpha(cairo_surface_t* surface)
{
    // Cairo may hold drawing back, so raw reads need a flush first.
    cairo_surface_flush(surface);
    // One unbroken run of pixels works here because an ARGB32 row takes exactly width × 4 bytes,
    // with no padding between rows.
    const std::span pixels(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
                           std::size_t{1} * cairo_image_surface_get_width(surface) *
                               cairo_image_surface_get_height(surface));
    std::vector<png_byte> bytes;
    bytes.reserve(pixels.size() * 4);
    for (const std::uint32_t pixel : pixels) {
        // ARGB32 is a native-endian word with alpha in its top byte, so shifts work in either byte
        // order.
        const std::uint32_t alpha = pixel >> 24;
        // Cairo multiplies colours by alpha and PNG doesn't, so this divides it out, rounding to
        // nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. A channel never exceeds
        // its alpha, so the result stays within 255. Alpha 0 would divide by zero.
        for (const int shift : {16, 8, 0})
            bytes.push_back(alpha == 0 ? 0 : static_cast<png_byte>(((pixel >> shift & 255) * 255 + alpha / 2) / alpha));
        bytes.push_back(static_cast<png_byte>(alpha));
    }
    return bytes;
}

/// Flat drawings gain nothing from filtered rows, and the game decodes unfiltered ones faster.
bool writePng(FILE* file, int width, std::span<png_bytep> rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // `setjmp` gives 0 at first. An error in a later libpng call jumps back here with another
    // value, and the branch cleans up. Such a jump skips destructors, so keep C++ objects that own
    // anything out of the code below.
    if (!info || setjmp(png_jmpbuf(png))) { // NOLINT(cert-err52-cpp): how libpng reports errors
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, width, rows.size(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Stores only the row pointers, so the caller's bytes must stay in place until the write is
    // done.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

Image::Image(int width, int height)
    : pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy)
{
    // Cairo reports failure through the surface's status and not by a null pointer.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        throw Error("can't make an image of {} x {}", width, height);
}

Image Image::fromSvg(const std::string& svg)
{
    // GLib expects this to be null before a call, and sets it only when the call fails. That is
    // why it can serve the rendering call below too.
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!drawing)
        throw renderingError(error);

    RsvgRectangle view{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &view.width, &view.height))
        throw Error("the drawing has no width and height");
    // The surface has whole pixels, but `view` keeps the declared size. A drawing 100.4 wide is
    // rendered at its true scale on 100 columns, not shrunk to fit.
    Image image(static_cast<int>(std::lround(view.width)), static_cast<int>(std::lround(view.height)));
    if (!rsvg_handle_render_document(drawing.get(), penFor(image).get(), &view, &error))
        throw renderingError(error);
    cairo_surface_flush(image.surface());
    return image;
}

// Callable only on an image that is being given up, because an image that already has the height
// is moved out as it is. The width stays the same.
Image Image::squeezedTo(int height) &&
{
    const int fullHeight = cairo_image_surface_get_height(surface());
    if (height == fullHeight)
        return std::move(*this);

    Image squeezed(cairo_image_surface_get_width(surface()), height);
    const Pen pen = penFor(squeezed);
    // The scale must be set before the source, which is fixed in the coordinates of that moment.
    // From 120 rows to 100 the factor is 0.833, so the source's last row ends at 100.
    cairo_scale(pen.get(), 1, static_cast<double>(height) / fullHeight);
    cairo_set_source_surface(pen.get(), surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD); // Keeps a background's edges opaque.
    cairo_paint(pen.get());
    cairo_surface_flush(squeezed.surface());
    return squeezed;
}

bool Image::isBlank() const
{
    // Colours are multiplied by alpha, so a fully transparent pixel is four zero bytes and no
    // alpha test is needed.
    const auto size =
        static_cast<std::size_t>(cairo_image_surface_get_stride(surface()) * cairo_image_surface_get_height(surface()));
    return std::ranges::all_of(std::span(cairo_image_surface_get_data(surface()), size),
                               [](unsigned char byte) { return byte == 0; });
}

template <typename Visit>
void Image::forEachDrawn(int leastAlpha, Visit visit) const
{
    cairo_surface_flush(surface());
    const unsigned char* data = cairo_image_surface_get_data(surface());
    const int stride = cairo_image_surface_get_stride(surface());
    for (int y = 0; y < height(); ++y) {
        // The stride counts bytes, so it is added before the cast to 32-bit pixels.
        const std::span row(reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{stride} * y),
                            static_cast<std::size_t>(width()));
        for (int x = 0; x < width(); ++x) {
            if (static_cast<int>(row[static_cast<std::size_t>(x)] >> 24) >= leastAlpha)
                visit(x, y);
        }
    }
}

Bounds Image::drawnBounds(int leastAlpha) const
{
    // Starts inside out, so the first pixel found sets all four sides. A lone pixel at (3, 5)
    // gives {3, 5, 4, 6}, as right and bottom are exclusive. With no pixel it stays inside out and
    // comes back as zeros.
    Bounds bounds{width(), height(), 0, 0};
    forEachDrawn(leastAlpha, [&](int x, int y) {
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                  std::max(bounds.bottom, y + 1)};
    });
    return bounds.isEmpty() ? Bounds{} : bounds;
}

long Image::drawnCount(int leastAlpha) const
{
    long count = 0;
    forEachDrawn(leastAlpha, [&](int /*x*/, int /*y*/) { ++count; });
    return count;
}

void Image::save(const std::filesystem::path& path) const
{
    const int width = cairo_image_surface_get_width(surface());
    const int height = cairo_image_surface_get_height(surface());
    std::vector<png_byte> bytes = straightAlpha(surface());
    std::vector<png_bytep> rows;
    // The rows point into `bytes`, which must not be resized from here on.
    for (int row = 0; row < height; ++row)
        rows.push_back(&bytes[std::size_t{4} * width * row]);

    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    // The flush brings out errors in buffered writes, which the closing deleter would ignore.
    if (!file || !writePng(file.get(), width, rows) || std::fflush(file.get()) != 0)
        throw Error("can't write {}", path.string());
}

// Each call starts with fresh drawing state. The context holds its own reference to the surface.
Pen penFor(const Image& image)
{
    return {cairo_create(image.surface()), cairo_destroy};
}

} // namespace art
