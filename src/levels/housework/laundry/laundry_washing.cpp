// The laundry room: sorting the heap, and taking each load through the machine.
#include "levels/housework/laundry/cloth_wash_view.h"

namespace sunny {
namespace {

// In screen coordinates, unlike the door and the drawer, which the machine tests itself. It fits
// just the place where the machine comes to stand, and must be changed along with it.
constexpr Rect powerButton{161, 650, 125, 60};

/// The heap from the bottom up: the two loads take turns until one runs out.
std::vector<std::pair<Colour, std::size_t>> heapOrder()
{
    std::vector<std::pair<Colour, std::size_t>> order;
    // With 10 coloured and 8 white garments the order is coloured 0, white 0, and so on to white
    // 7, then coloured 8 and 9. The loop counts the coloured load, so the white one must not be
    // larger or its surplus would be left out.
    for (std::size_t i = 0; i < loads[Coloured].size(); ++i) {
        order.emplace_back(Coloured, i);
        if (i < loads[White].size())
            order.emplace_back(White, i);
    }
    return order;
}

} // namespace

void ClothWashView::addRoom()
{
    roomBg = addImage("ClothWashView_Bg.png", canvasCentre);
    addImage("CW_Objects_1.png", {282, 892});
    addImage("CW_Objects_2.png", {556, 879});
    addImage("CW_Objects_3.png", {597, 878});
    machine = add<WashingMachine>();
    // Waits one screen width to the left until `bringInMachine` slides it by the same width.
    machine->setPosition({223 - screenWidth, 504});
    roomBaskets = addBaskets(this);
    addHeap();
    for (const Load& each : loads)
        powderBoxes.push_back(addImage(each.picture("Powder_1"), each.powderPlace));
    // One node plays the bundle for both loads, on the way into the drum and out of it. It is
    // parked off the scene in between.
    carriedLoad = add<ImageNode>();
    carriedLoad->setScale(1.5f);
    park(carriedLoad);
}

void ClothWashView::addHeap()
{
    // Within each load the indices rise from 0, so the garment added here is the one that
    // `garments[index]` finds later. `addGarment` lays it in its basket, and the next lines move
    // it to the heap, within 200 of x = 339 and behind the baskets.
    for (const auto& [kind, index] : heapOrder()) {
        ImageNode* garment = roomBaskets[kind].addGarment(0.6f).node;
        garment->setPosition({339 + randomInt(-200, 200), 530});
        garment->setDrawOrder(0);
    }
}

void ClothWashView::pickFromHeap(Point touch)
{
    for (const auto& [kind, index] : heapOrder()) {
        Garment& garment = roomBaskets[kind].garments[index];
        if (!garment.canBePickedAt(touch))
            continue;
        picked = &garment;
        pickedBasket = &roomBaskets[kind];
        // Its present spot becomes its home, so a garment dropped in the wrong place returns to
        // where it lay.
        pickUp(drag, garment.node, garment.node->position());
        // Above the baskets' fronts, which are at 20, while it is carried.
        garment.node->setDrawOrder(30);
        hintLayer->ShowArrowHint(loads[kind].basketArrow, 0, 0, Bob::Down);
        return;
    }
}

void ClothWashView::dropSortedGarment()
{
    if (picked->node->overlaps(pickedBasket->back)) {
        picked->done = true;
        // Back between the basket's two pictures, so that it sinks in behind the front.
        picked->node->setDrawOrder(LaundryBasket::inside);
        drag.release()->run(moveTo(pickedBasket->load.basketPlace, 0.3f));
        playEffect(putDownSound);
    } else {
        // Just above the untouched garments at 0, and still behind the baskets.
        picked->node->setDrawOrder(1);
        drag.glideHome();
    }

    if (roomBaskets[Coloured].allDone() && roomBaskets[White].allDone()) {
        hintLayer->HideArrowHint();
        finishStep(1);
    } else {
        hintLayer->ShowArrowHint(aboveHeap, 0, 0, Bob::Down);
    }
}

void ClothWashView::bringInMachine()
{
    // The slide ends after 1 + 1 = 2 seconds, which is the delay of the door's hint in `showHint`.
    machine->run(chain(wait(1), backOut(moveBy({screenWidth, 0}, 1))));
}

void ClothWashView::tapMachine(Point touch)
{
    // Each branch needs both the right task and the right part, so a tap out of turn does nothing.
    if (task() == Task::OpenDoor && machine->isOnDoor(touch)) {
        machine->openDoor();
        finishStep(1);
    } else if (task() == Task::ShutDoor && machine->isOnDoor(touch)) {
        machine->shutDoor();
        finishStep(1);
    } else if (task() == Task::OpenDrawer && machine->isOnDrawer(touch)) {
        machine->openDrawer();
        finishStep(1);
    } else if (task() == Task::ShutDrawer && machine->isOnDrawer(touch)) {
        machine->shutDrawer();
        stopPouring();
        finishStep(0);
    } else if (task() == Task::SwitchOn && powerButton.contains(touch)) {
        hintLayer->HideHint();
        playEffect(pickUpSound);
        machine->startWash(load());
        // `LevelFunction` runs when the wash time is over and calls `endWash`. The task is already
        // OpenAfterWash during the wash, which is why the next branch must refuse while the drum
        // spins.
        finishStep(WashingMachine::washSeconds);
    } else if (task() == Task::OpenAfterWash && machine->isOnDrum(touch) && !machine->isSpinning()) {
        machine->openDoor();
        finishStep(0);
    }
}

void ClothWashView::pickUpBundle()
{
    carriedLoad->setPicture(load().bundlePicture());
    pickUp(drag, carriedLoad, offStage);
}

void ClothWashView::takeFromBasket(Point touch)
{
    LaundryBasket& basket = roomBaskets[colour()];
    if (!basket.back->contains(touch))
        return;
    pickUpBundle();
    // The bundle in the hand now stands for these garments. They show again if it misses the drum,
    // or later when the washed load is back in the basket.
    basket.setGarmentsVisible(false);
}

void ClothWashView::dropIntoDrum()
{
    if (carriedLoad->contains(machine->drumCentre())) {
        machine->fillDrum(load());
        finishStep(0);
    } else {
        roomBaskets[colour()].setGarmentsVisible(true);
    }
    // The bundle is put away on a hit and on a miss alike: after this the load is seen either in
    // the drum or in the basket.
    park(drag.release());
}

void ClothWashView::takeFromDrum(Point touch)
{
    if (!machine->isOnDrum(touch))
        return;
    pickUpBundle();
    drag.follow(touch);
    machine->emptyDrum();
}

void ClothWashView::dropIntoBasket()
{
    if (carriedLoad->contains(load().basketPlace)) {
        // Must come before `finishStep`: after the coloured load the next step is the white one,
        // and `colour()` would pick the wrong basket.
        roomBaskets[colour()].setGarmentsVisible(true);
        finishStep(0);
    } else {
        // A miss puts the load back in the drum, and the step can be tried again.
        machine->fillDrum(load());
    }
    park(drag.release());
}

void ClothWashView::pickUpPowder(Point touch)
{
    ImageNode* box = powderBoxes[colour()];
    if (!box->contains(touch))
        return;
    box->stopActions(); // the rest of a glide home would add to the next one and carry the box past its shelf
    pickUp(drag, box, load().powderPlace);
}

void ClothWashView::pourAtDrawer()
{
    if (!machine->isOnDrawer(drag.held()->position()))
        return;
    // The box leaves the hand and pours by itself, so the child need not hold it there.
    ImageNode* box = drag.release();
    box->setPicture(load().picture("Powder_2"));
    // Travel, pouring and return take 0.5 + 1 + 0.5 = 2 seconds, the delay given to `finishStep`
    // below, so the hint to shut the drawer waits for the box.
    box->run(chain(moveTo({155, 771}, 0.5f), sound("WM_add_powder.mp3"), wait(1),
                   changeImage(load().picture("Powder_1")), moveTo(load().powderPlace, 0.5f)));
    machine->fillDrawer();
    finishStep(2);
}

void ClothWashView::stopPouring()
{
    // A drawer shut while the box still pours would have the powder fall on the lid.
    ImageNode* box = powderBoxes[colour()];
    if (!box->isBusy())
        return;
    // Stopping the chain also drops its last steps, so the upright picture and the way home are
    // given again here.
    box->stopActions();
    box->setPicture(load().picture("Powder_1"));
    box->run(moveTo(load().powderPlace, 0.5f));
}

} // namespace sunny
