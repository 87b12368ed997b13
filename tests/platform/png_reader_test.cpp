/*
 * Checks a PNG reader against files built byte by byte in memory, and a group of decoding threads
 * against files on disk. Samples are packed into scanlines, compressed and wrapped in chunks with
 * correct checksums, so a file is wrong only where a test makes it so. The reader's answer is
 * compared as premultiplied pixels, with an empty list standing for a refusal. The last test
 * writes shades of grey whose value equals the job's index, which shows at once when a picture
 * reaches the wrong job.
 */
#include "platform/render/decoding_threads.h"
#include "platform/render/png_reader.h"

#include <gmock/gmock.h>
#include <libdeflate.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace sunny {
namespace {

using Bytes = std::vector<std::uint8_t>;

void appendBigEndian(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk is the length, a type of exactly four characters, the data and a checksum. The length
// counts the data alone, while the checksum also covers the type, hence the 4 added to its size.
void appendChunk(Bytes& file, const char* type, const Bytes& data)
{
    appendBigEndian(file, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    appendBigEndian(file, libdeflate_crc32(0, &file[start], data.size() + 4));
}

Bytes zlib(const Bytes& raw)
{
    libdeflate_compressor* squeezer = libdeflate_alloc_compressor(6);
    Bytes packed(libdeflate_zlib_compress_bound(squeezer, raw.size()));
    packed.resize(libdeflate_zlib_compress(squeezer, raw.data(), raw.size(), packed.data(), packed.size()));
    libdeflate_free_compressor(squeezer);
    return packed;
}

/// A picture given as samples, one row of `width * channels` a line, at any depth.
struct Samples {
    std::uint8_t colorType;
    unsigned depth;
    std::uint32_t width;
    std::vector<std::vector<unsigned>> rows;

    // Indexed by PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey with alpha, 6 RGBA. Types 1 and
    // 5 do not exist and give 0; a type above 6 throws.
    unsigned channels() const { return std::array{1U, 0U, 3U, 1U, 2U, 0U, 4U}.at(colorType); }
};

/// Packs one row of samples at the picture's depth, after a filter byte.
Bytes packRow(const Samples& picture, const std::vector<unsigned>& samples, std::uint8_t filter)
{
    Bytes row{filter};
    unsigned bits = 0;
    unsigned filled = 0;
    for (const unsigned sample : samples) {
        if (picture.depth == 16) {
            row.push_back(static_cast<std::uint8_t>(sample >> 8));
            row.push_back(static_cast<std::uint8_t>(sample));
            continue;
        }
        // Earlier samples move up, so the leftmost ends in the highest bits, as PNG orders them.
        // Depths 1, 2, 4 and 8 all divide 8, so a byte fills exactly.
        bits = (bits << picture.depth) | sample;
        filled += picture.depth;
        if (filled == 8) {
            row.push_back(static_cast<std::uint8_t>(bits));
            bits = filled = 0;
        }
    }
    // A row ends on a whole byte, with the unused low bits zero. Samples 1, 0, 1 at depth 1 leave
    // binary 101 with 3 bits filled; shifted left by 5 they become 10100000.
    if (filled > 0)
        row.push_back(static_cast<std::uint8_t>(bits << (8 - filled)));
    return row;
}

/// Unfiltered rows, in Adam7's seven passes if `interlaced`.
Bytes scanlines(const Samples& picture, bool interlaced)
{
    Bytes raw;
    if (!interlaced) {
        for (const auto& row : picture.rows) {
            const Bytes packed = packRow(picture, row, 0);
            raw.insert(raw.end(), packed.begin(), packed.end());
        }
        return raw;
    }
    // Each pass gives its first column, first row, column step and row step. A picture 3 wide and
    // 1 high uses three of them: the first takes column 0, the fourth column 2 and the sixth
    // column 1, each as a scanline of its own.
    constexpr std::array<std::array<unsigned, 4>, 7> passes{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    for (const auto [left, top, across, down] : passes) {
        for (std::size_t y = top; y < picture.rows.size(); y += down) {
            std::vector<unsigned> row;
            for (std::size_t x = left; x < picture.width; x += across) {
                for (unsigned channel = 0; channel < picture.channels(); ++channel)
                    row.push_back(picture.rows[y][x * picture.channels() + channel]);
            }
            // A pass with no columns must not leave even a filter byte. In a picture 3 wide the
            // second pass, which starts at column 4, adds nothing.
            if (!row.empty()) {
                const Bytes packed = packRow(picture, row, 0);
                raw.insert(raw.end(), packed.begin(), packed.end());
            }
        }
    }
    return raw;
}

Bytes header(std::uint32_t width, std::uint32_t height, unsigned depth, std::uint8_t colorType, bool interlaced)
{
    Bytes data;
    appendBigEndian(data, width);
    appendBigEndian(data, height);
    data.insert(data.end(), {static_cast<std::uint8_t>(depth), colorType, 0, 0, interlaced});
    return data;
}

Bytes signature()
{
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
}

/// `extra` chunks go between the header and the pixels, which are split in two chunks to be read as one.
Bytes pngFile(const Samples& picture, bool interlaced, const std::vector<std::pair<const char*, Bytes>>& extra = {})
{
    Bytes file = signature();
    appendChunk(file, "IHDR",
                header(picture.width, static_cast<std::uint32_t>(picture.rows.size()), picture.depth, picture.colorType,
                       interlaced));
    for (const auto& [type, data] : extra)
        appendChunk(file, type, data);
    const Bytes packed = zlib(scanlines(picture, interlaced));
    const auto half = packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2);
    appendChunk(file, "IDAT", Bytes(packed.begin(), half));
    appendChunk(file, "IDAT", Bytes(half, packed.end()));
    appendChunk(file, "IEND", {});
    return file;
}

// Gives an empty list when the reader refuses the file, which the refusal test relies on. A new
// reader each time keeps one file from affecting the next.
std::vector<Pixel> decoded(const Bytes& file)
{
    PngReader reader;
    Bitmap bitmap;
    if (!reader.decode(file, bitmap))
        return {};
    return bitmap.pixels;
}

constexpr Pixel opaque(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return {red, green, blue, 255};
}

struct Kind {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    Samples picture;
    std::vector<std::pair<const char*, Bytes>> extra;
    std::vector<Pixel> expected;
};

void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

class PngKinds : public testing::TestWithParam<Kind> {};

TEST_P(PngKinds, AreReadAsPremultipliedPixelsPlainAndInterlaced)
{
    const Kind& kind = GetParam();
    EXPECT_THAT(decoded(pngFile(kind.picture, false, kind.extra)), testing::ElementsAreArray(kind.expected));
    EXPECT_THAT(decoded(pngFile(kind.picture, true, kind.extra)), testing::ElementsAreArray(kind.expected));
}

// Colours are zero too, because premultiplying by an alpha of 0 wipes them: grey 100 with alpha 0
// is expected as this.
const Pixel clear{};

// Samples below 8 bits are stretched to the full range: at 4 bits 15 becomes 255 and 1 becomes 17.
// A tRNS chunk names one clear shade or colour in two bytes a channel or, for a palette, one alpha
// for each entry from the first; entries past its end are opaque, as the third is here. Of 16 bits
// the high byte stays, so 0x1234 reads as 0x12.
INSTANTIATE_TEST_SUITE_P(
    PngReader, PngKinds,
    testing::Values(
        Kind{"grey", {0, 8, 3, {{0, 128, 255}}}, {}, {opaque(0, 0, 0), opaque(128, 128, 128), opaque(255, 255, 255)}},
        Kind{"greyOneBit", {0, 1, 3, {{1, 0, 1}}}, {}, {opaque(255, 255, 255), opaque(0, 0, 0), opaque(255, 255, 255)}},
        Kind{"greyFourBitsWithAClearShade",
             {0, 4, 3, {{15, 5, 1}}},
             {{"tRNS", {0, 5}}},
             {opaque(255, 255, 255), clear, opaque(17, 17, 17)}},
        Kind{"greyAndAlpha", {4, 8, 2, {{200, 128, 100, 0}}}, {}, {premultiplied({200, 200, 200}, 128), clear}},
        Kind{"colourWithAClearColour",
             {2, 8, 2, {{10, 20, 30, 40, 50, 60}}},
             {{"tRNS", {0, 40, 0, 50, 0, 60}}},
             {opaque(10, 20, 30), clear}},
        Kind{"paletteTwoBitsWithAlphas",
             {3, 2, 3, {{0, 1, 2}}},
             {{"PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255}}, {"tRNS", {255, 0}}},
             {opaque(255, 0, 0), clear, opaque(0, 0, 255)}},
        Kind{"sixteenBitsKeepTheHighByte",
             {6, 16, 2, {{0x1234, 0xabcd, 0xffff, 0xffff, 0xff00, 0x00ff, 0x8000, 0x8080}}},
             {},
             {opaque(0x12, 0xab, 0xff), premultiplied({0xff, 0x00, 0x80}, 0x80)}},
        Kind{"eightBitAlphaOverNineByNine",
             {6, 8, 9, std::vector(9, std::vector<unsigned>{0,   0,   0,   0,   10, 20, 30, 255, 10, 20, 30, 255,
                                                            255, 255, 255, 128, 10, 20, 30, 255, 10, 20, 30, 255,
                                                            10,  20,  30,  255, 10, 20, 30, 255, 10, 20, 30, 0})},
             {},
             [] {
                 // Nine columns and rows leave none of the seven passes empty, and the first pass
                 // takes a second step, to column and row 8.
                 std::vector<Pixel> row{clear,
                                        opaque(10, 20, 30),
                                        opaque(10, 20, 30),
                                        premultiplied({255, 255, 255}, 128),
                                        opaque(10, 20, 30),
                                        opaque(10, 20, 30),
                                        opaque(10, 20, 30),
                                        opaque(10, 20, 30),
                                        clear};
                 std::vector<Pixel> all;
                 for (int y = 0; y < 9; ++y)
                     all.insert(all.end(), row.begin(), row.end());
                 return all;
             }()}),
    [](const auto& info) { return std::string(info.param.name); });

/// Two rows of two RGBA pixels, each row under the given filter, with the bytes the filter leaves.
Bytes filteredFile(std::uint8_t filter, const Bytes& secondRow)
{
    // The leading 0 is this row's own filter, whichever one is tested. It leaves the row as it
    // stands, for the second row to refer to; secondRow comes without its filter byte.
    const Bytes firstRow{0, 10, 20, 30, 40, 50, 60, 70, 80};
    Bytes raw = firstRow;
    raw.push_back(filter);
    raw.insert(raw.end(), secondRow.begin(), secondRow.end());
    Bytes file = signature();
    appendChunk(file, "IHDR", header(2, 2, 8, 6, false));
    appendChunk(file, "IDAT", zlib(raw));
    appendChunk(file, "IEND", {});
    return file;
}

TEST(PngReader, UndoesEachFilter)
{
    // The second row is to read 11 21 31 41, 51 61 71 81 under the first row's 10 20 30 40, 50 60 70 80.
    const std::vector<Pixel> expected{{10, 20, 30, 40}, {50, 60, 70, 80}, {11, 21, 31, 41}, {51, 61, 71, 81}};
    // Filters work on the stored bytes and premultiplying comes after, so the expected pixels are
    // listed as stored and converted here.
    const auto premultipliedAll = [](std::vector<Pixel> pixels) {
        for (Pixel& pixel : pixels)
            pixel = premultiplied({pixel.red, pixel.green, pixel.blue}, pixel.alpha);
        return pixels;
    };
    // Filter 1 takes off the pixel to the left: 51 - 11 = 40. Filter 2 takes off the one above: 11
    // - 10 = 1. Filter 3 takes off half of left plus above, rounded down: 11 - 10 / 2 = 6 where
    // nothing is on the left, then 51 - (11 + 50) / 2 = 21.
    const std::vector<std::pair<std::uint8_t, Bytes>> filters{
        {0, {11, 21, 31, 41, 51, 61, 71, 81}}, {1, {11, 21, 31, 41, 40, 40, 40, 40}},
        {2, {1, 1, 1, 1, 1, 1, 1, 1}},         {3, {6, 11, 16, 21, 51 - 30, 61 - 40, 71 - 50, 81 - 60}},
        {4, {1, 1, 1, 1, 1, 1, 1, 1}}, // above is nearest everywhere
    };
    for (const auto& [filter, row] : filters)
        EXPECT_EQ(decoded(filteredFile(filter, row)), premultipliedAll(expected)) << "filter " << int{filter};
}

TEST(PngReader, RefusesWhatIsDamagedOrUnreadable)
{
    const Samples picture{6, 8, 2, {{1, 2, 3, 255, 4, 5, 6, 255}}};
    const Bytes good = pngFile(picture, false);
    ASSERT_FALSE(decoded(good).empty());

    Bytes badCrc = good;
    // The signature takes 8 bytes, the length and type 8 and the header's data 13, so the checksum
    // fills bytes 29 to 32.
    badCrc[30] ^= 1; // in the header's checksum
    Bytes notDeflate = signature();
    appendChunk(notDeflate, "IHDR", header(2, 1, 8, 6, false));
    appendChunk(notDeflate, "IDAT", {1, 2, 3, 4, 5, 6});
    appendChunk(notDeflate, "IEND", {});
    // An upper-case first letter marks a chunk as critical, so a reader that does not know it must
    // give up.
    Bytes unknownCritical = signature();
    appendChunk(unknownCritical, "IHDR", header(2, 1, 8, 6, false));
    appendChunk(unknownCritical, "ABCD", {});
    Bytes noPixels = signature();
    appendChunk(noPixels, "IHDR", header(2, 1, 8, 6, false));
    appendChunk(noPixels, "IEND", {});
    Bytes badDepth = signature();
    appendChunk(badDepth, "IHDR", header(2, 1, 4, 6, false));
    Bytes huge = signature();
    appendChunk(huge, "IHDR", header(longestPictureSide + 1, 1, 8, 6, false));
    // The five bytes are just what one RGBA pixel needs, and filters run from 0 to 4, so only the
    // 5 is wrong.
    Bytes badFilter = signature();
    appendChunk(badFilter, "IHDR", header(1, 1, 8, 6, false));
    appendChunk(badFilter, "IDAT", zlib({5, 1, 2, 3, 4}));
    appendChunk(badFilter, "IEND", {});
    // Two rows of two RGBA pixels need 2 * (1 + 8) = 18 bytes; the 9 here make only the first row.
    Bytes shortPixels = signature();
    appendChunk(shortPixels, "IHDR", header(2, 2, 8, 6, false));
    appendChunk(shortPixels, "IDAT", zlib({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    appendChunk(shortPixels, "IEND", {});

    for (const auto& [name, file] : std::vector<std::pair<const char*, Bytes>>{
             {"empty", {}},
             {"signature only", signature()},
             {"cut short", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
             {"bad checksum", badCrc},
             {"pixels that do not inflate", notDeflate},
             {"unknown critical chunk", unknownCritical},
             {"no pixels", noPixels},
             {"a depth the colour type lacks", badDepth},
             {"too wide", huge},
             {"unknown filter", badFilter},
             {"too few pixels", shortPixels},
         })
        EXPECT_TRUE(decoded(file).empty()) << name;
    EXPECT_FALSE(pngSize(huge).has_value());
    EXPECT_EQ(pngSize(good), (Size{2, 1}));
}

TEST(PngReader, ReusesItsBitmapForPicturesOfAnySize)
{
    PngReader reader;
    Bitmap bitmap;
    // The larger picture goes first, so six old pixels would show if the bitmap did not shrink to
    // one.
    ASSERT_TRUE(reader.decode(pngFile({0, 8, 3, {{1, 2, 3}, {4, 5, 6}}}, false), bitmap));
    ASSERT_TRUE(reader.decode(pngFile({0, 8, 1, {{9}}}, false), bitmap));
    EXPECT_EQ(bitmap.width, 1);
    EXPECT_EQ(bitmap.height, 1);
    EXPECT_THAT(bitmap.pixels, testing::ElementsAre(opaque(9, 9, 9)));
}

/// Pictures on disk of one grey shade each, `side` pixels square, with every tenth file damaged.
std::vector<std::string> writeShades(const std::filesystem::path& folder, int count, std::uint32_t side)
{
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    for (int shade = 0; shade < count; ++shade) {
        // Starts as opaque white; the loop then sets the three colours and leaves each alpha at
        // 255. The shade has to fit a byte, so count may be at most 256.
        const Samples picture{6, 8, side, std::vector(side, std::vector<unsigned>(std::size_t{side} * 4, 255))};
        Samples shaded = picture;
        for (auto& row : shaded.rows) {
            for (std::size_t i = 0; i < row.size(); i += 4)
                row[i] = row[i + 1] = row[i + 2] = static_cast<unsigned>(shade);
        }
        Bytes file = pngFile(shaded, false);
        if (shade % 10 == 9)
            file.resize(file.size() / 2);
        paths.push_back(folder / ("shade" + std::to_string(shade) + ".png"));
        std::ofstream(paths.back(), std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    return paths;
}

TEST(DecodingThreads, EachJobGivesItsOwnPicturesWhicheverThreadDecodesIt)
{
    const auto folder = std::filesystem::temp_directory_path() / ("decoding-" + std::to_string(getpid()));
    // Large enough for some finished pictures to be let go before they are asked for.
    for (const std::uint32_t side : {16U, 700U}) {
        // At side 700 a decoded picture takes 700 * 700 * 4 = 1,960,000 bytes, so thirty come to
        // almost 59 MB, against 1,024 bytes each at side 16.
        const std::vector<std::string> paths = writeShades(folder, 30, side);
        // Made anew each round and gone before the next one rewrites the same paths. The job
        // handles are declared after it and so are released before it.
        DecodingThreads threads;
        std::vector<std::shared_ptr<DecodingThreads::Job>> jobs;
        for (const std::string& path : paths)
            jobs.push_back(threads.start(path));
        jobs[3].reset(); // its picture went before it was drawn
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (std::size_t shade = jobs.size(); shade-- > 0;) { // backwards, so that some are still queued
            if (!jobs[shade])
                continue;
            Bitmap here;
            std::vector<Patch> patches;
            const Bitmap* bitmap = threads.finish(*jobs[shade], here, patches);
            // Matches the files that writeShades cut in half: 9, 19 and 29.
            if (shade % 10 == 9) {
                EXPECT_EQ(bitmap, nullptr) << shade;
                continue;
            }
            ASSERT_NE(bitmap, nullptr) << shade;
            const auto grey = static_cast<std::uint8_t>(shade);
            EXPECT_EQ(bitmap->width, static_cast<int>(side));
            EXPECT_EQ(bitmap->at(0, 0), (Pixel{grey, grey, grey, 255})) << shade;
            EXPECT_EQ(bitmap->pixels.back(), (Pixel{grey, grey, grey, 255})) << shade;
            ASSERT_EQ(patches.size(), 1U) << shade; // one opaque part, found with the pixels
            EXPECT_TRUE(patches[0].opaque) << shade;
        }
        jobs.push_back(threads.start(paths[0])); // left queued or decoding when the threads stop
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace sunny
