#include "platform/render/patches.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>

namespace sunny {
namespace {

constexpr int largestUncut = 256 * 256; // pixels
constexpr int bandHeight = 64;
/// Opacity is judged in blocks of this many columns, and an opaque middle is made of whole blocks. The middles of
/// neighbouring bands then often line up and join.
constexpr int blockWidth = 16; // pixels

bool hasInk(Pixel pixel)
{
    return pixel.alpha != 0;
}

bool isOpaque(std::span<const Pixel> pixels)
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.alpha == 255; });
}

/// In pixels, left to right. Smoothing reads one pixel beyond what is drawn, so the rows and columns around each part
/// count too: the band has rows [top - 1, bottom], and an opaque middle leaves out the block at each of its sides
/// unless that is the picture's edge.
struct Band {
    int top = 0, bottom = 0;
    int left = 0, right = 0;             ///< the ink
    int middleLeft = 0, middleRight = 0; ///< opaque, and empty if none is worth drawing apart
};

Band bandAt(const Bitmap& bitmap, int top)
{
    Band band{top, std::min(top + bandHeight, bitmap.height), bitmap.width, 0, 0, 0};
    // Whole pixels are and-ed, a block at a time and row by row, which is quick: the alpha of the result tells which
    // blocks are opaque. A last block that is not whole is looked at pixel by pixel.
    using Block = std::array<std::uint32_t, blockWidth>;
    const auto wholeBlocks = static_cast<std::size_t>(bitmap.width / blockWidth);
    std::vector<Block> all(wholeBlocks + 1, Block{});
    for (Block& block : all)
        block.fill(~std::uint32_t{0});
    bool lastBlockOpaque = true;
    std::ptrdiff_t left = bitmap.width;
    std::ptrdiff_t right = 0;
    for (std::ptrdiff_t y = std::max(top - 1, 0); y < std::min(band.bottom + 1, bitmap.height); ++y) {
        const auto row = std::span(bitmap.pixels).subspan(y * bitmap.width, bitmap.width);
        for (std::size_t block = 0; block < wholeBlocks; ++block) {
            Block pixels;
            std::memcpy(pixels.data(), &row[block * blockWidth], sizeof pixels);
            for (int column = 0; column < blockWidth; ++column)
                all[block][column] &= pixels[column];
        }
        lastBlockOpaque = lastBlockOpaque && isOpaque(row.subspan(wholeBlocks * blockWidth));
        left = std::find_if(row.begin(), row.begin() + left, hasInk) - row.begin();
        right = row.rend() - std::find_if(row.rbegin(), row.rend() - right, hasInk);
    }
    band.left = static_cast<int>(std::max<std::ptrdiff_t>(left - 1, 0));
    band.right = static_cast<int>(std::min<std::ptrdiff_t>(right + 1, bitmap.width));
    const auto opaqueBlock = [&](std::size_t block) {
        return block == wholeBlocks ? lastBlockOpaque : std::ranges::all_of(all[block], [](std::uint32_t pixel) {
            return std::bit_cast<Pixel>(pixel).alpha == 255;
        });
    };

    // The longest run of opaque blocks.
    for (std::size_t block = 0; block * blockWidth < static_cast<std::size_t>(bitmap.width);) {
        const std::size_t start = block;
        while (block * blockWidth < static_cast<std::size_t>(bitmap.width) && opaqueBlock(block))
            ++block;
        const int from = start == 0 ? 0 : static_cast<int>(start + 1) * blockWidth;
        const int to = block * blockWidth >= static_cast<std::size_t>(bitmap.width)
                           ? bitmap.width
                           : static_cast<int>(block - 1) * blockWidth;
        if (to - from > band.middleRight - band.middleLeft) {
            band.middleLeft = from;
            band.middleRight = to;
        }
        ++block;
    }
    if (band.middleRight - band.middleLeft < blockWidth)
        band.middleLeft = band.middleRight = 0;
    return band;
}

/// Adds a part of a band, joining it to the part just above it if that is alike. Gives the part it is in.
Patch* addPart(std::vector<Patch>& patches, int left, int right, const Band& band, bool opaque)
{
    if (right <= left)
        return nullptr;
    const auto above = std::ranges::find_if(patches, [&](const Patch& patch) {
        return patch.opaque == opaque && patch.uv.top() == static_cast<float>(band.top) &&
               patch.uv.x == static_cast<float>(left) && patch.uv.right() == static_cast<float>(right);
    });
    if (above != patches.end()) {
        above->uv.height += static_cast<float>(band.bottom - band.top);
        return &*above;
    }
    patches.push_back({Rect{static_cast<float>(left), static_cast<float>(band.top), static_cast<float>(right - left),
                            static_cast<float>(band.bottom - band.top)},
                       opaque});
    return &patches.back();
}

void toShares(Patch& patch, const Affine& shares)
{
    patch.uv = shares.apply(patch.uv);
    for (Patch& part : patch.upright)
        toShares(part, shares);
}

/// A small picture is drawn as one part: its ink, and the clear row and column around it that smoothing reads, so that
/// it looks the same however it is turned. A picture with no ink at all keeps its whole box.
Patch inkOf(const Bitmap& bitmap)
{
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const auto row = std::span(bitmap.pixels).subspan(static_cast<std::size_t>(y) * bitmap.width, bitmap.width);
        const auto first = std::ranges::find_if(row, hasInk);
        if (first == row.end())
            continue;
        left = std::min(left, static_cast<int>(first - row.begin()));
        right = std::max(right, static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), hasInk)));
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right <= left)
        return {wholeTexture, false};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, bitmap.width);
    bottom = std::min(bottom + 1, bitmap.height);
    const auto width = static_cast<float>(bitmap.width);
    const auto height = static_cast<float>(bitmap.height);
    return {Rect{left / width, top / height, (right - left) / width, (bottom - top) / height}, isOpaque(bitmap.pixels)};
}

} // namespace

std::vector<Patch> patchesOf(const Bitmap& bitmap)
{
    if (bitmap.width * bitmap.height <= largestUncut)
        return {inkOf(bitmap)};

    std::vector<Patch> patches;
    for (int top = 0; top < bitmap.height; top += bandHeight) {
        const Band band = bandAt(bitmap, top);
        const bool opaque = band.middleLeft == band.left && band.middleRight == band.right;
        Patch* patch = addPart(patches, band.left, band.right, band, opaque);
        if (!patch)
            continue;
        if (opaque || band.middleRight == band.middleLeft) {
            addPart(patch->upright, band.left, band.right, band, opaque);
        } else {
            addPart(patch->upright, band.left, band.middleLeft, band, false);
            addPart(patch->upright, band.middleLeft, band.middleRight, band, true);
            addPart(patch->upright, band.middleRight, band.right, band, false);
        }
    }
    const Affine shares{1 / static_cast<float>(bitmap.width), 0, 0, 1 / static_cast<float>(bitmap.height)};
    for (Patch& patch : patches) {
        if (patch.opaque || std::ranges::none_of(patch.upright, &Patch::opaque))
            patch.upright.clear();
        toShares(patch, shares);
    }
    return patches;
}

} // namespace sunny
