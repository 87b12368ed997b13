// After the wash: each load is pegged on the clothes line and then ironed, a garment at a time.
#include "levels/housework/laundry/cloth_wash_view.h"

namespace sunny {
namespace {

constexpr float viewSeconds = 0.5f;
// Used both to size the garments and to find their top edge for the clips.
constexpr float scaleOnLine = 0.5f;

} // namespace

Layer* ClothWashView::addView(std::string_view background)
{
    auto* view = add<Layer>();
    // The layer starts shrunk to nothing and stays unseen until its step scales it up to 1.
    view->setScale(0);
    view->addImage(background, canvasCentre);
    return view;
}

void ClothWashView::addClothesLine()
{
    hangView = addView("ClothWashView_2_Bg.png");
    lineMarks = hangView->addImage(loads[Coloured].picture("LineMarks"), {384, 704});
    hangBaskets = addBaskets(hangView);
    for (LaundryBasket& basket : hangBaskets) {
        while (basket.garments.size() < basket.load.size())
            basket.addGarment(scaleOnLine);
    }
    // One set of clips serves both loads, so there are as many as the larger load needs: 10, of
    // which the white load uses the first 8.
    while (clothClips.size() < colorHangPoints.size())
        clothClips.push_back(hangView->addImage("ClothWashView_2_Clip.png", offStage, 12));
}

void ClothWashView::addIroningBoard()
{
    ironView = addView("ClothWashView_3_Bg.png");
    iron = ironView->addImage("ClothWashView_3_Press.png", ironRest, 20);
    ironSound = add<ThrottledSound>(0, ThrottledSound::AtWindowEnd::Cut);
    ironBaskets = addBaskets(ironView);
    for (LaundryBasket& basket : ironBaskets) {
        // Counts from 1 to match the picture number that `addGarment` gives the same garment. The
        // wrinkles are a child of the garment, so they move and grow with it.
        for (std::size_t number = 1; number <= basket.load.size(); ++number) {
            Garment& garment = basket.addGarment(0.6f);
            garment.wrinkles = garment.node->addImage(basket.load.picture(named("Clothes_wrinkle_{}", number)),
                                                      garment.node->size().centre());
        }
    }
}

void ClothWashView::pickFrom(LaundryBasket& basket, Point touch)
{
    // Until the view of the step has come to the front and stands still, its basket is not what the child sees.
    if (isPending(&ClothWashView::LevelFunction) || hangView->isBusy() || ironView->isBusy())
        return;
    if (Garment* garment = basket.garmentAt(touch)) {
        picked = garment;
        pickedBasket = &basket;
        pickUp(drag, garment->node, basket.load.basketPlace);
    }
}

void ClothWashView::showClothesLine()
{
    lineMarks->setPicture(load().picture("LineMarks"));
    hangBaskets[Coloured].setVisible(colour() == Coloured);
    hangBaskets[White].setVisible(colour() == White);
    // The clips of the coloured load are still on the line when the white load's turn comes.
    for (ImageNode* clip : clothClips)
        clip->setOpacity(0);

    // The line grows over the room for the coloured load. It then stays at full size under the
    // ironing board, so for the white load it is enough to shrink the board away.
    if (colour() == Coloured) {
        roomBaskets[White].slideBy({screenWidth, 0}, 1);
        hangView->run(scaleTo(1, viewSeconds));
    } else {
        ironView->run(scaleTo(0, viewSeconds));
    }
}

void ClothWashView::hangAtItsPlace()
{
    // The garment's index is also its hang point and its clip, so each garment has just one place
    // on the line.
    const std::size_t index = pickedBasket->indexOf(picked);
    const Point hangPoint = load().hangPoints[index];
    if (!picked->node->contains(hangPoint))
        return;
    picked->done = true;
    drag.release()->run(moveTo(hangPoint, 0.5f));
    playEffect(putDownSound);
    // The height is that of the unscaled picture: 200 high gives 200 * 0.5 / 2 = 50 above the hang
    // point.
    const Point topEdge = hangPoint + Point{0, picked->node->height() * scaleOnLine / 2};
    // The wait matches the garment's glide of 0.5 seconds, so the clip appears once the garment
    // hangs.
    clothClips[index]->run(chain(wait(0.5f), place(topEdge), fadeIn(0.5f)));
    hintLayer->HideHint();
    if (pickedBasket->allDone())
        finishStep(0.5f);
}

void ClothWashView::showIroningBoard()
{
    // Runs once for each load, before any of its garments is ironed, so it does not bring back
    // those that `ironGarment` has hidden.
    ironBaskets[Coloured].setVisible(colour() == Coloured);
    ironBaskets[White].setVisible(colour() == White);
    ironView->run(scaleTo(1, viewSeconds));
}

void ClothWashView::layOnBoard()
{
    if (!picked->node->contains(boardPoint))
        return;
    // Letting go of the garment frees the drag for the iron, while `picked` still tells which
    // garment lies on the board.
    drag.release()->run(together(moveTo(boardPoint, 0.3f), scaleTo(1, 0.3f)));
    playEffect(putDownSound);
    hintLayer->OneWayHintAnimation(0, iron->position(), boardPoint);
    isIronMode = true;
}

void ClothWashView::pickUpIron(Point touch)
{
    // An iron still gliding back to its rest cannot be caught.
    if (!iron->contains(touch) || iron->isBusy())
        return;
    pickUp(drag, iron, ironRest);
    hintLayer->HideHint();
}

void ClothWashView::ironGarment()
{
    // Each move over the garment takes 5 off the wrinkles' opacity, so from 255 they need 51
    // moves. The opacity is tested first, so it is the next move that finishes the garment,
    // wherever the iron is by then.
    if (picked->wrinkles->opacity() > 0) {
        if (iron->overlaps(picked->node)) {
            rubAway(picked->wrinkles, 5);
            ironSound->play("Clothiron.mp3", 1);
        }
        return;
    }
    // From now on a touch picks the next garment from the basket again.
    isIronMode = false;
    drag.glideHome();
    picked->done = true;
    picked->node->run(chain(wait(0.3f), moveBy({-screenWidth, 0}, 0.6f), hide()));
    // The last garment is gone after 0.3 + 0.6 = 0.9 seconds, just before the next step's scenery
    // starts at 1.
    if (pickedBasket->allDone())
        finishStep(1);
}

} // namespace sunny
