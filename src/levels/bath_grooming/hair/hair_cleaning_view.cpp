// The order of the steps, their hints, and what the finger does in each.
#include "levels/bath_grooming/hair/hair_cleaning_view.h"

#include "levels/bath_grooming/hair/style_panel.h"
#include "platform/particles/particle_emitter.h"

#include <algorithm>

namespace sunny {

namespace {

// Also the hint's goal for tools without dabs, and for those whose dabs have all been used.
constexpr Point topOfHead{383, 838};
/// Beside the right temple, from where the dryer's draught covers the whole crown.
constexpr Point besideTheHead{528, 720};

/// Where the fingertip of the rubbing hint leads: from ear to ear over the boy's crown, and from shoulder to shoulder
/// over the girl's, whose lather runs down her long hair.
using RubPath = std::array<Point, 4>;
constexpr RubPath boysRubPath{{{228, 604}, {273, 773}, {484, 799}, {603, 619}}};
constexpr RubPath girlsRubPath{{{220, 460}, {273, 783}, {503, 814}, {520, 460}}};

void washOut(const std::vector<ImageNode*>& dabs)
{
    for (ImageNode* dab : dabs)
        dab->setOpacity(0);
}

} // namespace

HairCleaningView::HairCleaningView() : LevelView("HairCleaningView")
{
    announce("TWD : HairCleaning");
    storeRectAds();
    addKit();
    workSound = add<ThrottledSound>(0, ThrottledSound::AtWindowEnd::Cut);

    ImageNode* background = addImage("HairCleaningView_Bg.png", canvasCentre);
    if (isBoy())
        addBoy();
    else
        addGirl();
    eyeBlink->setVisible(false);
    eyeBlink->run(forever(hide(), wait(5), show(), wait(0.25f)));
    addOilAndGel();
    addWaterAndSoap();
    addTools();

    // Called directly for the first step, once the tools are there to be dimmed and lit; later
    // steps reach it through finishStep.
    levelFunc();
    applyTallLayout(background);
    listen();
}

// Sets the stage for the current step. All tools are dimmed first, so that at most one is lit
// afterwards; the touch handlers and hintAgain know the tool in use only by its opacity of 255.
// The rubbing steps light none and show the moving hand instead.
void HairCleaningView::levelFunc()
{
    for (ImageNode* tool : tools)
        tool->setOpacity(dimmedOpacity);

    switch (step) {
    case Step::Wet: return light(Shower);
    case Step::Shampoo: return light(ShampooBottle);
    case Step::RinseShampoo: washOut(shampooDrops.all); return light(Shower);
    case Step::Condition: return light(ConditionerTube);
    case Step::RinseConditioner: washOut(conditionerDrops.all); return light(Shower);
    case Step::Dry: return light(Dryer);
    case Step::Comb: swapTools(); return light(Comb);
    case Step::Oil:
        tools[Comb]->run(moveTo(homeOf(Comb), 0.5f));
        if (isBoy())
            topHair->setOpacity(0);
        return light(OilBottle);
    case Step::Gel: return light(GelJar);
    case Step::Lather:
    case Step::RubConditioner:
    case Step::RubOil:
    case Step::RubGel: return headHint(true);
    case Step::ChooseStyle: return offerStyles();
    }
}

// Moves on to the next value of Step, so the enum's order is the order of play, and ChooseStyle,
// being the last, must not be finished. The step changes at once but its stage is set only after
// the pause; until then levelFunc is pending and isBetweenSteps holds off new work.
void HairCleaningView::finishStep(float pause)
{
    step = static_cast<Step>(static_cast<int>(step) + 1);
    after(pause, &HairCleaningView::levelFunc);
}

void HairCleaningView::light(Tool tool)
{
    tools[tool]->setOpacity(255);
    hintLayer->OneWayHintAnimation(0.5f, tools[tool]->position(), hintEnd(tool));
}

/// Where the tool must be carried for its working end to do the next bit of work.
Point HairCleaningView::hintEnd(Tool tool) const
{
    const auto nextDab = [tool](const Dabs& dabs) {
        // The tool's own position is wanted, so the offset of its working end is taken away: for a
        // dab at {400, 800} and an end at {-50, 60}, the tool goes to {450, 740}.
        return dabs.waiting.empty() ? topOfHead : dabs.waiting.front()->position() - workingEndOf(tool);
    };
    switch (tool) {
    case OilBottle: return nextDab(oilSpreads);
    case GelJar: return nextDab(gelSpots);
    case ShampooBottle: return nextDab(shampooDrops);
    case ConditionerTube: return nextDab(conditionerDrops);
    case Dryer: return besideTheHead;
    default: return topOfHead;
    }
}

/// A tool that came home with work left to do is shown the way again.
void HairCleaningView::hintAgain()
{
    // This runs a while after the release, when the tool may be in the hand again or the step
    // over.
    if (drag.isHolding() || isBetweenSteps())
        return;
    const auto lit = std::ranges::find(tools, 255, &Node::opacity);
    // In the rubbing steps no tool is lit, so nothing is hinted here.
    if (lit != tools.end())
        light(static_cast<Tool>(lit - tools.begin()));
}

void HairCleaningView::headHint(bool isShown)
{
    park(rubHintHand);
    if (!isShown)
        return;
    // The hand's fingertip is the top left corner of its picture.
    const Point fingertip{-rubHintHand->width() / 2, rubHintHand->height() / 2};
    // For a hand 100 wide and 80 high the fingertip is at {-50, 40} from the middle, so the middle
    // is placed 50 right of and 40 below each stop.
    const RubPath path = forChild(boysRubPath, girlsRubPath);
    std::vector<Action> round{place(path[0] - fingertip)};
    // Six moves of half a second go there and back, ending at path[0], so the loop restarts
    // without a jump.
    for (std::size_t stop : {1u, 2u, 3u, 2u, 1u, 0u})
        round.push_back(moveTo(path[stop] - fingertip, 0.5f));
    rubHintHand->run(forever(chain(std::move(round))));
}

void HairCleaningView::onTouchesBegan(Point touch)
{
    if (step == Step::ChooseStyle)
        return stylePanel->tap(touch);
    if (drag.isHolding() || isBetweenSteps())
        return;

    const auto lit = std::ranges::find(tools, 255, &Node::opacity);
    if (lit == tools.end() || !(*lit)->contains(touch) || (*lit)->isBusy())
        return;
    const auto tool = static_cast<Tool>(lit - tools.begin());
    hintLayer->HideHint();
    drag.pickUp(tools[tool], homeOf(tool));
    if (tool == Shower)
        showerWater->setVisible(true);
    if (tool == ShampooBottle)
        tools[tool]->setPicture("HCV_shampoo_Use_1.png");
    playEffect("tool_pick_up.mp3");
}

void HairCleaningView::onTouchesMoved(Point touch)
{
    // A held tool takes the move even between steps; the bare hand works only once the stage is
    // set.
    if (drag.isHolding())
        useTool(touch);
    else if (!isBetweenSteps())
        useHand(touch);
}

void HairCleaningView::onTouchesEnded(Point /*touch*/)
{
    // Done before the test for a held tool, so that the water goes even if the shower has already
    // left the hand.
    showerWater->setVisible(false);
    showerWater->setPosition(offStage);
    if (!drag.isHolding())
        return;
    if (drag.held() == tools[ShampooBottle])
        drag.held()->setPicture("HCV_Tool_5.png");
    drag.glideHome(homeSeconds);
    // Waits for the tool to be home, because light() starts the hint from where the tool is at
    // that moment.
    after(homeSeconds, &HairCleaningView::hintAgain);
}

void HairCleaningView::useTool(Point touch)
{
    // The jar stays on the counter: the finger carries a blob from it.
    if (step == Step::Gel)
        return spreadGel(touch);

    drag.follow(touch);
    // In the rubbing steps and ChooseStyle a tool still in the hand follows the finger but does no
    // work.
    switch (step) {
    case Step::Wet: aimShower(); return wetHair();
    case Step::RinseShampoo:
    case Step::RinseConditioner: aimShower(); return rinse();
    case Step::Shampoo: return squeeze(shampooPour);
    case Step::Condition: return squeeze(conditionerPour);
    case Step::Dry: return blowDry();
    case Step::Comb: return combHair();
    case Step::Oil: return dripOil();
    default: return;
    }
}

void HairCleaningView::useHand(Point touch)
{
    const bool lathers = step == Step::Lather || step == Step::RubConditioner;
    if (!lathers && step != Step::RubOil && step != Step::RubGel)
        return;

    // Reached only in the four rubbing steps, where the first move of the finger takes the hint
    // away.
    headHint(false);
    rubHand->setPosition(touch);
    if (lathers)
        lather();
    else if (step == Step::RubOil)
        rubInOil();
    else
        rubInGel();
}

void HairCleaningView::finishRubbing()
{
    park(rubHand);
    finishStep(0);
}

// Only `waiting` loses the dab; it stays in `all`, through which washOut can still clear it. The
// pointer is copied before erase, which invalidates the iterator.
ImageNode* HairCleaningView::Dabs::takeUnder(const Rect& area)
{
    const auto found =
        std::ranges::find_if(waiting, [&area](const Node* dab) { return area.contains(dab->position()); });
    if (found == waiting.end())
        return nullptr;
    ImageNode* dab = *found;
    waiting.erase(found);
    return dab;
}

// The match is exact, so a fade must land on its target: steps of 3 from 0 reach 255 after 85
// moves. An empty list counts as finished.
bool HairCleaningView::allAt(std::span<ImageNode* const> pictures, int opacity)
{
    return std::ranges::all_of(pictures, [opacity](const Node* picture) { return picture->opacity() == opacity; });
}

} // namespace sunny
