/*
 * Feeds invented SDL events to the desktop controls and the frame loop, and compares what a
 * recording layer hears with the expected calls. Events are handed over first and the frame is
 * finished after them, which is when gathered moves and the tilt take effect. Window positions run
 * downwards in pixels, while the game's run upwards on a surface of 768 by 1024.
 */
#include "desktop/frame_loop.h"
#include "platform/application.h"
#include "platform/platform_fixture.h"
#include "platform/text.h"

namespace sunny {
namespace {

using testing::ElementsAre;

/// Writes down all that the desktop host tells the game.
struct Recorder : Layer, Application {
    Recorder()
    {
        listenForTouches();
        listenForKeys();
        setAccelerometerEnabled(true);
    }

    // Rounds to whole units, so scaled positions can be compared as text.
    void note(const char* what, Point at) { heard.push_back(named("{} {:.0f} {:.0f}", what, at.x, at.y)); }
    void onTouchesBegan(Point touch) override { note("down", touch); }
    void onTouchesMoved(Point touch) override { note("move", touch); }
    void onTouchesEnded(Point touch) override { note("up", touch); }
    void onKeyReleased() override { heard.emplace_back("back"); }
    void onAcceleration(float x) override { tilt = x; }

    GlContextAttributes glContextAttributes() const override { return {}; }
    bool launch() override { return true; }
    void enterBackground() override { heard.emplace_back("background"); }
    void enterForeground() override { heard.emplace_back("foreground"); }

    std::vector<std::string> heard;
    float tilt = 0;
};

constexpr Size wideWindow{1000, 1000}; // the game's surface is 600 wide, from x = 200

// An `SDL_Event` is a union, so the member that is filled must be the one that belongs to the
// type. `button` has no effect on a motion.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    if (type == SDL_MOUSEMOTION)
        return {.motion = {.type = type, .x = x, .y = y}};
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

SDL_Event key(Uint32 type, SDL_Keycode code)
{
    return {.key = {.type = type, .keysym = {.sym = code}}};
}

SDL_Event windowEvent(Uint8 what)
{
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

struct DesktopControls : PlatformFixture {
    void SetUp() override
    {
        start();
        recorder = stage().add<Recorder>();
    }

    void frame(std::initializer_list<SDL_Event> events, double seconds = frameInterval)
    {
        for (const SDL_Event& event : events)
            controls.handle(event, wideWindow);
        controls.finishFrame(seconds);
    }

    Recorder* recorder = nullptr;
    Controls controls;
};

TEST_F(DesktopControls, TheMouseIsAFingerOnTheSurfaceWithOneMoveAFrame)
{
    // Nothing of this is heard: the motion comes with no button down, and x = 100 lies left of the
    // surface.
    frame({mouse(SDL_MOUSEMOTION, 400, 400), mouse(SDL_MOUSEBUTTONDOWN, 100, 500), mouse(SDL_MOUSEBUTTONUP, 100, 500)});
    // The press lands at (500 - 200) / 600 * 768 = 384 and 1024 - 250 * 1.024 = 768. Of the two
    // motions only the last is passed on, as 576 and 512.
    frame({mouse(SDL_MOUSEBUTTONDOWN, 500, 250), mouse(SDL_MOUSEMOTION, 510, 250), mouse(SDL_MOUSEMOTION, 650, 500)});
    frame({});
    // A drag that leaves the surface is held at its edge, here the lower right corner.
    frame({mouse(SDL_MOUSEMOTION, 990, 1200), mouse(SDL_MOUSEBUTTONUP, 990, 1200)});
    // Finger positions are fractions of the window: 0.35 is pixel 350, which becomes 150 / 600 *
    // 768 = 192.
    frame({{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.35f, .y = 0.75f}}});
    EXPECT_THAT(recorder->heard, ElementsAre("down 384 768", "move 576 512", "move 768 0", "up 768 0", "down 192 256"));
}

TEST_F(DesktopControls, OnlyEscapeReachesTheGameAndTheTiltEasesInAndOut)
{
    frame({key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYUP, SDLK_SPACE), key(SDL_KEYDOWN, SDLK_ESCAPE),
           key(SDL_KEYUP, SDLK_ESCAPE)});
    for (const auto& [press, release] : {std::pair{key(SDL_KEYDOWN, SDLK_LEFT), key(SDL_KEYUP, SDLK_LEFT)},
                                         std::pair{mouse(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_RIGHT),
                                                   mouse(SDL_MOUSEBUTTONUP, 500, 500, SDL_BUTTON_RIGHT)}}) {
        // After 0.1 s the tilt must be on its way but not yet at -1; a further second brings it
        // there exactly.
        frame({press}, 0.1);
        EXPECT_THAT(recorder->tilt, testing::AllOf(testing::Lt(0), testing::Gt(-1)));
        frame({}, 1);
        EXPECT_EQ(recorder->tilt, -1);
        frame({release}, 1);
        EXPECT_EQ(recorder->tilt, 0);
    }
    // The right button has left no "down" behind, so it tilts without acting as a finger.
    EXPECT_THAT(recorder->heard, ElementsAre("back"));
}

TEST_F(DesktopControls, MinimisingLiftsTheFingerAndOnlyItsEndIsAReturnToTheForeground)
{
    FrameLoop loop(*recorder);
    // The first restore has no minimising before it and must pass unheard, as must the maximising
    // in between. The finger is lifted at its last position before the game goes to the
    // background.
    for (const SDL_Event& event : {windowEvent(SDL_WINDOWEVENT_RESTORED), mouse(SDL_MOUSEBUTTONDOWN, 500, 500),
                                   windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MAXIMIZED),
                                   windowEvent(SDL_WINDOWEVENT_RESTORED)})
        EXPECT_TRUE(loop.handle(event, wideWindow));
    EXPECT_THAT(recorder->heard, ElementsAre("down 384 512", "up 384 512", "background", "foreground"));
}

} // namespace
} // namespace sunny
