/*
 * Handles touches in two phases: until three strokes have woken the baby, moves count as strokes
 * and taps are ignored. After that, a press on the thumbnail of nextTool makes it currentTool, and
 * that tool's row in one table decides which step handles the take, the moves and the later taps.
 * A treatment ends in enableNextTool, which advances nextTool and shows its hint. The flag
 * isToolHeld decides whether moves and lifts reach the tool, and a wait running on the background
 * holds off new touches.
 */
#include "levels/bedtime_health/doctor/baby_sick_view.h"

namespace sunny {
namespace {

constexpr Rect strokeArea{201, 420, 424, 259};
/// Puts the hint hand's fingertip, rather than its middle, near a point.
constexpr Point fingertip{-30, -30};

} // namespace

const BabySickView::Treatment& BabySickView::treatmentOf(Tool tool)
{
    using V = BabySickView;
    // Rows are indexed by the tool's number, so their order is the order of treatment. Row 0 is
    // for Tool::None: its steps are null, so once a tool is put back, taps and moves find nothing
    // to call.
    static constexpr std::array<Treatment, toolCount + 1> treatments{{
        {},
        {"BS_UseTool1.png", {385, 211}, &V::pullBlanketOff},
        {"BS_UseTool2_Anim1.png", {478, 553}, &V::lookAtEye},
        {"BS_UseTool3.png", {403, 448}, &V::holdToolWithoutHint, &V::carryMouthThermometer},
        {"BS_UseTool4_Anim1.png", {415, 779}, &V::coolForehead},
        {"BS_UseTool5.png", {233, 406}, &V::holdToolWithoutHint, &V::carryEarThermometer},
        {"BS_UseTool6_Anim1.png", {633, 293}, &V::listenToHeart},
        {"BS_UseTool7.png", {462, 322}, &V::holdToolWithoutHint, &V::carryHotWaterBottle},
        {"BS_UseTool8.png", {331, 491}, &V::holdToolWithoutHint, &V::carryArmBand},
        {"BS_UseTool9_Anim1.png", {408, 357}, &V::standBottle},
        {"BS_UseTool10.png", {510, 622}, &V::raiseDropper, nullptr, &V::squeezeDropper},
        {{}, {}, &V::raiseSachet, &V::cutSachet, &V::pourSachet},
        {"BS_UseTool12_1.png", {397, 602}, &V::raiseSteamCylinder, nullptr, &V::tapSteamCylinder},
        {"BS_UseTool13.png", {}, &V::holdToolWithoutHint, &V::wipeMouth},
        {"BS_UseTool14.png", {}, &V::holdTool, &V::dabWounds},
        {"BS_UseTool15.png", {}, &V::holdTool, &V::applyCream},
        {{}, {}, &V::layOutBandAids, &V::carryBandAid, &V::chooseBandAid},
        {"BS_UseTool17.png", {}, &V::holdOintment, &V::applyOintment},
        {{}, {}, &V::changeUnderwear},
    }};
    return treatments.at(numberOf(tool));
}

BabySickView::BabySickView() : LevelView("BabySickView")
{
    announce("TWD : BabySickView");
    addKit();
    rubSound = add<ThrottledSound>(0, ThrottledSound::AtWindowEnd::Cut);

    background = addImage("BabySickView_Bg.png", canvasCentre);
    touchDot = addImage("dot.png", offStage, -1);
    touchDot->setScale(0.4f);
    pointerHand = addImage("BS_Hand.png", offStage, 5);
    babyLayer = add<SickBaby>();
    addOintmentDrops();
    nausea = addHidden(this, "BS_UseTool13_Nausea.png", {402, 496});
    dimOverlay = addHidden(this, "BabySickView_Bg.png", canvasCentre);
    dimOverlay->setTint(black);
    dimOverlay->setOpacity(180);
    toolBar = add<ToolBar>(1);
    gauge = add<TreatmentGauge>();
    addToolImages();
    addBandAidChoices();
    addCheckUpProps();
    addMedicineProps();
    for (ImageNode*& arrow : hintArrows) {
        arrow = addImage("Common_ArrowIndication.png", offStage);
        arrow->setScale(0.5f);
    }
    hintLayer->TwoWayHintAnimation(0.4f, {271, 420}, {625, 420}, -1, 2);

    applyTallLayout(background);
    // The overlay copies the scale and position that the background has after applyTallLayout, so
    // this must follow that call if the two are to cover the same area.
    dimOverlay->setScale(background->scale());
    dimOverlay->setPosition(background->position());
    listen();
}

void BabySickView::addToolImages()
{
    for (int number = 1; number <= toolCount; ++number) {
        const Tool tool{number};
        const Treatment& treatment = treatmentOf(tool);
        // The blanket is in view from the start. A tool without a picture, such as the sachet,
        // leaves here with a null entry.
        if (tool == Tool::Blanket)
            toolImages[number - 1] = addImage(treatment.picture, treatment.home);
        else if (!treatment.picture.empty())
            toolImages[number - 1] = addHidden(this, treatment.picture, treatment.home, 1);
    }
}

// Touches

void BabySickView::onTouchesBegan(Point touch)
{
    if (strokeCount < strokesToWake || isWaiting())
        return;
    // The thumbnail is tried first; any other touch goes to the tap step of currentTool. That tool
    // stays current after its treatment has ended, so tap steps must cope with late taps.
    if (toolBar->press(nextTool, touch)) {
        currentTool = nextTool;
        TapSound();
        (this->*treatmentOf(currentTool).take)(touch);
    } else if (const TouchStep tap = treatmentOf(currentTool).tap) {
        (this->*tap)(touch);
    }
}

// Moves are not held back by isWaiting; clearing isToolHeld is what stops them.
void BabySickView::onTouchesMoved(Point touch)
{
    if (strokeCount < strokesToWake)
        stroke(touch);
    else if (const TouchStep move = treatmentOf(currentTool).move; move && isToolHeld)
        (this->*move)(touch);
}

void BabySickView::onTouchesEnded(Point)
{
    // After commitTool nothing is held, so lifting the finger does not disturb a tool that is at
    // work.
    if (!isToolHeld)
        return;
    if (currentTool == Tool::BandAid)
        dropBandAid();
    else if (canPutToolBack())
        putToolBack();
}

void BabySickView::stroke(Point touch)
{
    // A sway lasts 3 seconds and keeps the baby busy, so a long drag with many move events counts
    // as one stroke per sway.
    if (!strokeArea.contains(touch) || babyLayer->isBusy())
        return;
    gauge->advance(33.33f, 0, 2);
    babyLayer->sway();
    // Strokes 1 and 2 end here. The third makes strokeCount 3, which also switches the touch
    // handlers over to the tools.
    if (++strokeCount < strokesToWake)
        return;
    hideHintArrow();
    // Running the delay on the background makes isWaiting true, so no tool can be taken before the
    // first tool hint appears.
    background->run(later(3, [this] {
        gauge->clear();
        showHintArrow();
    }));
    babyLayer->wake([this] { burst(SickBaby::bodyCentre); });
}

// The chain of tools

void BabySickView::holdTool(Point touch)
{
    isToolHeld = true;
    toolImage()->setVisible(true);
    toolImage()->setPosition(touch);
}

void BabySickView::holdToolWithoutHint(Point touch)
{
    hideHintArrow();
    holdTool(touch);
}

// currentTool is kept, since the steps that follow still find their image and home through it.
void BabySickView::commitTool()
{
    hideHintArrow();
    toolBar->markUsed(currentTool);
    isToolHeld = false;
}

// Once the last dot is placed, the tool stays held when the finger lifts, so rubbing can go on
// over several drags. With 5 wounds, 4 cream dots still give true and 5 give false.
bool BabySickView::canPutToolBack() const
{
    switch (currentTool) {
    case Tool::Sachet: return false;
    case Tool::Cream: return creamDropsPlaced < SickBaby::woundCount;
    case Tool::Ointment: return ointmentDropsPlaced < ointmentDropCount;
    default: return true;
    }
}

// nextTool keeps its value, so the same tool can be taken again. The pause covers the 0.5 seconds
// of flight, and currentTool is cleared after the flight is set up because toolImage() depends on
// it.
void BabySickView::putToolBack()
{
    rubSound->reset();
    toolImage()->run(chain(moveTo(ToolBar::slotOf(currentTool), 0.5f), hide()));
    pause(0.5f);
    currentTool = Tool::None;
    isToolHeld = false;
}

Action BabySickView::spinAway(float seconds)
{
    return together(rotateBy(720, seconds), moveBy({200, 0}, seconds), fadeOut(seconds));
}

void BabySickView::hideUsedTools()
{
    toolImage()->run(
        chain(together(rotateBy(720, 1), moveTo(toolHome() + Point{500, 0}, 1), fadeOut(1), scaleTo(0.6f, 1)),
              call(this, &BabySickView::enableNextTool)));
}

void BabySickView::hideUsedToolsWithBurst()
{
    hideUsedTools();
    burst(SickBaby::bodyCentre);
}

// nextTool must be raised before showHintArrow, which chooses the hint by it. Marking repeats what
// commitTool did for a committed tool, but the bottle skips commitTool and is marked here.
void BabySickView::enableNextTool()
{
    gauge->clear();
    toolBar->markUsed(currentTool);
    toolBar->turnPageAfter(currentTool);
    nextTool = Tool{numberOf(nextTool) + 1};
    showHintArrow();
}

// Hints

void BabySickView::showHintArrow()
{
    // Clearing first keeps arrows of an earlier call from staying on wounds that have been treated
    // since.
    hideHintArrow();
    switch (nextTool) {
    case Tool::MouthThermometer: return hintCarry({413, 445});
    case Tool::EarThermometer: return hintCarry({262, 490});
    case Tool::HotWaterBottle: return hintCarry(handTarget->position());
    case Tool::ArmBand: return hintCarry(armTarget->position() + fingertip);
    case Tool::Towel: return hintCarry(nausea->position() + fingertip);
    case Tool::Cotton: return pointAtWounds(SickBaby::woundCount, Wound::Care::Cleaned);
    case Tool::Cream: return pointAtWounds(SickBaby::woundCount, Wound::Care::Creamed);
    case Tool::Ointment:
        for (int i = 0; i < ointmentDropCount; ++i)
            bobArrow(i, ointmentDrops[i].image->position(), 30, 0);
        return;
    default: return hintTap(ToolBar::slotOf(nextTool));
    }
}

void BabySickView::hideHintArrow()
{
    hintLayer->HideHint();
    for (ImageNode* arrow : hintArrows)
        park(arrow);
}

void BabySickView::hintCarry(Point target)
{
    hintLayer->OneWayHintAnimation(0.2f, ToolBar::slotOf(nextTool) + fingertip, target, -1, 2);
}

void BabySickView::bobArrow(int index, Point target, float high, float low)
{
    hintArrows[index]->setPosition(target);
    hintArrows[index]->run(forever(moveTo(target + Point{0, high}, 0.5f), moveTo(target + Point{0, low}, 0.5f)));
}

// Arrow and wound share an index, and a wound that has had the care gets no arrow: if wound 1 of 5
// is cleaned, arrows 0, 2, 3 and 4 bob.
void BabySickView::pointAtWounds(int count, Wound::Care needed)
{
    for (int i = 0; i < count; ++i) {
        if (const Wound& wound = babyLayer->wounds[i]; wound.care != needed)
            bobArrow(i, wound.position(), 50, 30);
    }
}

} // namespace sunny
