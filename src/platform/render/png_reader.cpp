/*
 * A PNG file is checked chunk by chunk, inflated in one go, unfiltered row by row and turned into
 * premultiplied pixels. The header is validated before anything is sized or indexed by it, and the
 * later steps rely on that. Plain eight-bit RGBA pictures are worked on inside the bitmap's own
 * memory; the others pass through a buffer that the reader keeps between calls, and are written
 * out pass by pass. Filters refer to the raw bytes of neighbouring pixels, so a row must not be
 * premultiplied while the next still needs it.
 */
#include "platform/render/png_reader.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace sunny {
namespace {

constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t bigEndian(const std::uint8_t* bytes)
{
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           bytes[3];
}

enum ColorType : std::uint8_t { Grey = 0, Rgb = 2, Indexed = 3, GreyAlpha = 4, RgbAlpha = 6 };

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    unsigned depth = 0; // bits a sample
    ColorType colorType = Grey;
    bool interlaced = false;

    unsigned channels() const
    {
        // Types 1 and 5 do not exist, and `validDepth` refuses them and anything above 6, so only
        // a header that has passed it may be indexed here.
        constexpr std::array<unsigned, 7> perType{1, 0, 3, 1, 2, 0, 4};
        return perType[colorType];
    }
    unsigned bitsPerPixel() const { return channels() * depth; }
    /// The distance in bytes to the same sample of the pixel before, as the filters count it.
    std::size_t filterStep() const { return std::max(1U, bitsPerPixel() / 8); }
    // Rows start on whole bytes: ten pixels of one bit fill two bytes, (10 + 7) / 8 rounded down.
    std::size_t rowBytes(std::uint32_t pixels) const { return (std::size_t{pixels} * bitsPerPixel() + 7) / 8; }
};

bool validDepth(ColorType type, unsigned depth)
{
    switch (type) {
    case Grey: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case Indexed: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case Rgb:
    case GreyAlpha:
    case RgbAlpha: return depth == 8 || depth == 16;
    }
    return false;
}

std::optional<Header> readHeader(std::span<const std::uint8_t> data)
{
    if (data.size() != 13)
        return std::nullopt;
    Header header{bigEndian(data.data()), bigEndian(data.data() + 4), data[8], static_cast<ColorType>(data[9]),
                  data[12] == 1};
    const bool sized =
        header.width > 0 && header.height > 0 && std::max(header.width, header.height) <= longestPictureSide;
    if (!sized || !validDepth(header.colorType, header.depth) || data[10] != 0 || data[11] != 0 || data[12] > 1)
        return std::nullopt;
    return header;
}

/// One of the seven reduced pictures of an interlaced file, or the whole picture of a plain one.
struct Pass {
    std::uint32_t left, top, across, down; // where its first pixel goes and the steps between its pixels
    std::uint32_t width, height;
};

std::vector<Pass> passesOf(const Header& header)
{
    constexpr std::array<Pass, 7> adam7{{{0, 0, 8, 8, 0, 0},
                                         {4, 0, 8, 8, 0, 0},
                                         {0, 4, 4, 8, 0, 0},
                                         {2, 0, 4, 4, 0, 0},
                                         {0, 2, 2, 4, 0, 0},
                                         {1, 0, 2, 2, 0, 0},
                                         {0, 1, 1, 2, 0, 0}}};
    if (!header.interlaced)
        return {{0, 0, 1, 1, header.width, header.height}};
    std::vector<Pass> passes;
    for (Pass pass : adam7) {
        // A pass that starts beyond the picture has no rows in the stream, not even filter bytes,
        // and the subtractions below could wrap. A picture four pixels wide has no second pass, as
        // that starts at column 4.
        if (header.width <= pass.left || header.height <= pass.top)
            continue;
        // Rounded up, so that a last partial step still counts: for width 10 the first pass has
        // (10 - 0 + 7) / 8 = 2 pixels, at columns 0 and 8.
        pass.width = (header.width - pass.left + pass.across - 1) / pass.across;
        pass.height = (header.height - pass.top + pass.down - 1) / pass.down;
        passes.push_back(pass);
    }
    return passes;
}

// Picks the neighbour closest to left + up - upLeft. Ties go to left, then up; the format fixes
// that order, and another would give other bytes. For 10, 20 and 12 the guess is 18, the distances
// are 8, 2 and 6, and up wins with 20.
std::uint8_t paeth(int left, int up, int upLeft)
{
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left);
    const int toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// Undoes a row's filter in place. The row above is null for a pass's first row, which counts as zeros.
bool unfilter(std::uint8_t kind, std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::size_t step)
{
    // Sums wrap at 256, as the format wants: 200 + 100 gives 44.
    const auto add = [](std::uint8_t& byte, int prediction) { byte = static_cast<std::uint8_t>(byte + prediction); };
    switch (kind) {
    case 0: break;
    case 1:
        // The first pixel has none to its left, which counts as zero, so its bytes stay.
        for (std::size_t i = step; i < length; ++i)
            add(row[i], row[i - step]);
        break;
    case 2:
        for (std::size_t i = 0; above && i < length; ++i)
            add(row[i], above[i]);
        break;
    case 3:
        // Added as int, so that 255 + 255 does not wrap before it is halved.
        for (std::size_t i = 0; i < length; ++i)
            add(row[i], ((i >= step ? row[i - step] : 0) + (above ? above[i] : 0)) / 2);
        break;
    case 4:
        // With zeros above, the guess equals the left byte, so `paeth` would pick left every time:
        // the same as kind 1.
        if (!above)
            return unfilter(1, row, above, length, step);
        for (std::size_t i = 0; i < step; ++i)
            add(row[i], above[i]);
        for (std::size_t i = step; i < length; ++i)
            add(row[i], paeth(row[i - step], above[i], above[i - step]));
        break;
    default: return false;
    }
    return true;
}

inline Pixel premultipliedPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    // Both shortcuts give what `premultiplied` would and spare its divisions. In between, red 200
    // at alpha 128 becomes (25600 + 127) / 255 = 100.
    if (alpha == 255)
        return {red, green, blue, 255};
    return alpha == 0 ? Pixel{} : premultiplied({red, green, blue}, alpha);
}

/// What a file says about colours beyond its pixels.
struct Colors {
    std::array<Pixel, 256> palette{};                       // not premultiplied, opaque black beyond the file's entries
    std::optional<std::array<std::uint16_t, 3>> clearColor; // grey or red, green, blue, at the file's depth
};

/// Writes one unfiltered row of a pass to every `across`-th pixel from `out`.
void convertRow(const Header& header, const Colors& colors, const std::uint8_t* row, std::uint32_t width, Pixel* out,
                std::uint32_t across)
{
    if (header.depth == 8 && header.colorType == Rgb && !colors.clearColor) {
        for (std::uint32_t x = 0; x < width; ++x, row += 3)
            out[std::size_t{x} * across] = {row[0], row[1], row[2], 255};
        return;
    }

    const unsigned depth = header.depth;
    const unsigned channels = header.channels();
    const auto sample = [&](std::size_t index) -> unsigned {
        if (depth == 16)
            return (unsigned{row[2 * index]} << 8) | row[2 * index + 1];
        if (depth == 8)
            return row[index];
        const std::size_t bit = index * depth;
        // Samples are packed from the high bit down: at depth 2, sample 5 starts at bit 10, so
        // byte 1 is shifted right by 8 - 2 - 2 = 4 and masked with 3.
        return (row[bit / 8] >> (8 - depth - bit % 8)) & ((1U << depth) - 1);
    };
    const auto eightBits = [depth](unsigned value) {
        // Stretched so that the largest value becomes 255: at depth 2, 2 gives 170 and 3 gives
        // 255. Sixteen bits keep their high byte.
        return static_cast<std::uint8_t>(depth == 16 ? value >> 8 : value * 255 / ((1U << depth) - 1));
    };
    for (std::uint32_t x = 0; x < width; ++x) {
        const std::size_t first = std::size_t{x} * channels;
        Pixel& pixel = out[std::size_t{x} * across];
        switch (header.colorType) {
        case Indexed: {
            const Pixel entry = colors.palette[sample(first)];
            pixel = premultipliedPixel(entry.red, entry.green, entry.blue, entry.alpha);
            break;
        }
        case Grey:
        case GreyAlpha: {
            const unsigned grey = sample(first);
            // Compared at the file's own depth: at 16 bits 0x1234 and 0x1235 both end as 0x12, but
            // only the one the file names is clear.
            const bool clear = colors.clearColor && grey == (*colors.clearColor)[0];
            const std::uint8_t alpha = header.colorType == GreyAlpha ? eightBits(sample(first + 1)) : clear ? 0 : 255;
            pixel = premultipliedPixel(eightBits(grey), eightBits(grey), eightBits(grey), alpha);
            break;
        }
        case Rgb:
        case RgbAlpha: {
            const std::array<unsigned, 3> rgb{sample(first), sample(first + 1), sample(first + 2)};
            const bool clear = colors.clearColor && rgb[0] == (*colors.clearColor)[0] &&
                               rgb[1] == (*colors.clearColor)[1] && rgb[2] == (*colors.clearColor)[2];
            const std::uint8_t alpha = header.colorType == RgbAlpha ? eightBits(sample(first + 3)) : clear ? 0 : 255;
            pixel = premultipliedPixel(eightBits(rgb[0]), eightBits(rgb[1]), eightBits(rgb[2]), alpha);
            break;
        }
        }
    }
}

bool readTransparency(const Header& header, std::span<const std::uint8_t> data, Colors& colors)
{
    if (header.colorType == Indexed) {
        if (data.size() > colors.palette.size())
            return false;
        for (std::size_t i = 0; i < data.size(); ++i)
            colors.palette[i].alpha = data[i];
        return true;
    }
    const std::size_t samples = header.colorType == Grey ? 1 : header.colorType == Rgb ? 3 : 0;
    // Types with an alpha channel of their own end here, and the file is refused.
    if (samples == 0 || data.size() != 2 * samples)
        return false;
    std::array<std::uint16_t, 3> color{};
    for (std::size_t i = 0; i < samples; ++i)
        color[i] = static_cast<std::uint16_t>((data[2 * i] << 8) | data[2 * i + 1]);
    colors.clearColor = color;
    return true;
}

void premultiplyRow(Pixel* row, std::uint32_t width)
{
    for (Pixel& pixel : std::span(row, width)) {
        if (pixel.alpha != 255)
            pixel = pixel.alpha == 0 ? Pixel{} : premultiplied({pixel.red, pixel.green, pixel.blue}, pixel.alpha);
    }
}

/// Unfilters rows of eight-bit red, green, blue and alpha, each after its filter byte, and moves each up to close the
/// gaps. A row is premultiplied only once the next has been unfiltered against it.
bool closeUpRows(std::uint8_t* bytes, std::uint32_t width, std::uint32_t height)
{
    const std::size_t rowBytes = std::size_t{width} * sizeof(Pixel);
    const auto pixelRow = [&](std::uint32_t y) { return reinterpret_cast<Pixel*>(bytes + y * rowBytes); };
    for (std::uint32_t y = 0; y < height; ++y) {
        std::uint8_t* filtered = bytes + y * (rowBytes + 1);
        const std::uint8_t* above = y == 0 ? nullptr : bytes + (y - 1) * rowBytes;
        if (!unfilter(filtered[0], filtered + 1, above, rowBytes, sizeof(Pixel)))
            return false;
        // Row y moves back by y + 1 bytes, one for each filter byte so far, so the two places may
        // overlap and memcpy would not do. At two pixels a row, row 1 goes from bytes 10 to 17 to
        // bytes 8 to 15.
        std::memmove(bytes + y * rowBytes, filtered + 1, rowBytes);
        if (y > 0)
            premultiplyRow(pixelRow(y - 1), width);
    }
    premultiplyRow(pixelRow(height - 1), width);
    return true;
}

bool isCritical(const std::uint8_t* type)
{
    // Bit 0x20 makes an ASCII letter lower case: IDAT is critical, tEXt is not and may be skipped.
    return (type[0] & 0x20) == 0;
}

} // namespace

// Needs only the first 29 bytes of a file: signature, chunk length and type, and the header's 13
// bytes. The checksum is not looked at, so a size given here does not promise that the file
// decodes.
std::optional<Size> pngSize(std::span<const std::uint8_t> opening)
{
    constexpr std::size_t headerEnd = 8 + 8 + 13;
    if (opening.size() < headerEnd || !std::equal(signature.begin(), signature.end(), opening.begin()) ||
        bigEndian(opening.data() + 8) != 13 || std::memcmp(opening.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const auto header = readHeader(opening.subspan(16, 13));
    if (!header)
        return std::nullopt;
    return Size{static_cast<float>(header->width), static_cast<float>(header->height)};
}

PngReader::PngReader() : inflater(libdeflate_alloc_decompressor())
{
    if (!inflater)
        throw std::bad_alloc();
}

PngReader::~PngReader()
{
    libdeflate_free_decompressor(inflater);
}

bool PngReader::read(const std::string& path, Bitmap& bitmap)
{
    // Mapped rather than copied, so that the file takes no memory of the reader's own.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    // mmap refuses a length of zero, so an empty file is turned away first.
    const bool sized = fstat(descriptor, &status) == 0 && status.st_size > 0;
    void* mapped = sized
                       ? mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0)
                       : MAP_FAILED;
    close(descriptor);
    if (mapped == MAP_FAILED)
        return false;
    const std::span bytes(static_cast<const std::uint8_t*>(mapped), static_cast<std::size_t>(status.st_size));
    const bool decoded = decode(bytes, bitmap);
    munmap(mapped, bytes.size());
    return decoded;
}

// Walks the chunks, then inflates and converts. On false the bitmap may already have its new size
// and partly written pixels, so its content counts only after true.
bool PngReader::decode(std::span<const std::uint8_t> bytes, Bitmap& bitmap)
{
    if (bytes.size() < signature.size() || !std::equal(signature.begin(), signature.end(), bytes.begin()))
        return false;

    std::optional<Header> header;
    Colors colors;
    std::vector<std::span<const std::uint8_t>> pieces; // of the compressed pixels
    bool ended = false;
    for (std::size_t at = signature.size(); !ended;) {
        // A chunk is at least 12 bytes: length, type and checksum. `at` never passes the end, so
        // the subtractions cannot wrap; a file that stops before IEND fails here.
        if (bytes.size() - at < 12)
            return false;
        const std::uint32_t length = bigEndian(&bytes[at]);
        if (length > bytes.size() - at - 12)
            return false;
        const std::uint8_t* type = &bytes[at + 4];
        const auto data = bytes.subspan(at + 8, length);
        if (libdeflate_crc32(0, type, std::size_t{length} + 4) != bigEndian(&bytes[at + 8 + length]))
            return false;
        at += std::size_t{length} + 12;

        const auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
        if (!header) {
            // IHDR has to come first. A second one falls through to the last branch, where it is
            // refused as critical.
            if (!is("IHDR") || !(header = readHeader(data)))
                return false;
        } else if (is("IDAT")) {
            pieces.push_back(data);
        } else if (is("PLTE")) {
            if (length % 3 != 0 || length / 3 > colors.palette.size())
                return false;
            for (std::size_t i = 0; i < length / 3; ++i)
                colors.palette[i] = {data[3 * i], data[3 * i + 1], data[3 * i + 2], 255};
        } else if (is("tRNS")) {
            if (!readTransparency(*header, data, colors))
                return false;
        } else if (is("IEND")) {
            ended = true;
        } else if (isCritical(type)) {
            return false;
        }
    }
    if (pieces.empty())
        return false;

    const std::vector<Pass> passes = passesOf(*header);
    std::size_t inflatedSize = 0;
    for (const Pass& pass : passes)
        inflatedSize += pass.height * (1 + header->rowBytes(pass.width));

    std::span<const std::uint8_t> stream = pieces.front();
    // The compressed stream may be split between chunks at any byte, and the inflater wants it
    // whole; a single piece is read straight from the file's bytes.
    if (pieces.size() > 1) {
        compressed.clear();
        for (const auto piece : pieces)
            compressed.insert(compressed.end(), piece.begin(), piece.end());
        stream = compressed;
    }
    bitmap.width = static_cast<int>(header->width);
    bitmap.height = static_cast<int>(header->height);
    const std::size_t pixelCount = std::size_t{header->width} * header->height;
    if (!header->interlaced && header->depth == 8 && header->colorType == RgbAlpha) {
        // The usual kind is inflated into the bitmap itself, whose rows then close up, so that it needs no more memory.
        bitmap.pixels.resize((inflatedSize + sizeof(Pixel) - 1) / sizeof(Pixel));
        // The pixels were sized to hold the filter bytes too, rounded up to whole pixels: two by
        // two takes 18 bytes, so five pixels until the rows have closed up.
        auto* const bytes = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
        // Given null for the actual length, libdeflate fails unless the output is exactly
        // `inflatedSize` bytes, so a stream that is too short or too long is refused.
        if (libdeflate_zlib_decompress(inflater, stream.data(), stream.size(), bytes, inflatedSize, nullptr) !=
                LIBDEFLATE_SUCCESS ||
            !closeUpRows(bytes, header->width, header->height))
            return false;
        bitmap.pixels.resize(pixelCount);
        return true;
    }

    filtered.resize(inflatedSize);
    if (libdeflate_zlib_decompress(inflater, stream.data(), stream.size(), filtered.data(), filtered.size(), nullptr) !=
        LIBDEFLATE_SUCCESS)
        return false;
    bitmap.pixels.resize(pixelCount);
    std::uint8_t* row = filtered.data();
    for (const Pass& pass : passes) {
        const std::size_t rowBytes = header->rowBytes(pass.width);
        // Each pass is filtered as a picture of its own, so its first row has none above.
        const std::uint8_t* above = nullptr;
        for (std::uint32_t y = 0; y < pass.height; ++y, row += rowBytes + 1) {
            if (!unfilter(row[0], row + 1, above, rowBytes, header->filterStep()))
                return false;
            Pixel* out =
                &bitmap.pixels[(std::size_t{pass.top} + std::size_t{y} * pass.down) * header->width + pass.left];
            convertRow(*header, colors, row + 1, pass.width, out, pass.across);
            above = row + 1;
        }
    }
    return true;
}

PngReader& pngReaderOfThisThread()
{
    // One reader a thread, since the decompressor and the buffers serve one call at a time; the
    // next picture on the thread uses them again.
    thread_local PngReader reader;
    return reader;
}

} // namespace sunny
