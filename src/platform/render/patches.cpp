#include "platform/render/patches.h"

#include <algorithm>
#include <span>

namespace sunny {
namespace {

constexpr int largestUncut = 256 * 256; // pixels
constexpr int bandHeight = 64;

bool isOpaque(std::span<const Pixel> pixels)
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.alpha == 255; });
}

/// In pixels. Smoothing reads one pixel beyond the band, so the rows and columns around it count too.
Patch bandAt(const Bitmap& bitmap, int top)
{
    const int bottom = std::min(top + bandHeight, bitmap.height);
    const auto hasInk = [](Pixel pixel) { return pixel.alpha != 0; };
    std::ptrdiff_t left = bitmap.width;
    std::ptrdiff_t right = 0;
    bool opaque = true;
    for (std::ptrdiff_t y = std::max(top - 1, 0); y < std::min(bottom + 1, bitmap.height); ++y) {
        const auto row = std::span(bitmap.pixels).subspan(y * bitmap.width, bitmap.width);
        opaque = opaque && isOpaque(row);
        left = std::find_if(row.begin(), row.begin() + left, hasInk) - row.begin();
        right = row.rend() - std::find_if(row.rbegin(), row.rend() - right, hasInk);
    }
    const Point from{std::max<std::ptrdiff_t>(left - 1, 0), top};
    const Point to{std::min<std::ptrdiff_t>(right + 1, bitmap.width), bottom};
    return {{from.x, from.y, to.x - from.x, to.y - from.y}, opaque};
}

} // namespace

std::vector<Patch> patchesOf(const Bitmap& bitmap)
{
    if (bitmap.width * bitmap.height <= largestUncut)
        return {{wholeTexture, isOpaque(bitmap.pixels)}};

    std::vector<Patch> patches;
    for (int top = 0; top < bitmap.height; top += bandHeight) {
        const Patch band = bandAt(bitmap, top);
        Patch* above = patches.empty() ? nullptr : &patches.back();
        if (above && above->opaque == band.opaque && above->uv.top() == band.uv.y && above->uv.x == band.uv.x &&
            above->uv.width == band.uv.width)
            above->uv.height += band.uv.height;
        else if (band.uv.width > 0)
            patches.push_back(band);
    }
    const Affine toShares{1 / static_cast<float>(bitmap.width), 0, 0, 1 / static_cast<float>(bitmap.height)};
    for (Patch& patch : patches)
        patch.uv = toShares.apply(patch.uv);
    return patches;
}

} // namespace sunny
