/*
 * Runs the brushing as a small state machine: a touch on the brush holds it, moving it lathers the
 * spots its hit box meets, and letting go sends it back to wait. Each lathered spot leaves the
 * unbrushed list, whose shrinking drives the gauge. When enough are done, rinse locks the brush
 * and starts the timed ending, which finishes with the callback and the layer's removal.
 */
#include "levels/bedtime_health/bedtime/brush_cleaning.h"

#include <algorithm>

namespace sunny {
namespace {

struct FoamSpot {
    Point place;
    bool isUpsideDown = false;
};

// clang-format off
constexpr FoamSpot foamSpots[]{
    {{206, 618}}, {{239, 605}}, {{275, 593}}, {{322, 578}}, {{405, 565}}, {{450, 577}}, {{488, 589}}, {{523, 600}},
    {{556, 613}}, {{311, 497}}, {{357, 493}}, {{400, 492}}, {{447, 484}}, {{402, 480}, true}, {{347, 484}, true},
    {{427, 557}}, {{412, 576}}, {{273, 517}, true}, {{483, 507}, true}};
// clang-format on
constexpr std::size_t frontToothSpot = 4;
// An index into foamSpots, as is the one above, so reordering the table changes which spots they
// mean.
constexpr std::size_t remindingSpot = 9;
/// One spot may be missed.
constexpr std::size_t spotsToBrush = std::size(foamSpots) - 1;
// The 18 spots needed bring the gauge to 18 * 5.19 = 93.42; rinse fills the rest.
constexpr float percentPerSpot = 5.19f;

constexpr Point mouthPlace{383, 564};
constexpr float upright = 90;

Action pulse(float dip, float rest)
{
    return forever(pressBounce(dip, 1, rest));
}

} // namespace

BrushCleaning::BrushCleaning(HomeButton home, std::function<void()> onClean)
    : BedtimeSubLayer("BrushCleaning", std::move(home)), onClean(std::move(onClean))
{
    addImage("Brush_Cleaning_BG.png", canvasCentre)->setScaleY(1.3f);
    actOut(addChildInPyjamas(this), "Idle");
    addImage("Brush_Cleaning_BG1.png", canvasCentre);
    brushSound = add<ThrottledSound>();

    // Holds everything in the close-up, brush and gauge included, so they grow with it. It is full
    // size at 1.5 s, the brush slides in from 2 s, and the hint follows at 3 s.
    closeUpLayer = add<Layer>();
    closeUpLayer->setScale(0);
    closeUpLayer->run(chain(wait(1), scaleTo(1, 0.5f)));
    addMouth();
    addFoam();
    addBrush();
    addGauge();
    inviteToBrush(3);
}

void BrushCleaning::addMouth()
{
    // The child's own face: skin, hair and, for the girl, her bows.
    closeUpLayer->addImage(
        forChild<std::string_view>("Brush_Cleaning_magnifier BG.png", "Brush_Cleaning_magnifier BG_Girl.png"),
        {379, 630});
    closeUpLayer->addImage("Brush_Cleaning_magnifier .png", {418, 511});
    closeUpLayer->addImage("Brush_Cleaning_Mouth.png", mouthPlace);
    // Each row's dirt lies exactly over its teeth, so that hiding the dirt is enough to show them
    // brushed.
    for (const auto& [row, place] : {std::pair{1, Point{377, 564}}, {2, {382, 558}}}) {
        closeUpLayer->addImage(named("Brush_Cleaning_teeth{}.png", row), place);
        teethDirt.push_back(closeUpLayer->addImage(named("Brush_Cleaning_teeth_dirt{}.png", row), place));
    }
    closeUpLayer->addImage("Brush_Cleaning_Mouth_up.png", mouthPlace, 3);
}

void BrushCleaning::addFoam()
{
    for (const auto& [place, isUpsideDown] : foamSpots) {
        ImageNode* spot = closeUpLayer->addImage("Brush_Cleaning_brushFoam.png", place, 2);
        spot->setFlippedY(isUpsideDown);
        spot->setOpacity(0);
        spot->setScale(0.8f);
        // The bounce rests at 0.8, the scale set just above, so the foam keeps its size between
        // beats.
        spot->run(pulse(0.75f, 0.8f));
        foam.push_back(spot);
    }
    // Both lists point to the same nodes: foam keeps the table's order for good, while unbrushed
    // loses each spot as it is lathered.
    unbrushed = foam;
}

void BrushCleaning::addBrush()
{
    brush = closeUpLayer->addImage("Brush_Cleaning_toothBrush_usable.png", {978, 170}, 10);
    brush->setRotation(upright);
    brush->run(chain(wait(2), moveBy({-300, 1}, 0.5f)));
    // Never seen; the picture only lends its area to the overlap test.
    brushHitBox = closeUpLayer->addImage("fire.png", {380, 83}, 100);
    brushHitBox->setVisible(false);
}

void BrushCleaning::addGauge()
{
    ImageNode* progressBack = closeUpLayer->addImage("Brush_Cleaning_progressBar_back.png", {380, 975});
    progressGauge = progressBack->add<ProgressGauge>(0, "Brush_Cleaning_progressBar.png", Fill::Rightwards);
    progressGauge->setPosition({175, 34});
}

void BrushCleaning::inviteToBrush(float hintDelay)
{
    brush->run(pulse(0.9f, 1));
    hintLayer->OneWayHintAnimation(hintDelay, {690, 125}, {468, 530});
}

void BrushCleaning::onTouchesBegan(Point touch)
{
    // Once finished, the brush can't be caught on its way out.
    if (brushState == Brush::Finished || !brush->contains(touch))
        return;
    brushState = Brush::Held;
    playEffect("Tap button.mp3");
    hintLayer->HideHint();
    settingPanel->setVisible(false);
    // The waiting pulse never ends by itself, and a slide or return still under way would pull the
    // brush from the finger.
    brush->stopActions();
    brush->run(chain(pressBounce(0.9f, 0.1f), rotateTo(0, 0)));
    brush->setPosition(touch + Point{-30, 0});
}

void BrushCleaning::onTouchesMoved(Point touch)
{
    if (brushState != Brush::Held)
        return;
    brush->setPosition(touch + Point{-100, 40});
    // Set left of the finger by half the brush's width and 25 more: for a brush 300 wide, 175 left
    // of the touch and 75 left of the brush's middle.
    brushHitBox->setPosition(touch + Point{-brush->width() / 2 - 25, 30});

    // At most one spot is lathered per move, the earliest in the table among those touched.
    const auto spot = std::ranges::find_if(unbrushed, [this](const Node* dry) { return dry->overlaps(brushHitBox); });
    if (spot != unbrushed.end())
        lather(*spot);
}

void BrushCleaning::onTouchesEnded(Point /*touch*/)
{
    if (brushState == Brush::Held) {
        brushState = Brush::Waiting;
        brush->run(together(moveTo({678, 170}, 0.3f), rotateTo(upright, 0.3f)));
        inviteToBrush(1);
    }
    // Outside the check, because the last spot may finish the brushing while the finger is still
    // down, and the panel hidden at the touch must come back then too.
    settingPanel->setVisible(true);
}

void BrushCleaning::lather(ImageNode* spot)
{
    if (spot == foam[remindingSpot])
        playEffect("brush it properly.mp3");
    brushSound->play("teeth brush.mp3", 1);
    spot->run(fadeIn(0.3f));

    std::erase(unbrushed, spot);
    // Counted after the erase, so it includes this spot. It rises by one a call and can't skip the
    // equality below.
    const std::size_t foamCount = foam.size() - unbrushed.size();
    progressGauge->setPercentage(static_cast<float>(foamCount) * percentPerSpot);
    if (foamCount == spotsToBrush)
        rinse();
}

void BrushCleaning::rinse()
{
    brushState = Brush::Finished;
    progressGauge->setPercentage(100);
    for (ImageNode* dirt : teethDirt)
        dirt->setVisible(false);
    for (ImageNode* spot : foam)
        spot->run(chain(wait(1), fadeOut(0.3f)));
    brushSound->silence();
    brush->run(moveBy({1000, 0}, 0.5f));
    particles->ResetParticle(false, foamSpots[frontToothSpot].place, 0.1f);
    after(2.5f, &BrushCleaning::Phase_complete);
}

void BrushCleaning::Phase_complete()
{
    run(later(0.1f, [this] {
        for (const Point sparkle : {Point{475, 585}, {371, 486}, {254, 597}})
            particles->burstAt(sparkle);
    }));
    // Counted from here, so the layer leaves 5.5 s after the rinse began.
    after(3, &BrushCleaning::Remove_FromParent);
}

void BrushCleaning::Remove_FromParent()
{
    // Called first, while the layer that owns the callback is still in place.
    onClean();
    removeFromParent();
}

} // namespace sunny
