#include "picture_exporter/image.h"

#include "picture_exporter/error.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace art {
namespace {

Error renderingError(GError* error)
{
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    return Error("{}", owned->message);
}

} // namespace

Image::Image(int width, int height)
    : pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy)
{
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        throw Error("can't make an image of {} x {}", width, height);
}

Image Image::fromSvg(const std::string& svg)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!drawing)
        throw renderingError(error);

    RsvgRectangle view{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &view.width, &view.height))
        throw Error("the drawing has no width and height");
    Image image(static_cast<int>(std::lround(view.width)), static_cast<int>(std::lround(view.height)));
    if (!rsvg_handle_render_document(drawing.get(), penFor(image).get(), &view, &error))
        throw renderingError(error);
    cairo_surface_flush(image.surface());
    return image;
}

Image Image::squeezedTo(int height) &&
{
    const int fullHeight = cairo_image_surface_get_height(surface());
    if (height == fullHeight)
        return std::move(*this);

    Image squeezed(cairo_image_surface_get_width(surface()), height);
    const Pen pen = penFor(squeezed);
    cairo_scale(pen.get(), 1, static_cast<double>(height) / fullHeight);
    cairo_set_source_surface(pen.get(), surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD); // Keeps a background's edges opaque.
    cairo_paint(pen.get());
    cairo_surface_flush(squeezed.surface());
    return squeezed;
}

bool Image::isBlank() const
{
    const auto size =
        static_cast<std::size_t>(cairo_image_surface_get_stride(surface()) * cairo_image_surface_get_height(surface()));
    return std::ranges::all_of(std::span(cairo_image_surface_get_data(surface()), size),
                               [](unsigned char byte) { return byte == 0; });
}

void Image::save(const std::filesystem::path& path) const
{
    if (const auto status = cairo_surface_write_to_png(surface(), path.c_str()); status != CAIRO_STATUS_SUCCESS)
        throw Error("can't write {}: {}", path.string(), cairo_status_to_string(status));
}

Pen penFor(const Image& image)
{
    return {cairo_create(image.surface()), cairo_destroy};
}

} // namespace art
