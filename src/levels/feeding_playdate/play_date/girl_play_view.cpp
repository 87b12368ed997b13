/*
 * Plays seven turns: six send a toy to its target, and the last rubs dust away. Most toys are
 * dragged, and a drop on the marker leads to `placeToy`, while a miss sends them back to the panel
 * at their small size. The flying toy takes off at a touch, and the cleaner works while it moves.
 * A placed or launched toy is marked used at once and `nextTurn` follows after `turnGap`, so
 * touching it in between does nothing.
 */
#include "levels/feeding_playdate/play_date/girl_play_view.h"

#include "levels/feeding_playdate/play_date/baby_eating_view.h"

#include <array>

namespace sunny {
namespace {

struct ToyPlan {
    std::string_view picture;
    Point slot;
    float scaleInPanel;
    Point target;
};

constexpr Point dustPosition{420, 260};
constexpr Point rideEnd{631, 176};
/// From a success to the next toy's turn, in seconds.
constexpr float turnGap = 0.7f;

// In the order of `Toy`, as `turn()` selects both.
constexpr std::array<ToyPlan, 7> toys{{
    {"Girl_Play_View_Train.png", {79, 911}, 0.4f, {238, 176}},
    {"Girl_Play_View_HandToy.png", {80, 792}, 0.4f, {592, 507}},
    {"Girl_Play_View_Cap.png", {81, 674}, 0.3f, {445, 792}},
    {"Girl_Play_View_Teether.png", {82, 550}, 0.8f, {444, 583}},
    {"Girl_Play_View_UFO.png", {82, 432}, 0.4f, {237, 775}},
    {"Girl_Play_View_Ball.png", {82, 314}, 0.4f, {647, 182}},
    {"Girl_Play_View_Cleaner.png", {81, 193}, 0.4f, dustPosition},
}};

} // namespace

Girl_Play_View::Girl_Play_View() : PlayDateView("Girl_Play_View", "TWD : BabyPlay", "Girl_Play_View_Bg.png")
{
    addNextButton(createScene<Baby_Eating_View>);
    addPanel();
    addImage("Girl_Play_View_Seat.png", {426, 314});
    dust = addImage("Girl_Play_View_Dust.png", dustPosition);
    child = add<ClappingChild>(0, forChild("Girl_Play_View_Boy.png", "Girl_Play_View_Girl.png"),
                               "Girl_Play_View_Kid{}_{}.png", Point{427, 510});
    for (const ToyPlan& plan : toys)
        addItem(plan.picture, plan.slot)->setScale(plan.scaleInPanel);
    // No turn has passed yet, so this is the first toy added; the ball's turn needs it later.
    train = item();
    marker = addImage("dot_dummy.png", offStage, -1);
    begin();
}

void Girl_Play_View::onItemTouched()
{
    if (toy() == Toy::FlyingToy) {
        launchFlyingToy();
        return;
    }
    pickUp();
    marker->setPosition(toys[turn()].target);
    if (toy() == Toy::Train)
        pointFromAbove(marker->position());
    else if (toy() == Toy::Cleaner)
        hideHint();
    else
        pointFromLeft(marker->position());
}

void Girl_Play_View::onItemMoved()
{
    if (toy() != Toy::Cleaner || !rub(dust, "blower.mp3", 0.71f))
        return;
    child->ClapAnimation();
    particles->burstAt(dustPosition);
    // This is the last turn, so the next screen is offered and `nextTurn` is not called.
    offerNextScreen();
    markUsed();
    park(item());
}

void Girl_Play_View::onItemDropped()
{
    if (toy() != Toy::Cleaner && item()->overlaps(marker)) {
        placeToy();
        return;
    }
    putBack();
    if (toy() == Toy::Cleaner)
        item()->setDrawOrder(heldOrder);
    // Comes after `putBack`, which stops the item's actions and would end the shrinking too.
    item()->run(scaleTo(toys[turn()].scaleInPanel, 0.2f));
}

void Girl_Play_View::launchFlyingToy()
{
    const Point target = toys[turn()].target;
    markUsed();
    playEffect("tap.mp3");
    child->ClapAnimation();
    item()->setDrawOrder(heldOrder);
    item()->run(chain(together(moveTo(target, 1), scaleTo(1, 1)), forever(jumpTo(target, -15, 1, 2))));
    // The next turn starts 0.3 seconds before the toy has reached its target; the flight runs on
    // by itself.
    run(later(turnGap, [this] { nextTurn(); }));
}

void Girl_Play_View::placeToy()
{
    const Point target = toys[turn()].target;
    markUsed();
    hideHint();

    switch (toy()) {
    case Toy::Train: item()->run(chain(moveTo(target, 0.5f), forever(moveTo(rideEnd, 3), moveTo(target, 3)))); break;
    case Toy::HandToy: settle(rocking(5)); break;
    case Toy::Teether: settle(rocking(2)); break;
    case Toy::Ball:
        // The ball lands at (647, 182), close to the end of the train's ride at (631, 176), so the
        // train is shrunk out of sight.
        train->setScale(0);
        settle(forever(jumpTo(target, 200, 1, 2)));
        break;
    default: settle(wait(0));
    }

    // A clap hides the held toy, so the hand toy is handed over without one.
    if (toy() == Toy::HandToy)
        child->hold(item());
    else
        child->ClapAnimation();

    run(later(turnGap, [this, target] {
        particles->burstAt(target);
        nextTurn();
    }));
}

void Girl_Play_View::settle(Action play)
{
    item()->setDrawOrder(restingOrder);
    item()->run(chain(moveTo(toys[turn()].target, 0.5f), std::move(play)));
}

} // namespace sunny
