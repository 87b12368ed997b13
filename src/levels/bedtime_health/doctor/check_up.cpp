// Treatments 1 to 8: the blanket comes off, and the baby is examined and comforted.
#include "levels/bedtime_health/doctor/baby_sick_view.h"
#include "platform/scene/label.h"

namespace sunny {
namespace {

/// In degrees Fahrenheit. The read-out climbs to the first, and then jumps to the second.
constexpr int lastCountedReading = 99;
constexpr std::string_view feverReading = "104";

/// The time a tool takes from the finger to its place on the baby.
constexpr float settleSeconds = 0.3f;

} // namespace

void BabySickView::addCheckUpProps()
{
    // A hidden copy of the tool's picture marks the place to which the tool must be dragged.
    // armTarget below does the same, and is later shown instead of the tool.
    handTarget = addHidden(this, "BS_UseTool7.png", {413, 335});
    handsAnim = addHidden(this, SickBaby::huggingArms(), {427, 289}, 2);
    mouthReadOut = addReadOut("BS_UseTool3_Box.png", {397, 646}, {107, 329});
    earReadOut = addReadOut("BS_UseTool5_Box.png", {362, 606}, {162, 398});
    armTarget = addHidden(this, "BS_UseTool8.png", {554, 385}, 1);
    armTarget->setScale(0.6f);
}

BabySickView::ReadOut BabySickView::addReadOut(std::string_view picture, Point position, Point digits)
{
    // At scale 0 the box and the label inside it are out of sight until takeTemperature grows the
    // box.
    ImageNode* box = addImage(picture, position, 1);
    box->setScale(0);
    Label* label = box->add<Label>(0, "0", "Open 24 Display St.ttf", 100);
    label->setPosition(digits);
    label->setTint(black);
    return {box, label};
}

void BabySickView::pullBlanketOff(Point)
{
    commitTool();
    playEffect("cloth.mp3");
    toolImage()->run(chain(moveTo({385, -240}, 3), call(this, &BabySickView::enableNextTool)));
    burst(SickBaby::bodyCentre, 0.3f);
}

void BabySickView::lookAtEye(Point)
{
    commitTool();
    // The image was created at its home, so it is first placed on the thumbnail and then flies
    // back. The next tool comes after 0.5 + 2 + 1 = 3.5 seconds.
    toolImage()->run(chain(place(ToolBar::slotOf(currentTool)), show(), moveTo(toolHome(), 0.5f), wait(2), spinAway(1),
                           call(this, &BabySickView::enableNextTool)));
}

void BabySickView::carryMouthThermometer(Point touch)
{
    toolImage()->setPosition(touch);
    // The mouth is a single point that must lie inside the picture. takeTemperature commits the
    // tool, which ends the moves, so the reading starts once.
    if (toolImage()->contains(SickBaby::mouth))
        takeTemperature();
}

void BabySickView::carryEarThermometer(Point touch)
{
    toolImage()->setPosition(touch);
    // The ear is an area, so any overlap with the picture's bounding box is enough.
    if (toolImage()->boundingBox().intersects(SickBaby::ear))
        takeTemperature();
}

void BabySickView::takeTemperature()
{
    commitTool();
    toolImage()->run(moveTo(toolHome(), settleSeconds));
    readOut().box->run(
        chain(wait(settleSeconds), backOut(scaleTo(1, 0.5f)), call(this, &BabySickView::genRandomDigits)));
}

// Nothing is random here: the method calls itself again through the background every 0.4 seconds.
// From 90 it shows 91, 92 and so on up to 99, nine steps in 3.6 seconds, and the tenth call shows
// the fever. The waits also keep isWaiting true, so new touches are refused during the count.
void BabySickView::genRandomDigits()
{
    const auto [box, label] = readOut();
    if (thermoValue < lastCountedReading) {
        label->setText(std::to_string(++thermoValue));
        background->run(chain(wait(0.4f), call(this, &BabySickView::genRandomDigits)));
        return;
    }
    // Both thermometers share this counter, so it goes back to 90 for the next one.
    thermoValue = coolestReading;
    background->run(chain(sound("beep.mp3"), wait(0.29f), sound("beep.mp3")));
    label->setText(feverReading);
    label->run(blink(3, 0.5f));
    box->run(chain(wait(1), backIn(scaleTo(0, 0.5f)), call(this, &BabySickView::hideUsedToolsWithBurst)));
}

void BabySickView::coolForehead(Point)
{
    commitTool();
    toolImage()->run(chain(place({415, 1600}), show(), backOut(moveTo(toolHome(), 2)),
                           repeat(5, frames("BS_UseTool4_Anim{}.png", 2, 1, 0.3f)),
                           call(this, &BabySickView::hideUsedToolsWithBurst)));
}

void BabySickView::listenToHeart(Point)
{
    commitTool();
    // The tool slides in from 300 units left of its home, from x 333 to x 633.
    toolImage()->run(chain(place({333, 293}), show(), backOut(moveTo(toolHome(), 2)),
                           frames("BS_UseTool6_Anim{}.png", 2, 1, 0.5f), wait(1),
                           call(this, &BabySickView::hideUsedToolsWithBurst)));
}

void BabySickView::carryHotWaterBottle(Point touch)
{
    toolImage()->setPosition(touch);
    if (!toolImage()->overlaps(handTarget))
        return;
    commitTool();
    // The rash spots and the scrape on the arms are pictures of their own, so hiding the arms
    // alone would leave them hanging in the air.
    babyLayer->showMarksOnArms(false);
    burst(handTarget->position(), settleSeconds);
    toolImage()->run(chain(moveTo(handTarget->position(), settleSeconds), call([this] { babyLayer->showArms(false); }),
                           repeat(7, chain(rotateTo(-10, 0.5f), rotateTo(10, 0.5f)))));
    // This chain, and not the rocking above, ends the treatment. The hug shows from 0.3 to 5.5
    // seconds, while the rocking is 7 times 1 second long.
    handsAnim->run(chain(wait(settleSeconds), show(), wait(5.2f), hide(), call([this] {
                             babyLayer->showArms(true);
                             babyLayer->showMarksOnArms(true);
                             hideUsedTools();
                         })));
}

void BabySickView::carryArmBand(Point touch)
{
    constexpr float pumpSeconds = 5;
    toolImage()->setPosition(touch);
    if (!toolImage()->overlaps(armTarget))
        return;
    commitTool();
    gauge->appear();
    // The same two durations time the chains below, so a change to either must reach both the
    // gauge and the arm band.
    gauge->countDown(settleSeconds, pumpSeconds);
    toolImage()->run(chain(moveTo(armTarget->position(), settleSeconds), hide()));
    // The scaled-down armTarget takes the tool's place for the 5 seconds of pumping. The tool is
    // then made visible again, or hideUsedTools would spin away a hidden picture.
    armTarget->run(chain(wait(settleSeconds), show(), sound("5.band_aid_in.mp3"), wait(pumpSeconds),
                         sound("6.band_aid_out.mp3"), hide(), call([this] {
                             toolImage()->setVisible(true);
                             hideUsedTools();
                         })));
    burst(armTarget->position(), settleSeconds + pumpSeconds);
}

} // namespace sunny
