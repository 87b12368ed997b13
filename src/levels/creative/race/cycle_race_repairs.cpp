/*
 * Runs the three repairs of the halted race in one shared popup. A touch on a damaged rider sets
 * `openRepair`, and LevelFunction() opens the popup and starts that repair; from then on touches
 * go to its tools. When the work is done, markFixed() clears `openRepair`, and the next
 * LevelFunction() closes the popup. Once all three are fixed, that call also moves the race on to
 * Phase::Ready. The tools share one `drag`, and a tool that is running an action cannot be picked
 * up.
 */
#include "levels/creative/race/cycle_race_view.h"

#include <algorithm>

namespace sunny {
namespace {

constexpr int strokesToFill = 2;
constexpr int turnsToTighten = 2;
/// What the chain is lifted by the screw, and by each turn of the nut.
constexpr Point chainLift{0, 10};
constexpr float glideSeconds = 0.5f;

/// The screwdriver's turns: two of three frames.
constexpr int screwdriverTurns = 2;
constexpr int framesPerTurn = 3;
constexpr float secondsPerFrame = 0.5f;
// Two turns of three frames at half a second each make 3 seconds.
constexpr float screwingSeconds = screwdriverTurns * framesPerTurn * secondsPerFrame;
/// Where each tool's centre stands while it works: the screwdriver's blade in the screw, the wrench round the nut.
constexpr Point bladeInScrew{45, -142};
constexpr Point jawsOnNut{4, -2};

} // namespace

void CycleRaceView::buildPopup()
{
    // The popup is closed by its scale, not its visibility. LevelFunction() scales it between 0
    // and 1.
    popup = add<Layer>(30);
    popup->setScale(0);
    popup->addImage("CRV_PopBg.png", canvasCentre);
    popup->addImage("CRV_Popup.png", {384, 562});
    for (Repair* repair : {&tyreRepair, &helmetRepair, &chainRepair}) {
        repair->arrow = add<BobbingArrow>(10);
        repair->pictures = popup->add<Node>();
        repair->pictures->setVisible(false);
    }

    Node* bench = helmetRepair.pictures;
    bench->addImage("CRV_Helmet_Parts_1.png", {390, 651});
    // Each piece starts at the first point and belongs at the second.
    helmetPieces = {{{bench->addImage("CRV_Helmet_Parts_2.png", {303, 351}), {481, 710}},
                     {bench->addImage("CRV_Helmet_Parts_3.png", {531, 337}), {367, 697}}}};

    bench = tyreRepair.pictures;
    tyre = bench->addImage("CRV_Tyre_2.png", {346, 566});
    pump = bench->addImage("CRV_Tyre_Tool_1.png", {425, 506});

    bench = chainRepair.pictures;
    bench->addImage("CRV_GearMechInside.png", {392, 729});
    bicycleChain = bench->addImage("CRV_ChainPop.png", {352, 628});
    bench->addImage("CRV_GearMechOutside.png", {392, 729});
    nut = bench->addImage("CRV_Nut.png", {508, 717});
    screw = bench->addImage("CRV_Screw.png", {236, 719});
    bench->addImage("CRV_Peddle.png", {484, 631});
    screwdriver = bench->addImage("CRV_ScrewDriver_1.png", {262, 402});
    wrench = bench->addImage("CRV_Wrench.png", {589, 343});
    // The wrench turns about its anchor. With the anchor near one end, turnWrench() swings the
    // handle round the nut instead of spinning the tool about its middle.
    wrench->setAnchor({0.95f, 0.2f});
}

// Opening and closing.

CycleRaceView::Repair* CycleRaceView::repairAt(Point onTrack)
{
    // The tyre and the chain are both on the girl's picture, so a touch there opens the tyre
    // first, and the chain only once the tyre is fixed. A touch on neither rider, or on one with
    // nothing left to mend, gives null and the popup stays closed.
    const bool onGirl = girl.image->contains(onTrack);
    if (onGirl && !tyreRepair.isFixed)
        return &tyreRepair;
    if (boy.image->contains(onTrack) && !helmetRepair.isFixed)
        return &helmetRepair;
    if (onGirl && !chainRepair.isFixed)
        return &chainRepair;
    return nullptr;
}

void CycleRaceView::LevelFunction()
{
    // The pictures of a finished repair stay visible while the popup shrinks, and are hidden when
    // startRepair() begins another. That makes their visibility the sign that a repair has already
    // begun.
    popup->run(scaleTo(openRepair ? 1.f : 0.f, 0.5f));
    if (!openRepair) {
        if (tyreRepair.isFixed && helmetRepair.isFixed && chainRepair.isFixed)
            phase = Phase::Ready;
    } else if (!openRepair->pictures->isVisible()) {
        startRepair();
    }
    // Otherwise a call that was to close the last repair finds the next one begun, and leaves its tools and hint alone.
}

void CycleRaceView::startRepair()
{
    for (Repair* repair : {&tyreRepair, &helmetRepair, &chainRepair})
        repair->pictures->setVisible(repair == openRepair);

    if (openRepair == &tyreRepair) {
        hintLayer->ShowTapHintHand({538, 625}, 0, 1);
    } else if (openRepair == &helmetRepair) {
        hintLayer->OneWayHintAnimation(1, helmetPieces[0].image->position(), helmetPieces[0].place);
    } else {
        isScrewdriverFree = true;
        wrenchState = Wrench::Locked;
        hintLayer->OneWayHintAnimation(1, screwdriver->position(), screw->position());
    }
}

void CycleRaceView::markFixed(Repair& repair)
{
    repair.isFixed = true;
    repair.arrow->putAway();
    // Touches go to repairAt() again from here on, even while the popup is still open, so the next
    // repair can be chosen before the delayed call to LevelFunction() arrives.
    openRepair = nullptr;
}

// Touches.

void CycleRaceView::touchWhileHalted(Point touch)
{
    if (!openRepair) {
        // The riders' positions are counted from the track, which has scrolled to the left, so the
        // touch is converted first.
        openRepair = repairAt(touch - track->position());
        if (openRepair)
            LevelFunction();
    } else if (openRepair == &tyreRepair) {
        if (pump->contains(touch) && !pump->isBusy())
            pumpTyre();
    } else if (openRepair == &helmetRepair) {
        if (!tryPickUp(helmetPieces[0].image, touch))
            tryPickUp(helmetPieces[1].image, touch);
    } else {
        touchChainTools(touch);
    }
}

void CycleRaceView::onTouchesMoved(Point touch)
{
    if (!drag.isHolding())
        return;
    drag.follow(touch);
    if (openRepair == &helmetRepair)
        fitHelmetPiece();
    else if (drag.held() == screwdriver && screwdriver->overlaps(screw))
        driveScrew();
    else if (drag.held() == wrench && wrench->overlaps(nut))
        seatWrench();
}

void CycleRaceView::onTouchesEnded(Point /*touch*/)
{
    drag.glideHome(glideSeconds);
}

bool CycleRaceView::tryPickUp(ImageNode* thing, Point touch)
{
    if (!thing->contains(touch) || thing->isBusy())
        return false;
    // Home is wherever the thing stands now. A helmet piece that is already fitted can be picked
    // up again, and then glides back to its fitted place.
    drag.pickUp(thing, thing->position());
    return true;
}

// The tyre.

void CycleRaceView::pumpTyre()
{
    hintLayer->HideHint();
    pump->run(frames("CRV_Tyre_Tool_{}.png", 2, 1, 0.5f));
    playEffect("AirPump.mp3");
    // The first stroke ends here; the second fills the tyre. LevelFunction() then waits 2 seconds,
    // which outlasts the pump's one-second animation.
    if (++pumpStrokes < strokesToFill)
        return;

    tyre->setPicture("CRV_Tyre_1.png");
    girl.image->setPicture("CRV_Girl_Char_1.png");
    markFixed(tyreRepair);
    after(2, &CycleRaceView::LevelFunction);
}

// The helmet.

void CycleRaceView::fitHelmetPiece()
{
    // The search cannot fail: while the helmet repair is open, nothing but its two pieces can be
    // picked up.
    HelmetPiece& piece = *std::ranges::find(helmetPieces, drag.held(), &HelmetPiece::image);
    // A piece fits as soon as its picture covers the target point; it need not be centred there.
    if (piece.isFitted || !piece.image->contains(piece.place))
        return;
    drag.release()->run(moveTo(piece.place, glideSeconds));
    piece.isFitted = true;
    hintLayer->HideHint();
    if (!std::ranges::all_of(helmetPieces, &HelmetPiece::isFitted))
        return;

    boy.image->setPicture("CRV_BoyChar_1.png");
    for (ImageNode* chip : helmetChips)
        park(chip);
    markFixed(helmetRepair);
    after(1, &CycleRaceView::LevelFunction);
}

// The chain: first the screw, then the nut.

void CycleRaceView::touchChainTools(Point touch)
{
    if (isScrewdriverFree && tryPickUp(screwdriver, touch))
        return;
    if (wrenchState == Wrench::Free)
        tryPickUp(wrench, touch);
    else if (wrenchState == Wrench::OnNut && wrench->contains(touch) && !wrench->isBusy())
        turnWrench();
}

void CycleRaceView::driveScrew()
{
    drag.release();
    hintLayer->HideHint();
    // The screwdriver reaches the screw at 0.5 seconds, turns until 3.5 and is home at 4.
    // `isScrewdriverFree` stays true until then, and it is the running action that keeps the tool
    // from being picked up.
    screwdriver->run(
        chain(moveTo(screw->position() + bladeInScrew, glideSeconds),
              repeat(screwdriverTurns, frames("CRV_ScrewDriver_{}.png", 1, framesPerTurn, secondsPerFrame)),
              moveTo(drag.home(), glideSeconds), call([this] { isScrewdriverFree = false; })));
    // The screw and the chain wait out the glide so that they move only while the blade turns. 720
    // degrees are the screwdriver's two turns.
    screw->run(chain(wait(glideSeconds), rotateBy(720, screwingSeconds)));
    bicycleChain->run(chain(wait(glideSeconds), moveBy(chainLift, screwingSeconds)));

    // The wrench is free as the screwdriver starts back; the screw sounds until it is home, and then the hint moves on
    // to the wrench.
    constexpr float screwedSeconds = glideSeconds + screwingSeconds;
    constexpr float homeSeconds = screwedSeconds + glideSeconds;
    guardedSound->play("ScrewSound.mp3", homeSeconds);
    wrench->run(later(screwedSeconds, [this] { wrenchState = Wrench::Free; }));
    hintLayer->OneWayHintAnimation(homeSeconds, wrench->position(), nut->position());
}

void CycleRaceView::seatWrench()
{
    drag.release()->run(moveTo(nut->position() + jawsOnNut, glideSeconds));
    // The state changes at once, but touchChainTools() refuses a turn until the wrench has
    // finished gliding to the nut.
    wrenchState = Wrench::OnNut;
    hintLayer->HideHint();
    hintLayer->ShowTapHintHand(nut->position(), 0, glideSeconds);
}

void CycleRaceView::turnWrench()
{
    constexpr float seconds = 2;
    const Action turn = chain(rotateTo(-90, seconds / 2), rotateTo(0, seconds / 2));
    wrench->run(turn);
    nut->run(turn);
    // Together with the lift from the screw, two turns raise the chain by 30.
    bicycleChain->run(moveBy(chainLift, seconds));
    guardedSound->play("ScrewSound.mp3", seconds);
    if (++wrenchTurns < turnsToTighten)
        return;

    hintLayer->HideHint();
    // This runs beside the turn, so its wait matches the turn's length. The home is still the
    // wrench's, as nothing else can be picked up once it is on the nut.
    wrench->run(chain(wait(seconds), moveTo(drag.home(), glideSeconds), call(this, &CycleRaceView::finishChain)));
}

void CycleRaceView::finishChain()
{
    looseChain->setVisible(false);
    markFixed(chainRepair);
    // The wrench's way home has already given the delay that the other repairs get from after().
    LevelFunction();
}

} // namespace sunny
