// Replays walkthroughs and prints what each screen costs, or with --memory how much memory many tours need.
#include "timing.h"
#include "walkthrough/player.h"
#include "walkthrough/stage_view.h"

#include <malloc.h>
#include <sys/resource.h>

#include <iostream>
#include <utility>

namespace sunny {
namespace {

/// Drawing is the slow part of the benchmark itself, so only some frames are drawn.
constexpr int drawEvery = 20;

/// Stands in for the window.
class Display {
public:
    /// Reading back one pixel that depends on the frame waits for the drawing without copying all of it.
    void drawAndWait(const DrawList& list)
    {
        graphics().draw(list, *window);
        DrawList shrunk;
        shrunk.addQuad(window, Blend::Normal, {}, {0, 0, canvasSize.width, canvasSize.height},
                       premultiplied(white, 255));
        graphics().draw(shrunk, *probe);
        graphics().readBack(*probe);
    }

private:
    Picture window = graphics().createTarget(600, 1000);
    Picture probe = graphics().createTarget(1, 1);
};

struct Costs {
    std::vector<double> builds;
    std::vector<double> ownWork;
    std::vector<double> wholeFrames;
    std::vector<double> screensDrawn;
};

/// How many whole screens of pixels the list covers, overlaps counted as often as they are drawn.
double screensOfPixels(const DrawList& list)
{
    double area = 0;
    const auto& corners = list.vertices();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Point a = corners[i].position;
        const Point b = corners[i + 1].position;
        const Point c = corners[i + 2].position;
        area += std::abs(static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(c.x - a.x) * (b.y - a.y));
    }
    return area / 2 / (static_cast<double>(canvasSize.width) * canvasSize.height);
}

class Meter {
public:
    Meter(HeadlessGame& game, std::map<std::string, Costs>& costs) : costs(costs)
    {
        game.onEvent = [this](const Event& event) {
            if (event.kind == "screen")
                startBuild(event.text);
        };
        game.runFrame = [this](const auto& work) { measure(work); };
    }

private:
    void startBuild(const std::string& screen)
    {
        // Kept pictures stay, as they do in the game: each is read in the first build of a walkthrough that shows it,
        // the round fade's iris included, and in no later one.
        pictures().clear();
        building = screen;
        buildStart = Clock::now();
    }

    void measure(const std::function<void()>& work)
    {
        const auto start = Clock::now();
        work();
        const DrawList& list = platform().draw();
        if (!building.empty()) {
            DrawList firstPicture; // decodes all that the new screen shows
            scenes().newestScene()->drawTree(firstPicture);
            costs[std::exchange(building, "")].builds.push_back(millisecondsSince(buildStart));
            return;
        }
        Costs& screen = costs[std::string(frontScreen()->name)];
        screen.ownWork.push_back(millisecondsSince(start));
        screen.screensDrawn.push_back(screensOfPixels(list));
        if (++frames % drawEvery == 0) {
            display.drawAndWait(list);
            screen.wholeFrames.push_back(millisecondsSince(start));
        }
    }

    std::map<std::string, Costs>& costs;
    Display display;
    std::string building;
    Clock::time_point buildStart;
    long frames = 0;
};

long peakMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

/// What the heap holds now, and what the allocator has taken from the system for it: the difference is free memory,
/// which grows where the heap fragments. Unlike the resident size, neither is swayed by pages given back.
struct Heap {
    double inUse;
    double taken;
};

Heap heapNow()
{
    const struct mallinfo2 heap = mallinfo2();
    constexpr double mebibyte = 1 << 20;
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / mebibyte,
            static_cast<double>(heap.arena + heap.hblkhd) / mebibyte};
}

void printScreens(const std::vector<std::string>& scripts)
{
    std::map<std::string, Costs> costs;
    for (const std::string& script : scripts) {
        HeadlessGame game(ASSET_DIR);
        Meter meter(game, costs);
        Player(game, {}).play(readScript(script));
    }
    constexpr std::string_view row = "{:<24}{:>14.2f}{:>20.2f}{:>19.1f}{:>16.2f}\n";
    fmt::print("{:<24}{:>14}{:>20}{:>19}{:>16}\n", "screen, in ms", "own work p99", "whole frame median",
               "build, cache empty", "screens drawn");
    costs.erase("SplashActivity"); // its cost is part of the start-up figure
    std::vector<double> drawn;
    for (const auto& [screen, cost] : costs) {
        drawn.push_back(percentile(cost.screensDrawn, 0.5));
        fmt::print(row, screen, percentile(cost.ownWork, 0.99), percentile(cost.wholeFrames, 0.5),
                   percentile(cost.builds, 0.5), drawn.back());
    }
    fmt::print("screens of pixels drawn per frame, median of each screen's median: {:.2f}\n", percentile(drawn, 0.5));
}

void printMemory(int tours, const std::string& start, const std::string& tour)
{
    HeadlessGame game(ASSET_DIR);
    Player player(game, {});
    Display display; // its textures go before the game's renderer
    game.runFrame = [frames = 0, &display](const auto& work) mutable {
        work();
        if (++frames % drawEvery == 0)
            display.drawAndWait(platform().draw());
    };
    player.play(readScript(start));
    const auto script = readScript(tour);
    for (int round = 1; round <= tours; ++round) {
        player.forgetEvents();
        player.play(script);
        if (round <= 2 || round % 10 == 0 || round == tours) {
            const Heap heap = heapNow();
            fmt::print("peak memory after tour {} of all levels: {} MiB, heap in use {:.2f} MiB of {:.2f} taken\n",
                       round, peakMebibytes(), heap.inUse, heap.taken);
        }
    }
}

} // namespace
} // namespace sunny

int main(int count, char** words)
{
    try {
        const std::vector<std::string> arguments(words + 1, words + count);
        if (arguments.size() == 4 && arguments[0] == "--memory")
            sunny::printMemory(std::stoi(arguments[1]), arguments[2], arguments[3]);
        else
            sunny::printScreens(arguments);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
