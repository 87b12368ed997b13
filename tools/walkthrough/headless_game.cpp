/*
 * Runs the game on a clock that moves only when `frame` is called. Gestures and waits come down to
 * calls of `frame`, which delivers the input, counts the frame and ticks the platform. Meanwhile
 * the host and the log sink feed `record`, which adds to the journal and tells `onEvent`. Bad
 * assets are gathered by the sink and thrown at the end of the frame. `fingersDown` remembers
 * where each finger is, so that a glide knows its start and a lift its place.
 */
#include "walkthrough/headless_game.h"

#include "platform/java/local_host.h"
#include "platform/log.h"
#include "platform/sdl/sdl_graphics.h"
#include "shell/level_screen.h"

#include <unistd.h>

#include <filesystem>

namespace sunny {
namespace {

std::string makeTemporaryFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "sunny-XXXXXX";
    // `mkdtemp` writes the real name over the X's in place, so `path` holds the folder's name
    // afterwards.
    if (!mkdtemp(path.data()))
        throw Failure("cannot make a temporary folder");
    return path;
}

long framesIn(double seconds)
{
    // Rounds to the nearest frame: 2.4 intervals make 2 frames, and less than half an interval
    // makes none.
    return std::lround(seconds / frameInterval);
}

} // namespace

HeadlessGame::HeadlessGame(const std::string& assetFolder, int child, std::uint32_t seed,
                           std::unique_ptr<Graphics> graphics)
{
    auto offscreen = graphics ? std::move(graphics) : createOffscreenGraphics();
    auto host = std::make_unique<LocalHost>([this](std::string_view method, std::string_view argument) {
        record("host", argument.empty() ? std::string(method) : named("{} {}", method, argument));
    });
    writableFolder = makeTemporaryFolder();
    services = std::make_unique<Platform>(
        Platform::Setup{assetFolder, writableFolder, std::move(offscreen), nullptr, std::move(host)});

    // Set before the launch, so that the journal has the launch's events too. A bad asset is only
    // noted here, as the sink is called from the middle of the game's own work.
    setLogSink([this](LogLevel level, std::string_view tag, std::string_view text) {
        if (level == LogLevel::BadAsset)
            badAsset += named("{}{}", badAsset.empty() ? "" : "; ", text);
        else if (level == LogLevel::Error || tag == "screen" || tag == "sound" || tag == "music")
            record(tag, std::string(text));
    });
    // The seed and the child must be in place before the launch, which may already use them.
    seedRandom(seed);
    Selected_Character = child;
    application = &initApplication();
    application->launch();
}

HeadlessGame::~HeadlessGame()
{
    // The platform goes first, while the sink and the members it writes to still exist; left to
    // the members' own destruction, `journal` and `badAsset` would be gone before it. The sink
    // must then be cleared, as it holds `this`. The folder goes last, when the platform no longer
    // needs it.
    services.reset();
    setLogSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(writableFolder, ignored);
}

void HeadlessGame::record(std::string_view kind, std::string text)
{
    // `services` is still null while the platform is being built, and null again while it is torn
    // down. The host can report even then, and such events get scene 0.
    journal.push_back({now(), std::string(kind), std::move(text), services ? audio().codeOwner() : 0});
    if (onEvent)
        onEvent(journal.back());
}

void HeadlessGame::frame(const std::function<void()>& deliverInput)
{
    // Input comes before the count and the tick, so the game answers it in the same frame. Events
    // from the input itself carry the time before this frame, and those from the tick the time
    // after it.
    const auto work = [&] {
        if (deliverInput)
            deliverInput();
        ++frames;
        input().tilt(tiltX);
        services->tick();
    };
    if (runFrame) {
        runFrame(work);
    } else {
        work();
        if (frames % 16 == 0)
            services->draw(); // often enough for the sanitizers to watch the drawing code too
    }
    // The text is not cleared, so once an asset is bad every later frame throws too.
    if (!badAsset.empty())
        throw Failure("bad asset: " + badAsset);
}

void HeadlessGame::wait(double seconds)
{
    for (long left = framesIn(seconds); left > 0; --left)
        frame();
}

void HeadlessGame::openLevel(int level)
{
    if (!levelTable.contains(level))
        throw Failure(named("there is no level {}", level));
    // A change under way is played out first, so that it cannot get mixed up with the replacement
    // below.
    while (scenes().isChanging())
        frame();
    Which_level = level;
    ISFeedvocal = isSubView = ispaintviewopen = false;
    frame([level] {
        scenes().replace(levelTable.at(level));
        input().enable(); // as the end of the iris would
    });
}

void HeadlessGame::down(Point position, int finger)
{
    fingersDown[finger] = position;
    frame([=] { input().touchBegan(finger, position); });
}

void HeadlessGame::move(Point position, int finger)
{
    if (!fingersDown.contains(finger))
        throw Failure("the finger is not down");
    fingersDown[finger] = position;
    frame([=] { input().touchMoved(finger, position); });
}

void HeadlessGame::up(int finger)
{
    // Read before the finger is forgotten; it throws if the finger is not down.
    const Point position = fingerPosition(finger);
    fingersDown.erase(finger);
    frame([=] { input().touchEnded(finger, position); });
}

void HeadlessGame::back()
{
    frame([] { input().backKey(); });
}

void HeadlessGame::background()
{
    application->enterBackground();
    frame();
}

void HeadlessGame::foreground()
{
    application->enterForeground();
    frame();
}

void HeadlessGame::tap(Point position)
{
    down(position);
    up();
}

void HeadlessGame::glide(Point to, double seconds, int finger)
{
    const Point from = fingerPosition(finger);
    // At least one move, so that a glide of no time still arrives. The shares start at 1 / `moves`
    // and end at exactly 1: four moves go to 0.25, 0.5, 0.75 and 1.
    const long moves = std::max(1L, framesIn(seconds));
    for (long i = 1; i <= moves; ++i)
        move(lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)), finger);
}

void HeadlessGame::drag(Point from, Point to, double seconds)
{
    down(from);
    glide(to, seconds);
    up();
}

void HeadlessGame::liftAllFingers()
{
    // `up` erases the finger, so each round starts again from the first one left instead of
    // stepping an iterator.
    while (!fingersDown.empty())
        up(fingersDown.begin()->first);
}

Point HeadlessGame::fingerPosition(int finger) const
{
    const auto found = fingersDown.find(finger);
    if (found == fingersDown.end())
        throw Failure("the finger is not down");
    return found->second;
}

Bitmap HeadlessGame::screenshot()
{
    const Picture target =
        graphics().createTarget(static_cast<int>(surfaceShape.width), static_cast<int>(surfaceShape.height));
    // Draws without ticking, so a screenshot takes no game time.
    graphics().draw(services->draw(), *target);
    return graphics().readBack(*target);
}

} // namespace sunny
