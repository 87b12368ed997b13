/*
 * Runs the making of a teddy step by step, with step deciding what a touch means. toolincoming()
 * slides in a tool, a touch takes it through takeTool() or takePin(), and letting go either starts
 * its work or sends it back. When the work is done, callbacks move on to the next step. Ironing
 * differs in that it is worked by moving the finger, and stuffing and dressing take plain taps.
 * The Sew step comes back after the stuffing for the last seam.
 */
#include "levels/toys/workshop/toy_making_view.h"

#include "levels/toys/workshop/teddy_decoration.h"
#include "levels/toys/workshop/toy_repair_view.h"

namespace sunny {
namespace {

/// The iron's picture is mostly cord, so its centre lies far to the right of its tip.
constexpr Point ironGrip{450, 0};
constexpr Point ironSpot{775, 213};

} // namespace

Toy_Making_View::Toy_Making_View() : WorkshopView("Toy_Making_View", "TWD : ToyMakingView", 20)
{
    ImageNode* background = addImage("Toy_Making_Bg.png", canvasCentre);
    // Its order of 70 keeps it above the decoration layer at 60. It has no size until sewingDone()
    // starts its pulse.
    nextButton = addImage("Girl_Next.png", {673, 900}, 70);
    nextButton->setScale(0);
    addCloth();
    addTools();
    decorationLayer = add<TeddyDecoration>(60);
    decorationLayer->setVisible(false);
    particles->setDrawOrder(burstOrder);
    steam = add<ThrottledSound>(0, ThrottledSound::AtWindowEnd::Cut);

    // Sets the scissors moving, so it must follow addTools().
    toolincoming(Step::Cut);
    applyTallLayout(background);
    listen();
}

void Toy_Making_View::addCloth()
{
    // Before the cloth, so that the tufts vanish under it.
    for (const Point spot : cottonSpots)
        cottons.push_back(addImage("Toy_Making_Cotton.png", spot - Point{1000, 0}));

    cloth = addImage("Toy_Making_Cloth.png", clothCentre);
    creases = addImage("Toy_Making_Creases.png", clothCentre);
    stitchGauge = add<ProgressGauge>(0, "Toy_Making_Dotted.png", Fill::Clockwise);
    stitchGauge->setPosition({388, 679});

    // ironAt() moves this marker to the tip and tests it against the other, which stays at the
    // cloth's centre; their scales set how near the tip must come.
    tipMarker = addImage("dot_dummy.png", clothCentre, -1);
    tipMarker->setScale(1.2f);
    clothMarker = addImage("dot_dummy.png", clothCentre, -1);
    clothMarker->setScale(1.3f);
}

void Toy_Making_View::addTools()
{
    scissors = addImage("Toy_Making_tool1_1.png", parkingSpot);
    iron = addImage("Toy_Making_tool2_1.png", parkingSpot);
    pinBox = addImage("Toy_Making_tool3_1.png", parkingSpot);
    needle = addImage("Toy_Making_tool4_1.png", parkingSpot);

    for (std::size_t i = 0; i < pins.size(); ++i) {
        const std::string picture = named("Toy_Making_tool3_pin_{}.png", i + 1);
        pins[i] = {addImage(picture, boxSpots[i], 2), addImage(picture, cornerSpots[i], 2)};
        pins[i].boxed->setScale(0);
        pins[i].inCorner->setOpacity(0);
        // Corners with a y below the centre's 676 get flipped pins: 410 and 417 do, 960 and 956 do
        // not.
        pins[i].inCorner->setFlippedY(cornerSpots[i].y < clothCentre.y);
    }
}

void Toy_Making_View::onTouchesBegan(Point touch)
{
    switch (step) {
    case Step::Cut:
        if (takeTool(scissors, touch, clothCentre))
            scissors->run(rotateTo(-230, 0.5f));
        break;
    case Step::Iron: takeTool(iron, touch, clothCentre, ironGrip); break;
    case Step::Pin: takePin(touch); break;
    case Step::Sew: takeTool(needle, touch, cornerSpots[seamCount]); break;
    case Step::Stuff: stuffWithTuftAt(touch); break;
    case Step::Decorate:
        if (nextButton->contains(touch))
            leaveForRepairs();
        else
            decorationLayer->tap(touch);
        break;
    }
}

void Toy_Making_View::onTouchesMoved(Point touch)
{
    drag.follow(touch);
    if (drag.held() == iron)
        ironAt(touch);
}

void Toy_Making_View::onTouchesEnded(Point /*touch*/)
{
    // Comes before the check, so that sounds stop even when nothing is held.
    stopAllEffects();
    if (!drag.isHolding())
        return;

    // heldPin is looked at only in the Pin step, where takePin() has set it. The iron matches none
    // of the work cases and goes back, since its work is done while it moves.
    if (step == Step::Pin && heldPin->boxed->overlaps(heldPin->inCorner))
        placePin();
    else if (step == Step::Pin)
        returnPin();
    else if (step == Step::Cut && scissors->overlaps(cloth))
        cutOut();
    else if (step == Step::Sew && needle->overlaps(pins[seamCount].inCorner))
        sewSeam();
    else
        returnTool();
}

void Toy_Making_View::toolincoming(Step next)
{
    step = next;
    // Free at once, so a tool can be caught while it is still sliding in.
    toolIsFree = true;
    if (step == Step::Cut) {
        scissors->run(backOut(moveTo(toolSpot, 1)));
        pointAt(toolSpot, atTool);
    } else if (step == Step::Iron) {
        iron->run(moveTo(ironSpot, 1));
        pointAt(toolSpot, atTool);
    } else if (step == Step::Pin) {
        pinBox->run(moveTo(toolSpot, 1));
        // The pins have fixed places, so they stay without size for the 1 second that the box
        // needs to arrive under them.
        pinBox->run(later(1, [this] {
            for (const Pin& pin : pins)
                pin.boxed->setScale(1);
        }));
        pointAtBoxedPin();
    } else {
        needle->run(moveTo(toolSpot, 1));
        pointAt(toolSpot, atTool, 1);
    }
}

// Changes nothing if the tool is locked or the touch is beside it. Once taken, tools stay locked
// until this one is back from a miss or toolincoming() brings the next.
bool Toy_Making_View::takeTool(ImageNode* tool, Point touch, Point target, Point grip)
{
    if (!toolIsFree || !tool->contains(touch))
        return false;
    toolIsFree = false;
    pickUp(tool, tool == iron ? ironSpot : toolSpot, grip);
    tool->setDrawOrder(heldToolZ);
    pointAt(target, atTarget);
    return true;
}

void Toy_Making_View::returnTool()
{
    playEffect("put.mp3");
    ImageNode* tool = drag.release();
    tool->setDrawOrder(1);
    // The needle comes back through toolincoming(), which frees it at once; the others stay locked
    // for the 0.5 seconds of their way home.
    if (tool == needle) {
        toolincoming(Step::Sew);
        return;
    }
    tool->run(chain(moveTo(drag.home(), 0.5f), call([this] { toolIsFree = true; })));
    pointAt(toolSpot, atTool);
}

void Toy_Making_View::leaveForRepairs()
{
    playEffect("tap.mp3");
    nextButton->run(chain(scaleTo(0.8f, 0.5f), backOut(scaleTo(1, 0.3f))));
    scenes().replace(createScene<Toy_Repair_View>, plainFade(0.5f));
}

} // namespace sunny
