/*
 * Keeps the bedroom going round between two states. A timer kicks the blanket off, dragging it
 * back over the child restarts the timer, and the shelf items answer only while it is on. A tap on
 * one of them stops the timer and locks the room's touches and home button until the sub-layer is
 * gone. Drinking is played in the room itself, as several chains of actions timed to meet.
 */
#include "levels/bedtime_health/bedtime/sleep_view.h"

#include "levels/bedtime_health/bedtime/book_story_view.h"
#include "levels/bedtime_health/bedtime/brush_cleaning.h"
#include "levels/feeding_playdate/feeding/milk_view.h"
#include "platform/particles/particle_emitter.h"

#include <algorithm>

namespace sunny {
namespace {

/// The blanket is back when it reaches one of these.
constexpr Rect reachedWhileDragging{0, 550 - 4 * I5_Height, 500, 500};
constexpr Rect reachedOnRelease{0, 420, 500, 500};
/// However far the child pulls the blanket aside, this much of its box stays on the canvas each way. The box runs
/// 47 points past the rounded right end of the drawing, so at least 80 points of blanket are left to take hold of.
constexpr float stillInSight = 160;
constexpr int subLayerOrder = 100;

} // namespace

SleepView::SleepView() : LevelView("SleepView")
{
    announce("TWD : SleepView");
    Which_level = 4;
    addKit();

    room = addNursery(this);
    actOut(room.baby, "Sleep_step_2", true);
    startSleepingSound();

    lipsBottle = FxSkeletonSprite::create("img_MilkBottle1.png", room.baby);
    lipsBottle->AttachBone("lips");
    lipsBottle->SetOffsetPosition({0, -65});
    lipsBottle->CanUpdateScaling(false);
    lipsBottle->setVisible(false);
    Z_Par = addEmitter(this, "Z.plist", {485, 638}, 1);

    blanket = addBlanket(this);
    const Shelf shelf = addShelf(this);
    shelfMilkBottle = shelf.milkBottle;
    shelfBrush = shelf.brush;
    shelfBook = shelf.book;

    blanketHint = addImage("Shape 3.png", {373, 326});
    blanketHint->setScale(0.5f);
    blanketHint->setVisible(false);
    // The blink runs from the start, hidden or not, so the hint is turned on and off by visibility
    // alone.
    blanketHint->run(forever(fadeIn(0.5f), wait(0.3f), fadeOut(0.2f)));

    squashForTallWindow(room.background);
    listenWithLateBackKey();
    BlenketMove_schedule();
}

void SleepView::onTouchesBegan(Point touch)
{
    // Home on the bedroom itself turns the panel's buttons off for good: the child is on the way to the map.
    if (isSubView || tapLocked || !settingPanel->buttonGroup->isEnabled())
        return;
    if (isBlanketOff) {
        if (blanket->contains(touch))
            grabBlanket(touch);
    } else if (shelfBrush->contains(touch)) {
        tapShelfItem(shelfBrush, &SleepView::Open_BrushView);
    } else if (shelfBook->contains(touch)) {
        tapShelfItem(shelfBook, &SleepView::Open_BookView);
    } else if (shelfMilkBottle->contains(touch)) {
        tapShelfItem(shelfMilkBottle, &SleepView::Open_MilkView);
    }
}

void SleepView::onTouchesMoved(Point touch)
{
    // tuckIn and letGo can release the drag in mid-gesture, and the rest of that finger's moves
    // must then do nothing.
    if (!drag.isHolding())
        return;
    // Tests where the last move left the blanket, before following this one. A blanket pulled
    // below 65 is dropped and lifted to 70, so that the next grab does not drop it again on its
    // first move.
    if (blanket->boundingBox().intersects(reachedWhileDragging))
        tuckIn();
    else if (blanket->y() < 65)
        letGo()->setY(70);
    else
        pullBlanket(touch);
}

void SleepView::onTouchesEnded(Point /*touch*/)
{
    if (!drag.isHolding())
        return;
    if (blanket->boundingBox().intersects(reachedOnRelease))
        tuckIn();
    else
        letGo();
}

void SleepView::onKeyReleased()
{
    if (subLayer) {
        subLayer->removeFromParent();
        backToSleep();
        return;
    }
    isSubView = false;
    LevelView::onKeyReleased();
}

// The blanket.

void SleepView::BlenketMove_schedule()
{
    after(5, &SleepView::Blenket_Move);
}

void SleepView::Blenket_Move()
{
    // Set before the slide is over, so the blanket can be caught at once. From {408, 260} the kick
    // ends at {338, 160}.
    isBlanketOff = true;
    blanket->run(moveBy({-70, -100}, 0.5f));
    after(0.4f, &SleepView::showBlanketHint);
}

void SleepView::showBlanketHint()
{
    blanketHint->setVisible(true);
}

void SleepView::grabBlanket(Point touch)
{
    playEffect("Tap button.mp3");
    drag.pickUp(blanket, blanketOnChild, blanket->position() - touch);
    // A kick or a release may have left a hint waiting, which would otherwise appear in mid-drag.
    cancel(&SleepView::showBlanketHint);
    blanketHint->setVisible(false);
}

void SleepView::pullBlanket(Point touch)
{
    drag.follow(touch);
    const Point canvasLow = fromCanvas({0, 0});
    const Point canvasHigh = fromCanvas({canvasSize.width, canvasSize.height});
    const Rect box = blanket->boundingBox();
    // The position may pass the canvas edge by half the box less 160. A box 500 wide gives 90:
    // with its middle 90 points outside, 250 - 90 = 160 points are still in sight.
    const Point reach{box.width / 2 - stillInSight, box.height / 2 - stillInSight};
    blanket->setPosition({std::clamp(blanket->x(), canvasLow.x - reach.x, canvasHigh.x + reach.x),
                          std::clamp(blanket->y(), canvasLow.y - reach.y, canvasHigh.y + reach.y)});
}

ImageNode* SleepView::letGo()
{
    after(0.4f, &SleepView::showBlanketHint);
    return drag.release();
}

void SleepView::tuckIn()
{
    isBlanketOff = false;
    drag.release();
    blanket->stopActions(); // the rest of a kick would leave it askew
    blanket->run(moveTo(blanketOnChild, 0.3f));
    BlenketMove_schedule();
}

// The sub-layers.

void SleepView::tapShelfItem(ImageNode* item, void (SleepView::*open)())
{
    stopAllEffects();
    // No kick may happen behind a sub-layer, so each way back has to schedule it anew:
    // backToSleep, onTapped of the home button and milk_action do.
    cancel(&SleepView::Blenket_Move);
    cancel(&SleepView::Entry_Sound); // the sleeping sound waits until the bedroom is in front again
    // Set before the bounce, so that a second tap cannot open another sub-layer while the item
    // still moves.
    isSubView = true;
    settingPanel->buttonGroup->setEnabled(false); // nor can home leave under the coming sub-layer
    playEffect("Tap button.mp3");
    item->run(chain(pressBounce(0.9f, 0.1f), call(this, open)));
}

void SleepView::Open_BrushView()
{
    playEffect("you should brush your teeth before you sleep.mp3");
    subLayer = add<BrushCleaning>(subLayerOrder, subLayerHome(), [this] { backToSleep(); });
}

void SleepView::Open_BookView()
{
    playEffect("ITS STORY TIME.mp3");
    subLayer = add<BookStoryView>(subLayerOrder, subLayerHome());
}

void SleepView::Open_MilkView()
{
    const auto drink = [this] {
        uncover();
        milk_action();
    };
    const auto home = subLayerHome();
    subLayer = add<MilkView>(subLayerOrder, MilkView::Owner{drink, home.onTapped, home.onLayerGone});
}

BedtimeSubLayer::HomeButton SleepView::subLayerHome()
{
    // The kick timer starts at the tap, but touches come back only when the layer is gone.
    return {.onTapped = [this] { BlenketMove_schedule(); }, .onLayerGone = [this] { uncover(); }};
}

void SleepView::uncover()
{
    // Forgets the layer without removing it. A pointer left here would make the back key remove a
    // node that is gone.
    subLayer = nullptr;
    isSubView = false;
    settingPanel->buttonGroup->setEnabled(true);
    input().enable();
}

void SleepView::backToSleep()
{
    uncover();
    BlenketMove_schedule();
    Entry_Sound();
}

// Drinking and sleeping.

void SleepView::milk_action()
{
    // The lock of 5.5 seconds outlasts the shelf bottle's trip of 1 + 1 + 2 + 1 = 5, so the bottle
    // cannot be tapped on its way.
    tapLocked = true;
    after(5.5f, &SleepView::Tap_Reset);
    after(10, &SleepView::Entry_Sound);

    actOut(room.baby, "Idle");
    room.baby->addAnimation(actingTrack, "Drink", false);
    room.baby->addAnimation(actingTrack, "Sleep_step_1", false);
    room.baby->addAnimation(actingTrack, "Sleep_step_2", true);
    Z_Par->setVisible(false);
    Z_Par->run(chain(wait(5.5f), show()));

    constexpr Point foldedBack{-70, -110};
    // The two moves cancel out, so the blanket is back on the child after 4.5 seconds. The next
    // kick follows five seconds later, at 9.5.
    blanket->run(chain(moveBy(foldedBack, 0.5f), wait(3.5f), moveBy(-foldedBack, 0.5f),
                       call(this, &SleepView::BlenketMove_schedule)));

    shelfMilkBottle->setPicture("FV_iconmilk-bottel 1.png");
    shelfMilkBottle->run(chain(wait(1), moveTo({372, 472}, 1), hide(), changeImage("Sleeping_MilkBottol.png"), wait(2),
                               show(), moveTo(milkBottleOnShelf, 1)));
    lipsBottle->run(chain(wait(2), show(), frames("img_MilkBottle{}.png", 1, 4, 0.5f), hide()));
    run(chain(wait(2), soundFor(forChild("Boy_Drink.mp3", "Baby_Drink.mp3"), 2)));
    particles->ResetParticle(false, {380, 486}, 4);
}

void SleepView::startSleepingSound()
{
    loopEffect(forChild("Boy_Sleep_step_2.mp3", "Baby_Sleep_step_2.mp3"));
}

void SleepView::Entry_Sound()
{
    // Without this a second loop would play over the first.
    stopAllEffects();
    startSleepingSound();
}

} // namespace sunny
