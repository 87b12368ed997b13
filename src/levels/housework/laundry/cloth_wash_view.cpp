/*
 * Runs the laundry level as a walk along one table of steps. The counter `step` picks the row,
 * `task()` and `colour()` read it, and the three touch handlers send each touch to the action that
 * the row's task allows. An action that succeeds calls `finishStep`, which moves the counter on
 * and books `LevelFunction`; that brings in the new step's scenery and then its hint. What is in
 * the hand lives in `drag`, shared by all three handlers.
 */
#include "levels/housework/laundry/cloth_wash_view.h"

namespace sunny {
namespace {

using enum ClothWashView::Task;

struct Step {
    ClothWashView::Task task;
    // Sort, OpenDoor and Finished leave this at its default, as nothing they do depends on a load.
    Colour colour = Coloured;
};

// clang-format off
constexpr std::array<Step, 23> steps{{
    {Sort},
    {OpenDoor},

    {LoadDrum, Coloured},   {ShutDoor, Coloured}, {OpenDrawer, Coloured},    {PourPowder, Coloured},
    {ShutDrawer, Coloured}, {SwitchOn, Coloured}, {OpenAfterWash, Coloured}, {UnloadDrum, Coloured},

    {LoadDrum, White},      {ShutDoor, White},    {OpenDrawer, White},       {PourPowder, White},
    {ShutDrawer, White},    {SwitchOn, White},    {OpenAfterWash, White},    {UnloadDrum, White},

    {Hang, Coloured},       {Iron, Coloured},
    {Hang, White},          {Iron, White},
    {Finished},
}};
// clang-format on

constexpr Point doorPoint{226, 492};
constexpr Point drawerPoint{109, 661};
constexpr Point powerPoint{236, 681};

} // namespace

ClothWashView::ClothWashView() : LevelView("ClothWashView")
{
    announce("TWD : ClothWash");
    storeRectAds();
    addKit();

    addRoom();
    addClothesLine();
    addIroningBoard();

    // Called directly for the first step. Sort has no scenery of its own, so this just shows the
    // first hint, and the room must exist by now.
    LevelFunction();
    squashPanelOnly();
    listen();
}

ClothWashView::Baskets ClothWashView::addBaskets(Node* view)
{
    // The order must follow `Colour`, because the baskets are indexed with it.
    return {{view, loads[Coloured]}, {view, loads[White]}};
}

ClothWashView::Task ClothWashView::task() const
{
    // `step` counts from 1: step 11 reads row 10, which is LoadDrum for the white load. `at`
    // throws if the counter ever runs past the 23 rows.
    return steps.at(step - 1).task;
}

Colour ClothWashView::colour() const
{
    return steps.at(step - 1).colour;
}

void ClothWashView::finishStep(float nextAfter)
{
    // From here on `task()`, `colour()` and `load()` answer for the new step, so a caller must
    // finish its work on the old load first.
    ++step;
    after(nextAfter, &ClothWashView::LevelFunction);
}

void ClothWashView::LevelFunction()
{
    if (task() == OpenDoor)
        bringInMachine();
    else if (task() == OpenAfterWash)
        machine->endWash(load());
    else if (task() == LoadDrum && colour() == White)
        roomBaskets[Coloured].slideBy({-screenWidth, 0}, 1);
    else if (task() == Hang)
        showClothesLine();
    else if (task() == Iron)
        showIroningBoard();
    else if (task() == Finished)
        particles->ResetParticle(true, roomBg->position(), 0.5f);
    showHint();
}

void ClothWashView::showHint()
{
    const auto tapAt = [this](Point point, float delay) { hintLayer->ShowTapHintHand(point, 0, delay); };
    const auto carry = [this](Point from, Point to) { hintLayer->OneWayHintAnimation(0.5f, from, to); };

    hintLayer->HideHint();
    // clang-format off
    switch (task()) {
    case Sort:          hintLayer->ShowArrowHint(aboveHeap, 0, 1, Bob::Down); break;
    case OpenDoor:
    case OpenAfterWash: tapAt(doorPoint, 2); break;
    case LoadDrum:      carry(load().basketPlace, doorPoint); break;
    case ShutDoor:      tapAt(doorPoint, 0.5f); break;
    case OpenDrawer:
    case ShutDrawer:    tapAt(drawerPoint, 0.5f); break;
    case PourPowder:    carry(load().powderPlace, drawerPoint); break;
    case SwitchOn:      tapAt(powerPoint, 0.5f); break;
    case UnloadDrum:    carry(doorPoint, load().basketPlace); break;
    case Hang:          carry(load().basketPlace, load().lineHint); break;
    case Iron:          carry(load().basketPlace, boardPoint); break;
    case Finished:      break;
    }
    // clang-format on
}

void ClothWashView::onTouchesBegan(Point touch)
{
    // Ironing has two kinds of touch: first a garment is taken from the basket, then, while one
    // lies on the board, the iron. The default covers the taps on the machine, and `tapMachine`
    // checks the task again for itself.
    switch (task()) {
    case Sort: pickFromHeap(touch); break;
    case LoadDrum: takeFromBasket(touch); break;
    case PourPowder: pickUpPowder(touch); break;
    case UnloadDrum: takeFromDrum(touch); break;
    case Hang: pickFrom(hangBaskets[colour()], touch); break;
    case Iron: isIronMode ? pickUpIron(touch) : pickFrom(ironBaskets[colour()], touch); break;
    default: tapMachine(touch);
    }
}

void ClothWashView::onTouchesMoved(Point touch)
{
    if (!drag.isHolding())
        return;
    // Pouring, hanging and laying on the board take effect as soon as the thing reaches its place,
    // without waiting for the finger to lift. They release the drag, so later moves of the same
    // touch stop at the check above.
    drag.follow(touch);
    if (task() == PourPowder)
        pourAtDrawer();
    else if (task() == Hang)
        hangAtItsPlace();
    else if (task() == Iron)
        isIronMode ? ironGarment() : layOnBoard();
}

void ClothWashView::onTouchesEnded(Point touch)
{
    if (!drag.isHolding())
        return;
    if (isIronMode)
        drag.follow(touch);
    // These three tasks decide on release whether the thing has arrived. In the others, a thing
    // still held here has missed its place and goes home.
    switch (task()) {
    case Sort: dropSortedGarment(); break;
    case LoadDrum: dropIntoDrum(); break;
    case UnloadDrum: dropIntoBasket(); break;
    default: drag.glideHome();
    }
}

} // namespace sunny
