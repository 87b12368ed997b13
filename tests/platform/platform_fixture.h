// A running platform over a scratch folder of assets, with an empty scene on stage and an ear on the log.
#pragma once

#include "platform/platform.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace sunny {

class PlatformFixture : public testing::Test {
protected:
    PlatformFixture();
    /// Fails the test if it leaves a problem in `problems`.
    ~PlatformFixture() override;

    /// Assets are indexed at the start, so each must be written once before it; it may be rewritten later.
    void writeAsset(const std::string& name, std::string_view bytes) const;
    /// `pixels` are not premultiplied, top row first; a single one fills the picture.
    void writePicture(const std::string& name, int width, int height, std::vector<Pixel> pixels) const;

    /// Fills in the folders, and a host that writes to `hostCalls` unless the set-up has one.
    void start(Platform::Setup setup = {});
    void startWithGraphics();
    /// Like `start`, but stops short of the first scene.
    void startEmpty(Platform::Setup setup = {});

    void listenAfresh();

    static Scene& stage() { return *scenes().runningScene(); }
    static void runFrames(int count);
    static void runFor(double seconds);
    /// The stage as pixels, one to a design point, over nothing.
    static Bitmap photograph();
    static Pixel pixelAt(const Bitmap& picture, int x, int y) { return picture.at(x, picture.height - 1 - y); }

    std::vector<std::string> takeProblems() { return std::exchange(problems, {}); }
    /// Takes the problems, and lets the log report again assets that it has reported once.
    std::vector<std::string> takeProblemsAfresh()
    {
        listenAfresh();
        return takeProblems();
    }

    const std::filesystem::path folder;
    std::vector<std::string> problems; ///< errors and bad assets
    std::vector<std::string> debugLines;
    std::vector<std::string> hostCalls;
    std::unique_ptr<Platform> game;
};

inline constexpr Pixel clearPixel{};
inline constexpr Pixel redPixel{255, 0, 0, 255};
inline constexpr Pixel greenPixel{0, 255, 0, 255};
inline constexpr Pixel bluePixel{0, 0, 255, 255};
inline constexpr Pixel whitePixel{255, 255, 255, 255};

/// Every beginning of a file, and copies with one byte changed, one piece cut out or one number made absurd.
std::vector<std::string> damagedCopiesOf(const std::string& text);
/// Whether `copy` is `whole` with more than blanks cut off its end.
bool isCutShort(const std::string& copy, const std::string& whole);

void PrintTo(Pixel pixel, std::ostream* out);
void PrintTo(Point point, std::ostream* out);

MATCHER_P(IsNearPoint, expected, "")
{
    return distance(arg, expected) < 0.02f;
}

inline auto IsAt(float x, float y)
{
    return IsNearPoint(Point{x, y});
}

MATCHER_P4(IsBox, x, y, width, height, "")
{
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
    return distance({arg.x, arg.y}, {x, y}) + distance({arg.width, arg.height}, {width, height}) < 0.02f;
}

MATCHER_P4(IsColor, red, green, blue, alpha, "")
{
    return std::abs(arg.red - red) <= 2 && std::abs(arg.green - green) <= 2 && std::abs(arg.blue - blue) <= 2 &&
           std::abs(arg.alpha - alpha) <= 2;
}

} // namespace sunny
