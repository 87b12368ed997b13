#include "walkthrough/fumbler.h"

namespace sunny {
namespace {

constexpr int thumb = 9;
/// On the rim, where a hand that holds the device rests.
constexpr Point thumbRest{766, 2};
/// Long enough for whatever was dropped to find its way home.
constexpr double settling = 1.2;

} // namespace

void Fumbler::beforeTouch(Point start, bool isHeld)
{
    constexpr std::array fumbles{Fumble::Pause, Fumble::Repeat, Fumble::LetGoEarly, Fumble::SecondFinger};
    fumble = fumbles.at(chance() % (isHeld ? 4 : 2));
    touchStart = start;
    if (fumble != Fumble::LetGoEarly && fumble != Fumble::SecondFinger)
        return;

    game.down(start);
    game.glide(start + Point{8, 8}, 0.05);
    if (fumble == Fumble::SecondFinger)
        game.down(thumbRest, thumb);
    game.liftAllFingers();
    game.wait(settling);
}

void Fumbler::duringTouch()
{
    if (fumble != Fumble::Pause)
        return;
    game.background();
    game.wait(0.5);
    game.foreground();
}

void Fumbler::afterTouch(Point end)
{
    if (fumble != Fumble::Repeat)
        return;
    if (end == touchStart) {
        game.tap(end);
    } else {
        game.drag(touchStart, end, 0.1);
        game.wait(settling);
    }
}

} // namespace sunny
