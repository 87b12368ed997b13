// Reads PNG files into premultiplied pixels: every colour type and depth, transparency chunks and interlacing.
// Gamma and colour-space chunks are ignored, as pictures made for the screen need.
#pragma once

#include "platform/render/graphics.h"

#include <cstdint>
#include <span>

struct libdeflate_decompressor;

namespace sunny {

/// Sides longer than this are refused.
inline constexpr std::uint32_t longestPictureSide = 8192;

/// From the header at the start of a PNG file, or nothing if it is not one.
std::optional<Size> pngSize(std::span<const std::uint8_t> opening);

/// Keeps its buffers from one picture to the next, so that reading many pictures leaves no holes in memory. One thread
/// at a time may use a reader.
class PngReader {
public:
    PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader();

    /// Into `bitmap`, whose memory is reused. False if the file is missing or is no PNG, or is damaged.
    bool read(const std::string& path, Bitmap& bitmap);
    bool decode(std::span<const std::uint8_t> file, Bitmap& bitmap);

private:
    libdeflate_decompressor* inflater;
    std::vector<std::uint8_t> compressed;
    std::vector<std::uint8_t> filtered;
};

/// One for each thread, for as long as the thread lives.
PngReader& pngReaderOfThisThread();

} // namespace sunny
