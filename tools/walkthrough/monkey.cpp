/*
 * Plays random gestures on the game and checks that it can still be left. `Monkey::play` makes one
 * gesture after another until its virtual time is up, lets screen changes finish, and returns to
 * the given level whenever it finds itself on the map. `escapeToMap` works its way to the map from
 * wherever the game is and throws if anything of the old screen lingers there. `tryHomeButton`
 * checks the other way out, the button inside a level. The gestures are drawn from the monkey's
 * own seeded generator, and many of them aim at pictures now in view.
 */
#include "walkthrough/monkey.h"

#include "shell/level_screen.h"
#include "walkthrough/stage_view.h"

#include <algorithm>

namespace sunny {
namespace {

/// Throws if a screen that was left started a sound after the latest map had been built. The scenes are numbered in
/// the order they were built, so a later level and its sounds do not count.
void checkLeftScreensAreSilent(const HeadlessGame& game)
{
    const auto& events = game.events();
    // Searching backwards finds the latest map. If none was ever built, there is nothing to check.
    const auto map = std::find_if(events.rbegin(), events.rend(), [](const Event& event) {
        return event.kind == "screen" && event.text == "LevelScreen";
    });
    if (map == events.rend())
        return;
    // The base of a reverse iterator is the element after the one it stands for: for a map at
    // index 7 the walk starts at 8, with what came after it.
    for (auto event = map.base(); event != events.end(); ++event) {
        if (event->kind == "sound" && event->scene < map->scene)
            throw Failure(named("{} sounds at {:.2f} s over the map, from the screen that was left", event->text,
                                event->seconds));
    }
}

} // namespace

void escapeToMap(HeadlessGame& game)
{
    constexpr double patience = 45; // seconds; longer than any step keeps input off
    // Both outlast the gesture that set them: a finger stays down until lifted, and a tilt is
    // reported every frame.
    game.liftAllFingers();
    game.tilt(0);
    const double deadline = game.now() + patience;
    // A level tapped on the map last keeps input off until it opens, and then it has to be left too.
    while (!isSettledOn("LevelScreen") || !input().isEnabled()) {
        if (game.now() > deadline && isSettledOn("LevelScreen"))
            throw Failure("input is off on the map");
        if (game.now() > deadline)
            throw Failure(named("the back key does not lead from {} to the map", frontScreen()->name));
        // On the map there is nothing to press, so time just passes until input is on. The title
        // and the choice of a child are left forwards, by a tap; elsewhere the back key is
        // pressed.
        if (isSettledOn("LevelScreen"))
            game.frame();
        else if (isSettledOn("MainScreen") && !picturesInView("MS_btnplay.png").empty())
            game.tap(centreOnCanvas(picturesInView("MS_btnplay.png").front()));
        else if (isSettledOn("CharacterSelection"))
            game.tap({forChild(578, 198), 350});
        else
            game.back();
        // Gives a press up to 15 frames to take effect before the next one, and stops as soon as
        // the map is there.
        for (int i = 0; i < 15 && !isSettledOn("LevelScreen"); ++i)
            game.frame();
    }
    // Gives a late sound from the old screen a moment to reach the journal before the check. Input
    // is tested again below, as it may have changed in these frames.
    game.wait(0.1);
    checkLeftScreensAreSilent(game);
    if (!input().isEnabled())
        throw Failure("input is off on the map");
    if (!audio().loops().empty())
        throw Failure(named("{} is looping on the map", audio().loops().front().name));
    if (input().isAccelerometerOn())
        throw Failure("the accelerometer is on on the map");
}

// Comes after `escapeToMap`, which has made sure that input is on; nothing here turns it on.
void tryHomeButton(HeadlessGame& game)
{
    static constexpr int plainLevel = 6;
    game.frame([] {
        Which_level = plainLevel; // not through `openLevel`, which would clear what the monkey may have left set
        scenes().replace(levelTable.at(plainLevel));
    });
    // `at` throws if no such picture is in view, so a missing button is a failure too.
    game.tap(centreOnCanvas(picturesInView("Setting_2.png").at(0)));
    game.wait(1.5);
    if (!isSettledOn("LevelScreen"))
        throw Failure("home does not work in the next level");
}

void Monkey::play(double seconds, int level)
{
    for (const double end = game.now() + seconds; game.now() < end;) {
        doSomething();
        // Plays out the change first, so that the test below sees the screen it leads to.
        while (scenes().isChanging())
            game.frame();
        if (level != 0 && isSettledOn("LevelScreen")) {
            escapeToMap(game);
            game.openLevel(level);
        }
    }
    game.tilt(0);
}

void Monkey::doSomething()
{
    // The limits add up, so each share is the gap to the one before: 30 in 100 taps, 28 drags, 14
    // rubs, 7 with two fingers, 5 tilts, 2 trips to the background, 1 back key and 13 pauses.
    const int whim = roll(100);
    if (whim < 30) {
        const Point place = somewhere();
        for (int taps = roll(4) == 0 ? 3 : 1; taps > 0; --taps)
            game.tap(place);
    } else if (whim < 58) {
        const Point from = somewhere();
        game.drag(from, somewhere(), between(0.03f, 0.5f));
    } else if (whim < 72) {
        rub();
    } else if (whim < 79) {
        twoFingers();
    } else if (whim < 84) {
        game.tilt(between(-1.2f, 0.5f));
    } else if (whim < 86) {
        game.background();
        game.foreground();
    } else if (whim < 87) {
        game.back();
    } else {
        game.wait(between(0, 1.5f));
    }
}

void Monkey::rub()
{
    game.down(somewhere());
    for (int spots = 1 + roll(3); spots > 0; --spots) {
        const Point spot = somewhere();
        game.glide(spot, 0.1);
        for (int moves = roll(40); moves > 0; --moves)
            game.move(spot + Point{between(-25, 25), between(-25, 25)});
    }
    game.up();
}

void Monkey::twoFingers()
{
    game.down(somewhere());
    game.glide(somewhere(), 0.1);
    game.down(somewhere(), 1);
    game.glide(somewhere(), 0.1, 1);
    game.glide(somewhere(), 0.1);
    // Either finger may be the first to leave, and the next line lifts the one that is left.
    game.up(roll(2));
    game.liftAllFingers();
}

Point Monkey::somewhere()
{
    const auto pictures = picturesInView();
    // The test for no pictures must come first: it also keeps the roll below from being asked for
    // a die with no sides.
    if (pictures.empty() || roll(4) == 0)
        return {between(0, canvasSize.width), between(0, canvasSize.height)};
    ImageNode* picture = pictures[static_cast<std::size_t>(roll(static_cast<int>(pictures.size())))];
    // Seven times out of eight such a picture is passed over and the choice made afresh. This
    // comes to an end, since a quarter of the choices take any point of the canvas.
    if (picture->pictureName().starts_with("Setting_") && roll(8) != 0)
        return somewhere(); // or it would hardly stay in a level
    const Point centre = centreOnCanvas(picture);
    // A picture can be partly in view with its centre outside, so the touch is brought back to the
    // edge.
    return {std::clamp(centre.x, 0.f, canvasSize.width), std::clamp(centre.y, 0.f, canvasSize.height)};
}

} // namespace sunny
