/*
 * Turns touches into steps for one item at a time. A touch on the current item calls
 * `onItemTouched`, where the screen may call `pickUp`; moves and the release then reach the screen
 * while the drag holds something. The screen answers with `putBack`, or with `markUsed` and later
 * `nextTurn`. A constructor adds its items first and calls `begin` last, since that points at the
 * first slot and starts the touches.
 */
#include "levels/feeding_playdate/play_date/play_date_view.h"

#include <array>

namespace sunny {

Action rocking(float degrees)
{
    return forever(rotateTo(-degrees, 0.5f), rotateTo(degrees, 0.5f));
}

PlayDateView::PlayDateView(std::string_view name, const std::string& analyticsName, std::string_view backgroundPicture)
    : LevelView(name)
{
    announce(analyticsName);
    storeRectAds();
    settingPanel = add<SettingPanel>(50);
    hint = add<Hint>(20);
    particles = add<ParticleSetup>(20);
    rubbingSound = add<ThrottledSound>(0, ThrottledSound::AtWindowEnd::Cut);
    background = addImage(backgroundPicture, canvasCentre);
}

void PlayDateView::addNextButton(SceneMaker screen)
{
    nextScreen = std::move(screen);
    nextButton = addImage("Girl_Next.png", {673, 140}, 60);
    nextButton->setScale(0);
}

void PlayDateView::addPanel()
{
    addImage("Girl_Play_View_Panel.png", {66, 556});
}

ImageNode* PlayDateView::addItem(std::string_view picture, Point slot)
{
    items.push_back({addImage(picture, slot), slot});
    return items.back().picture;
}

ImageNode* PlayDateView::addItem(std::string_view picture)
{
    constexpr std::array<int, itemCount> column{908, 794, 669, 552, 431, 317, 197};
    // The item is added after this lookup, so the first gets 908 and the second 794; an eighth
    // would throw.
    return addItem(picture, {82, column.at(items.size())});
}

void PlayDateView::begin()
{
    pointAtSlot(hintDelay);
    applyTallLayout(background);
    listen();
}

void PlayDateView::onTouchesBegan(Point touch)
{
    // The button is null on a screen that adds none.
    if (nextButton && nextButton->contains(touch))
        goToNextScreen();
    else if (!items[current].isUsed && item()->contains(touch))
        onItemTouched();
}

void PlayDateView::onTouchesMoved(Point touch)
{
    if (!drag.isHolding())
        return;
    // Moves the item first, so that an overlap test in `onItemMoved` sees its new place.
    drag.follow(touch);
    onItemMoved();
}

void PlayDateView::onTouchesEnded(Point /*touch*/)
{
    stopAllEffects();
    // Nothing is held if no item was picked up or `markUsed` has already let go, so a finished
    // item is not dropped as well.
    if (!drag.release())
        return;
    playEffect("put.mp3");
    onItemDropped();
}

void PlayDateView::pickUp()
{
    playEffect("tool_pick_up.mp3");
    item()->setDrawOrder(heldOrder);
    item()->run(scaleTo(1, 0.3f));
    drag.pickUp(item(), slot());
}

void PlayDateView::markUsed()
{
    items[current].isUsed = true;
    drag.release();
}

void PlayDateView::putBack()
{
    item()->stopActions(); // after a short tap it is still growing
    item()->setDrawOrder(restingOrder);
    item()->setPosition(slot());
    pointAtSlot(hintDelay);
}

void PlayDateView::nextTurn(float delayOfHint)
{
    // Needs a further item: after the last one, `slot()` would read past the end of `items`.
    ++current;
    pointAtSlot(delayOfHint);
}

bool PlayDateView::rub(Node* dirt, std::string_view effect, float window)
{
    if (!item()->overlaps(dirt))
        return false;
    if (rubAway(dirt, 2))
        return true;
    rubbingSound->play(effect, window);
    return false;
}

void PlayDateView::offerNextScreen()
{
    nextButton->run(forever(pressBounce(1.1f, 0.3f)));
}

void PlayDateView::goToNextScreen()
{
    playEffect("tap.mp3");
    nextButton->run(chain(scaleTo(0.8f, 0.5f), backOut(scaleTo(1, 0.3f))));
    scenes().replace(nextScreen, plainFade(0.5f));
}

void PlayDateView::pointAtSlot(float delay)
{
    point(slot(), {1, 0}, -30, delay);
}

void PlayDateView::pointFromAbove(Point target)
{
    point(target, {0, 1}, -150, 0);
}

void PlayDateView::pointFromLeft(Point target)
{
    point(target, {-1, 0}, -230, 0);
}

void PlayDateView::point(Point target, Point side, float handRotation, float delay)
{
    hideHint();
    hint->handSprite->setRotation(handRotation);
    // For the slot (82, 908) and the side (1, 0), the two points are (182, 908) and (162, 908).
    hint->TwoWayHint(delay, target + side * 100, target + side * 80);
}

} // namespace sunny
