// Treatments 9 to 13: medicine is mixed in the bottle and breathed as steam, and the baby's mouth is wiped.
#include "levels/bedtime_health/doctor/baby_sick_view.h"

namespace sunny {
namespace {

// The drop waits here at scale 0, falls 130 units to dropEnd and is put back for the next tap.
constexpr Point dropStart{406, 462};
constexpr Point dropEnd{407, 332};
constexpr int tapsPerDose = 2;
// The order matters: cutSachet tests one mark at a time, from x 360 to x 456, so a cut in the
// other direction makes no progress until it reaches the first mark.
constexpr Point cutMarks[] = {{360, 591}, {383, 591}, {406, 592}, {431, 592}, {456, 591}};

} // namespace

void BabySickView::addMedicineProps()
{
    bottleTop = addHidden(this, "BS_UseTool9_Top.png", {408, 357}, 1);
    bottleDrop = addImage("BS_UseTool9_Drop.png", dropStart, 1);
    bottleDrop->setScale(0);
    sachet = addHidden(this, "BS_UseTool11_1.png", {404, 562}, 1);
    sachetStrip = addHidden(this, "BS_UseTool11_2.png", sachet->position(), 1);
    for (const Point mark : cutMarks)
        cutDots.emplace_back(addHidden(this, "dot.png", mark, 1))->setScale(0.2f);
    cutLine = addHidden(this, "BS_Tool11Line.png", {408, 592}, 1);
    steamCylinder = addHidden(this, "BS_UseTool12_Cylinder.png", {425, 265}, 1);
}

// The bottle works at once, so there is no commitTool: enableNextTool marks it used. The bottle
// stays up for the next treatments, until tapSteamCylinder hides it; the dimming lasts until
// breatheSteam ends.
void BabySickView::standBottle(Point)
{
    for (ImageNode* thing : {bottleTop, toolImage(), dimOverlay})
        thing->setVisible(true);
    burst(bottleTop->position());
    enableNextTool();
}

void BabySickView::raiseDropper(Point)
{
    commitTool();
    toolImage()->setVisible(true);
    hintTap(bottleTop->position());
}

void BabySickView::squeezeDropper(Point touch)
{
    // False means a miss or a late tap after the full dose, and neither may make the dropper jump
    // or finish the dose again.
    if (!dripIntoBottle(touch, dropperTaps, 1))
        return;
    toolImage()->run(jumpTo(toolHome(), 30, 1, 0.2f));
    if (dropperTaps == tapsPerDose)
        finishDose(toolImage(), "BS_UseTool9_Anim3.png");
}

void BabySickView::raiseSachet(Point)
{
    commitTool();
    hintLayer->TwoWayHintAnimation(0.4f, {356, 534}, {491, 534}, -1, 2);
    for (ImageNode* thing : {sachet, sachetStrip, cutLine})
        thing->setVisible(true);
    // This must come after commitTool, which clears the flag; without it onTouchesMoved would not
    // call cutSachet.
    isToolHeld = true; // the finger itself cuts
}

void BabySickView::cutSachet(Point touch)
{
    touchDot->setPosition(touch);
    // One move event can cut one mark at most. After the fifth, openSachet clears isToolHeld,
    // which ends the moves before dotsCut could index past the last dot.
    if (!touchDot->overlaps(cutDots.at(dotsCut)))
        return;
    // Stops the sound of the previous cut so that quick cuts do not pile up. The first cut has
    // none to stop, and leaves other effects playing.
    if (dotsCut > 0)
        stopAllEffects();
    playEffect("cut.mp3");
    if (++dotsCut == cutDots.size())
        openSachet();
}

void BabySickView::openSachet()
{
    // The swipe hint has to go before the tap hint on the bottle is shown.
    hideHintArrow();
    hintTap(bottleTop->position());
    cutLine->setVisible(false);
    isToolHeld = false;
    burst(cutLine->position());
    pause(0.5f);
    sachetStrip->run(moveTo({sachetStrip->x(), 1800}, 0.8f));
}

void BabySickView::pourSachet(Point touch)
{
    // The cut is checked first, so a tap on the bottle before the sachet is open is not counted
    // and lets no drop fall.
    if (dotsCut < cutDots.size() || !dripIntoBottle(touch, sachetTaps, 1.5f))
        return;
    if (sachetTaps == tapsPerDose) {
        finishDose(sachet, "BS_UseTool9_Anim2.png");
    } else {
        // The first tap turns the sachet over and shifts it from y 562 to 503; the second finishes
        // the dose.
        sachet->setFlippedY(true);
        sachet->setY(sachet->y() - 59);
    }
}

/// Counts a tap on the bottle and lets a drop fall, unless the dose is complete. The next tap must wait `seconds`.
bool BabySickView::dripIntoBottle(Point touch, int& taps, float seconds)
{
    // The dropper and the sachet pass counters of their own. A full counter is refused because
    // their tap steps can still be called until another tool is taken.
    if (taps == tapsPerDose || !bottleTop->contains(touch))
        return false;
    ++taps;
    TapSound();
    // The drop needs 0.2 + 0.2 + 0.5 = 0.9 seconds. Callers pass 1 or 1.5 for the pause, so it is
    // back at dropStart before the next tap is accepted; a shorter pause would restart it in
    // mid-fall.
    bottleDrop->run(chain(wait(0.2f), scaleTo(1, 0.2f), moveTo(dropEnd, 0.5f), sound("5.drop.mp3"), scaleTo(0, 0),
                          place(dropStart)));
    pause(seconds);
    return true;
}

void BabySickView::finishDose(ImageNode* emptied, std::string_view mixture)
{
    hideHintArrow();
    // The lambda runs 1.5 seconds later and holds just a view of the name, so callers must pass
    // text that lives that long, such as a literal. The next tool is enabled after the same 1.5
    // seconds.
    emptied->run(chain(wait(1), moveTo({emptied->x(), 1900}, 0.5f), call([this, mixture] {
                           imageOf(Tool::Bottle)->setPicture(mixture);
                           burst(bottleTop->position());
                       })));
    after(1.5f, &BabySickView::enableNextTool);
}

void BabySickView::raiseSteamCylinder(Point)
{
    commitTool();
    toolImage()->setVisible(true);
    hintTap(toolHome());
    pause(0.5f);
}

void BabySickView::tapSteamCylinder(Point touch)
{
    if (!toolImage()->contains(touch))
        return;
    TapSound();
    // The first tap swaps the bottle for the cylinder and the second starts the steam. Later taps
    // raise the count but start nothing.
    if (++cylinderTaps == 1) {
        bottleTop->setVisible(false);
        imageOf(Tool::Bottle)->setVisible(false);
        steamCylinder->setVisible(true);
        toolImage()->setPicture("BS_UseTool12_2.png");
        pause(0.5f);
    } else if (cylinderTaps == 2) {
        breatheSteam();
    }
}

void BabySickView::breatheSteam()
{
    hideHintArrow();
    pause(6);
    steamCylinder->setVisible(false);
    // The 0.8 seconds match the 0.3 of waiting and 0.5 of moving below, and the 5 match the time
    // the tool then stays at the baby.
    gauge->countDown(0.8f, 5);
    toolImage()->setPicture(forChild("BS_UseTool12_3_Boy.png", "BS_UseTool12_3.png"));
    toolImage()->run(chain(wait(0.3f), moveTo({489, 358}, 0.5f), wait(5), moveTo({1789, 358}, 0.5f), call([this] {
                               dimOverlay->setVisible(false);
                               nausea->setVisible(true);
                               burst(nausea->position());
                           })));
    after(6, &BabySickView::enableNextTool);
}

void BabySickView::wipeMouth(Point touch)
{
    toolImage()->setPosition(touch);
    if (!toolImage()->overlaps(nausea))
        return;
    rubSound->play("4_towel.mp3", 0.63f);
    // The towel is committed after rubAway returns true. If the finger lifts earlier, putToolBack
    // returns the towel to its slot and it can be taken again.
    if (!rubAway(nausea, 1))
        return;
    burst(nausea->position());
    commitTool();
    toolImage()->run(chain(spinAway(1), call(this, &BabySickView::enableNextTool)));
}

} // namespace sunny
