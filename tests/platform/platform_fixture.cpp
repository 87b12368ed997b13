/*
 * Builds and tears down the world a platform test runs in: a scratch folder for files, a log sink
 * that sorts messages into lists, and a platform started on them. Assets are written first, then
 * one of the start methods creates the platform, and only then can frames be run or photographed.
 * It also makes damaged copies of text for tests that feed a parser bad input.
 */
#include "platform/platform_fixture.h"

#include "platform/java/local_host.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_handle.h"
#include "platform/text.h"

#include <SDL_image.h>

#include <fstream>
#include <random>

#include <unistd.h>

namespace sunny {

// The process id keeps test processes running side by side out of each other's folders, and the
// fixed seed makes random choices repeat from run to run.
PlatformFixture::PlatformFixture()
    : folder(std::filesystem::temp_directory_path() / named("sunny-fixture-{}", getpid()))
{
    std::filesystem::create_directories(folder / "assets");
    seedRandom(1);
    listenAfresh();
}

void PlatformFixture::listenAfresh()
{
    setLogSink([this](LogLevel level, std::string_view, std::string_view text) {
        (level == LogLevel::Debug ? debugLines : problems).emplace_back(text);
    });
}

PlatformFixture::~PlatformFixture()
{
    // The platform goes first, while the sink still listens and the folder still exists, so
    // problems logged during its shutdown count too. The sink holds this and must be cleared
    // before the object is gone.
    game.reset();
    setLogSink({});
    std::filesystem::remove_all(folder);
    EXPECT_THAT(problems, testing::IsEmpty());
}

void PlatformFixture::writeAsset(const std::string& name, std::string_view bytes) const
{
    std::filesystem::remove(folder / "assets" / name); // overwriting would wait for the disk
    std::ofstream(folder / "assets" / name, std::ios::binary) << bytes;
}

void PlatformFixture::writePicture(const std::string& name, int width, int height, std::vector<Pixel> pixels) const
{
    // One pixel given for a 2 by 2 picture becomes four. At least one is required, because back()
    // has no meaning on an empty vector.
    pixels.resize(static_cast<std::size_t>(width) * height, Pixel(pixels.back()));
    const SdlHandle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(IMG_SavePNG(surface.get(), (folder / "assets" / name).c_str()), 0);
}

void PlatformFixture::startEmpty(Platform::Setup setup)
{
    if (setup.assetFolder.empty())
        setup.assetFolder = folder / "assets";
    setup.writableFolder = folder;
    if (!setup.java) {
        setup.java = std::make_unique<LocalHost>([this](std::string_view method, std::string_view argument) {
            hostCalls.push_back(named("{}({})", method, argument));
        });
    }
    game = std::make_unique<Platform>(std::move(setup));
}

void PlatformFixture::start(Platform::Setup setup)
{
    startEmpty(std::move(setup));
    scenes().replace(std::make_unique<Scene>);
    runFrames(1);
}

void PlatformFixture::startWithGraphics()
{
    start({.graphics = createOffscreenGraphics()});
}

void PlatformFixture::runFrames(int count)
{
    for (int i = 0; i < count; ++i)
        platform().tick();
}

void PlatformFixture::runFor(double seconds)
{
    // Rounded so that a quotient such as 29.9999 gives 30 frames rather than 29.
    runFrames(static_cast<int>(std::lround(seconds / frameInterval)));
}

Bitmap PlatformFixture::photograph()
{
    OffscreenCanvas film;
    film.paint(platform().draw());
    return film.readBack();
}

std::vector<std::string> damagedCopiesOf(const std::string& text)
{
    std::vector<std::string> copies;
    std::mt19937 chance(1);
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == ' ')
            continue;
        copies.push_back(text.substr(0, at));
        copies.push_back(std::string(text).replace(at, 1, 1, static_cast<char>(chance())));
        copies.push_back(std::string(text).erase(at, 1 + chance() % 24));
        // Matches from the middle of a number too: in 30, the step at the 0 replaces only that
        // digit, giving 3999999 among others.
        if (const std::size_t digits = text.find_first_not_of("0123456789.", at) - at; digits > 0) {
            for (const char* absurd : {"0", "-1", "999999", "4294967296", "1e38", "1e999", "1e-44", "nan", "null"})
                copies.push_back(std::string(text).replace(at, digits, absurd));
        }
    }
    return copies;
}

bool isCutShort(const std::string& copy, const std::string& whole)
{
    // A piece erased up to the very end leaves such a beginning too, so those copies count as cut
    // short.
    return copy.size() < whole.size() && whole.starts_with(copy) &&
           whole.find_first_not_of(" \n", copy.size()) != std::string::npos;
}

void PrintTo(Pixel pixel, std::ostream* out)
{
    *out << named("({}, {}, {}, {})", pixel.red, pixel.green, pixel.blue, pixel.alpha);
}

void PrintTo(Point point, std::ostream* out)
{
    *out << named("({}, {})", point.x, point.y);
}

} // namespace sunny
