/*
 * Checks who hears touches, keys and tilts, and when. Listeners write what they hear, in order,
 * into one list owned by the fixture, so a test compares a whole history at once, and a missing
 * entry proves as much as a present one. Input is delivered within the call that reports it, while
 * actions and scene changes move on only when a test runs frames. The later tests replace the
 * scene and watch which side of the change still ticks, listens or plays sounds.
 */
#include "platform/action/actions.h"
#include "platform/platform_fixture.h"
#include "platform/scene/button_group.h"
#include "platform/text.h"

namespace sunny {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it hears.
class Listener : public Layer {
public:
    // Keeps a reference to the list, not a copy, so the order between several listeners is
    // preserved. The list must outlive the listener.
    Listener(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard)
    {
        listenForTouches();
        listenForKeys();
    }

    std::function<void()> reaction = [] {};
    void ring() { heard.push_back(name + " rang"); }

private:
    void note(const std::string& what)
    {
        // Runs before the entry is written. If the reaction removes this listener's own branch
        // from the tree, the next line still uses its members, so the listener must stay alive
        // until its handler has returned.
        reaction();
        heard.push_back(name + " " + what);
    }
    void onTouchesBegan(Point touch) override { note(named("down {:.0f}", touch.x)); }
    void onTouchesMoved(Point touch) override { note(named("move {:.0f}", touch.x)); }
    void onTouchesEnded(Point touch) override { note(named("up {:.0f}", touch.x)); }
    void onKeyReleased() override { note("back"); }
    void onAcceleration(float x) override { note(named("tilt {}", x)); }

    std::string name;
    std::vector<std::string>& heard;
};

struct Input : PlatformFixture {
    void SetUp() override
    {
        writePicture("button.png", 20, 20, {redPixel});
        // Empty is enough, as the tests look only at which loops are registered and not at their
        // sound.
        writeAsset("tap water.mp3", "");
        startWithGraphics();
        screen = stage().add<Listener>(0, "screen", heard);
    }

    static void tap(Point point)
    {
        input().touchBegan(1, point);
        input().touchEnded(1, point);
    }
    // Empties the list as it hands it over, so the next check starts afresh.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    /// A scene that listens, and says when it is built and when half a second of it has run.
    SceneMaker sceneCalled(const std::string& name)
    {
        // The name is captured by value because the maker may be called after this function has
        // returned. "built" is noted when the scene is made, not when it is asked for.
        return [this, name] {
            heard.push_back(name + " built");
            auto scene = std::make_unique<Scene>();
            scene->add<Listener>(0, name, heard)->run(later(0.5f, [this, name] { heard.push_back(name + " ran"); }));
            return scene;
        };
    }

    std::vector<std::string> heard;
    Listener* screen = nullptr;
};

TEST_F(Input, LayersShareTouchesAndKeysFrontToBackInTheirOwnCoordinates)
{
    // Its order of 1 puts the panel in front of the screen's other contents. Shifted by 100, it
    // hears a touch at 150 as 50, while the screen behind it still hears 150.
    screen->add<Listener>(1, "panel", heard)->setX(100);
    tap({150, 0});
    input().backKey();
    EXPECT_THAT(heard, ElementsAre("panel down 50", "screen down 150", "panel up 50", "screen up 150", "panel back",
                                   "screen back"));
}

TEST_F(Input, AButtonSwallowsItsTouchAndFiresOnRelease)
{
    Node* holder = screen->add<Node>();
    auto* group = holder->add<ButtonGroup>();
    ImageButton* button = group->addButton("button.png", {0, 0}, [this](auto&) { heard.emplace_back("pressed"); });

    input().touchBegan(1, canvasCentre);
    EXPECT_THAT(heard, IsEmpty());
    // The button is 20 wide and centred here, so a point 10 away each way is on its corner and
    // still counts; 11 to the side is off.
    input().touchEnded(1, canvasCentre + Point{10, 10});
    EXPECT_THAT(takeHeard(), ElementsAre("pressed"));

    input().touchBegan(1, canvasCentre);
    input().touchEnded(1, canvasCentre + Point{11, 0});
    // The screen's silence matters as well: a swallowed touch doesn't reach the layers behind,
    // even when it ends off the button.
    EXPECT_THAT(heard, IsEmpty()) << "the finger slid off";

    // Six ways to put the button out of reach: hiding, disabling or scaling to nothing, on the
    // button itself or on something above it. A scale of false or true becomes 0 or 1.
    const std::function<void(bool)> switches[] = {
        [=](bool on) { holder->setVisible(on); }, [=](bool on) { button->setVisible(on); },
        [=](bool on) { group->setEnabled(on); },  [=](bool on) { button->setEnabled(on); },
        [=](bool on) { group->setScale(on); },    [=](bool on) { button->setScale(on); }};
    for (const auto& turn : switches) {
        turn(false);
        tap(canvasCentre);
        // With the button out of reach the touch falls through to the screen, which hears it at
        // 384, the middle of the canvas.
        EXPECT_THAT(takeHeard(), ElementsAre("screen down 384", "screen up 384")) << "switch " << &turn - switches;
        turn(true);
    }
}

TEST_F(Input, ASecondFingerEndsTheFirstWhichIsThenIgnored)
{
    input().touchBegan(1, {10, 0});
    input().touchMoved(1, {11, 0});
    // The first finger is ended where it was last heard, at 11. Its later move and release at 12
    // then belong to no touch and are dropped.
    input().touchBegan(2, {20, 0});
    input().touchMoved(1, {12, 0});
    input().touchEnded(1, {12, 0});
    input().touchMoved(2, {21, 0});
    input().touchEnded(2, {21, 0});
    EXPECT_THAT(heard, ElementsAre("screen down 10", "screen move 11", "screen up 11", "screen down 20",
                                   "screen move 21", "screen up 21"));
}

TEST_F(Input, OneSwitchGatesEverythingYetFreesTheFinger)
{
    screen->setAccelerometerEnabled(true);
    input().touchBegan(1, {10, 0});
    input().disable();
    input().touchMoved(1, {11, 0});
    // This release isn't passed on, but it must still free the finger, or the tap at 30 below
    // would go unheard.
    input().touchEnded(1, {11, 0});
    input().backKey();
    input().tilt(-1);
    input().touchBegan(1, {20, 0});
    input().enable();
    // Input is on again, but this touch began while it was off, so its end isn't passed on either.
    input().touchEnded(1, {20, 0});
    tap({30, 0});
    EXPECT_THAT(heard, ElementsAre("screen down 10", "screen down 30", "screen up 30"));
}

TEST_F(Input, OnlyTheEndOfAnEarlierTouchArrivesDuringAPause)
{
    input().touchBegan(1, {10, 0});
    scenes().pause();
    input().touchMoved(1, {11, 0});
    input().backKey();
    // The screen heard this touch begin, so it is told of the end even during the pause and isn't
    // left waiting with a finger down.
    input().touchEnded(1, {12, 0});
    tap({20, 0});
    EXPECT_THAT(takeHeard(), ElementsAre("screen down 10", "screen up 12"));

    input().touchBegan(1, {30, 0});
    scenes().resume();
    input().touchEnded(1, {30, 0});
    EXPECT_THAT(heard, IsEmpty()) << "nobody heard this touch begin";
}

TEST_F(Input, AListenerMayRemoveItsParent)
{
    // The panel is in front and hears the touch first. Its reaction removes the screen, which must
    // then not hear the same touch.
    screen->add<Listener>(1, "panel", heard)->reaction = [this] { screen->removeFromParent(); };
    input().touchBegan(1, {10, 0});
    runFrames(1);
    input().touchEnded(1, {10, 0});
    EXPECT_THAT(heard, ElementsAre("panel down 10"));
}

using SceneChanges = Input;

TEST_F(SceneChanges, TheFirstLeaveWinsAndTakesEffectAtTheNextFrame)
{
    const Scene* before = &stage();
    scenes().replace(sceneCalled("map"));
    scenes().replace(sceneCalled("juicer"));
    // Nobody hears this key: the old scene is still on stage but is already being left.
    input().backKey();
    EXPECT_EQ(&stage(), before);
    runFrames(1);
    input().backKey();
    // "juicer built" is missing, so the maker of the second replacement isn't even called.
    EXPECT_THAT(heard, ElementsAre("map built", "map back"));
}

TEST_F(SceneChanges, InATransitionBothTickAndNeitherHearsAndItsEndSwitchesInputOn)
{
    input().touchBegan(1, {10, 0});
    scenes().replace(sceneCalled("map"), plainFade(1));
    // Started after the leave began, so it isn't stopped with the older actions. It runs at 0.7
    // seconds and its own attempt to change the scene is ignored.
    screen->run(later(0.7f, [this] {
        heard.emplace_back("screen ran");
        scenes().replace(sceneCalled("juicer"));
    }));
    runFor(0.9);
    input().backKey();
    // The end of the transition must switch input on even if something else switched it off in the
    // meantime.
    input().disable();
    runFor(0.1);
    // The touch began on the old screen, whose scene is gone; the new one must not hear an end
    // without a beginning.
    input().touchEnded(1, {10, 0});
    input().backKey();
    EXPECT_THAT(heard, ElementsAre("screen down 10", "map built", "map ran", "screen ran", "map back"));
}

TEST_F(SceneChanges, TheSceneThatIsLeftStopsAtOnceDownToItsLeavesButMayStartAfresh)
{
    auto* child = screen->add<Listener>(0, "child", heard);
    auto* grandchild = child->add<Listener>(0, "grandchild", heard);
    // This action and the next two are under way when the scene is left, on three levels of the
    // tree, and none may leave a trace in the list.
    screen->run(later(0.2f, [this] { scenes().replace(sceneCalled("juicer")); }));
    child->after(0.1f, &Listener::ring);
    grandchild->run(later(0.3f, [this] { heard.emplace_back("grandchild ran"); }));

    scenes().replace(sceneCalled("map"), plainFade(1));
    // A node of the old scene may still begin something new during the fade, such as an animation
    // for leaving.
    grandchild->run(later(0.1f, [this] { heard.emplace_back("grandchild bounced"); }));
    runFor(1.1);
    EXPECT_THAT(heard, ElementsAre("map built", "grandchild bounced", "map ran"));
}

TEST_F(SceneChanges, TheAccelerometerAndLoopingSoundsGoWithTheirScreen)
{
    // Tilting is off until a layer asks for it, so this first value goes unheard.
    input().tilt(-0.5f);
    screen->setAccelerometerEnabled(true);
    input().tilt(-1);
    EXPECT_THAT(heard, ElementsAre("screen tilt -1"));
    loopEffect("tap water.mp3");

    EffectId nextScreensLoop = 0;
    scenes().replace(
        [&] {
            // Started while the new scene is being built, so stopping the old screen's loops must
            // spare this one.
            nextScreensLoop = loopEffect("tap water.mp3");
            return std::make_unique<Scene>();
        },
        plainFade(1));
    // The loop goes with the leave, not at the end of the fade.
    EXPECT_THAT(audio().loops(), ElementsAre(testing::Field(&AudioPlayer::Loop::id, nextScreensLoop)));
    runFor(1.1);
    EXPECT_FALSE(input().isAccelerometerOn());
    EXPECT_THAT(audio().loops(), ElementsAre(testing::Field(&AudioPlayer::Loop::id, nextScreensLoop)));
}

} // namespace
} // namespace sunny
