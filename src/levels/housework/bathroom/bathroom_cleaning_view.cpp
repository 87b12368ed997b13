/*
 * Plays the tasks in a fixed order. For the current taskNo, planOf() gives the tool, the arrow's
 * target and the work; a touch picks something up or goes to the task's own handler, and each move
 * of the held thing runs the work. Once that is complete it calls finishTask(), which steps taskNo
 * on and has LevelFunction() exchange the tools. The tasks share one drag and one set of arrows,
 * so both are cleared between tasks.
 */
#include "levels/housework/bathroom/bathroom_cleaning_view.h"

#include <algorithm>

namespace sunny {

BathRoomCleaningView::BathRoomCleaningView() : LevelView("BathRoomCleaningView")
{
    announce("TWD : BathRoomCleaning");
    storeRectAds();
    addKit();

    background = addImage("BathRoomCleaningView_Bg.png", canvasCentre);
    toolProbe = addImage("BRC_ScrubSoap.png", canvasCentre);
    toolProbe->setScale(0.5f);
    toolProbe->setVisible(false); // only its box counts
    addShelvesAndMirror();
    addTubAndFloor();
    addTools();
    addHandWash();
    // One for each thing of the largest group that is pointed at at once.
    while (hintArrows.size() < std::max({fallenObjects.size(), newTiles.size(), floorDirt.size()})) {
        // Five fallen objects, two new tiles and six floor stains make six arrows. Arrows are
        // indexed by an item's place in its list, so this has to come after the lists are filled.
        hintArrows.push_back(add<BobbingArrow>(10));
        hintArrows.back()->setScaleY(arrowSquash);
    }
    rubSound = add<ThrottledSound>(0, ThrottledSound::AtWindowEnd::Cut);

    LevelFunction();
    squashPanelOnly();
    listen();
}

BathRoomCleaningView::Plan BathRoomCleaningView::planOf(Task task) const
{
    using View = BathRoomCleaningView;
    // clang-format off
    switch (task) {
    case Task::SprayGlass:    return {&View::sprayGlass, sprayTool,     glassFoam, intoTheBathroom};
    case Task::WipeGlass:     return {&View::wipeGlass,  wiperTool,     glassFoam, intoTheBathroom};
    case Task::ScrubWall:     return {&View::scrubWall,  wallScrubTool, wallCrack, intoTheBathroom};
    case Task::SoapTub:       return {&View::soapTub,    tubScrubTool,  tub,       intoTheBathroom};
    case Task::WipeTub:       return {&View::wipeTub,    tubClothTool,  tub,       intoTheBathroom};
    // With no tool and no work, the touch goes to removeLeg(), and the arrow stands at the target
    // from the start. RunWater is played the same way.
    case Task::RemoveLeg:     return {.target = brokenTubLeg};
    case Task::NailLeg:       return {&View::nailLeg,    hammerTool,    nail,      intoTheBathroom};
    case Task::GlueCrack:     return {&View::glueCrack,  glueTool,      tubCrack,  intoTheBathroom};
    case Task::PutThingsBack: return {&View::carryObject};
    case Task::LayTiles:      return {&View::carryTile};
    case Task::FitTap:        return {&View::fitTap,     newTap,        tapPlace};
    case Task::MopFloor:      return {&View::mopFloor,   mopTool,       nullptr,   intoTheBathroom};
    case Task::SoapHands:     return {&View::soapHands,  soapTool,      nullptr,   intoTheCloseUpFarOut};
    case Task::ScrubHands:    return {&View::scrubHands, handScrubTool, nullptr,   intoTheCloseUpFarOut};
    case Task::RunWater:      return {.target = washTap};
    case Task::DryHands:      return {&View::dryHands,   handTowel,     nullptr,   intoTheCloseUp};
    case Task::Finished:      break;
    }
    // clang-format on
    return {};
}

void BathRoomCleaningView::LevelFunction()
{
    // SprayGlass has the value 0, so there is no earlier task whose tool could leave.
    if (taskNo != Task::SprayGlass)
        slideOutToolOf(static_cast<Task>(static_cast<int>(taskNo) - 1));

    const Plan plan = planOf(taskNo);
    if (plan.slide)
        plan.tool->run(chain(wait(plan.slide->waitToEnter), backOut(moveBy({-500, 0}, 1))));
    // A bathroom tool waits 1 s and slides for 1 s, so its arrow appears just as it comes to rest.
    after(plan.slide ? 2 : 0.5f, &BathRoomCleaningView::HintFunction);

    if (taskNo == Task::PutThingsBack) {
        glueMark->run(fadeOut(1));
        tubCrack->run(fadeOut(1));
    } else if (taskNo == Task::SoapHands) {
        // The close-up was added at scale 0. It is full size after 1.5 s, before the soap starts
        // to slide in at 2 s.
        handWashLayer->run(chain(wait(1), scaleTo(1, 0.5f)));
    } else if (taskNo == Task::Finished) {
        particles->ResetParticle(true, background->position(), 1);
    }
}

void BathRoomCleaningView::slideOutToolOf(Task task)
{
    // The exit is relative to where the tool was left: from its resting place at x = 540, a
    // distance of 768 takes it to -228.
    const Plan plan = planOf(task);
    if (plan.slide)
        plan.tool->run(chain(moveBy({-plan.slide->exitDistance, 0}, 0.5f), hide()));
}

void BathRoomCleaningView::finishTask(float nextAfter)
{
    // Letting go first means that further moves of the same finger do no work, as onTouchesMoved()
    // returns when nothing is held.
    drag.release();
    hideHints();
    // The number steps on at once even if LevelFunction() is put off, so touches during the delay
    // already meet the next task's plan.
    taskNo = static_cast<Task>(static_cast<int>(taskNo) + 1);
    if (nextAfter > 0)
        after(nextAfter, &BathRoomCleaningView::LevelFunction);
    else
        LevelFunction();
}

void BathRoomCleaningView::HintFunction()
{
    hideHints();
    const Plan plan = planOf(taskNo);
    const bool toolHeld = drag.isHolding();
    if (taskNo == Task::PutThingsBack) {
        if (!toolHeld)
            pointAtUndone(fallenObjects);
    } else if (taskNo == Task::LayTiles) {
        // The arrows stand at the loose tiles until one is held, and then at the gaps that are
        // still open.
        pointAtUndone(toolHeld ? brokenTiles : newTiles);
    } else if (taskNo == Task::MopFloor && toolHeld) {
        for (std::size_t i = 0; i < floorDirt.size(); ++i) {
            if (floorDirt[i]->opacity() > 0)
                pointAt(floorDirt[i], i);
        }
    } else if (plan.tool && plan.tool->parent() == this && !toolHeld) {
        // The hand-washing tools are children of handWashLayer, so they fail the parent test above
        // and get no arrow.
        pointAt(plan.tool);
    } else if (plan.target) {
        pointAt(plan.target);
    }
}

void BathRoomCleaningView::hideHints()
{
    for (BobbingArrow* arrow : hintArrows)
        arrow->putAway();
}

void BathRoomCleaningView::pointAt(const Node* target, std::size_t arrow)
{
    const float height = hintArrows[arrow]->height() * hintArrows[arrow]->scale().y;
    // The height is taken after the squash: an arrow 100 high counts as 80 and is aimed 40 above
    // the target's position.
    hintArrows[arrow]->pointAt(target->position() + Point{0, height / 2});
}

void BathRoomCleaningView::pointAtUndone(const Items& items)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].done)
            pointAt(items[i].node, i);
    }
}

void BathRoomCleaningView::onTouchesBegan(Point touch)
{
    ImageNode* tool = planOf(taskNo).tool;
    // canTouch() turns down a tool that is still sliding in or gliding home. Tasks without a tool
    // go on to their own handlers below.
    if (tool && canTouch(tool, touch))
        pickUp(drag, tool, tool->position());
    else if (taskNo == Task::RemoveLeg)
        removeLeg(touch);
    else if (taskNo == Task::PutThingsBack)
        pickUpObject(touch);
    else if (taskNo == Task::LayTiles)
        pickUpTile(touch);
    else if (taskNo == Task::RunWater)
        turnTap(touch);

    if (drag.isHolding()) {
        // Caught on its way back: the rest of that glide would add to the next one and could carry it off the screen.
        drag.held()->stopActions();
        drag.held()->setDrawOrder(carriedOrder);
    }
    HintFunction();
}

void BathRoomCleaningView::onTouchesMoved(Point touch)
{
    if (!drag.isHolding())
        return;
    // The work reads the position of the held thing, so that has to follow the finger first.
    // RemoveLeg, RunWater and Finished have no work, but they never pick anything up either.
    drag.follow(touch);
    (this->*planOf(taskNo).work)();
}

void BathRoomCleaningView::onTouchesEnded(Point /*touch*/)
{
    if (!drag.isHolding())
        return;
    hideHints();
    drag.glideHome(glideTime);
    after(glideTime, &BathRoomCleaningView::HintFunction);
    if (taskNo == Task::PutThingsBack) {
        // pickUpObject() set this picture pulsing without end, so the pulse has to stop or it
        // would overwrite the opacity set next.
        objectPlaces[pickedIndex]->stopActions();
        objectPlaces[pickedIndex]->setOpacity(0);
    }
}

bool BathRoomCleaningView::allDone(const Items& items)
{
    return std::ranges::all_of(items, &Item::done);
}

bool BathRoomCleaningView::rubSpots(const Images& spots, int opacity, std::string_view effect)
{
    // Arrival is tested by equality, so the step must divide 255: from 0, 17 steps end exactly on
    // 255. A step of 20 would go from 240 to 260 and miss it.
    constexpr int step = 15;
    const auto hasArrived = [opacity](const Node* spot) { return spot->opacity() == opacity; };
    for (ImageNode* spot : spots) {
        if (hasArrived(spot) || !drag.held()->overlaps(spot))
            continue;
        spot->setOpacity(spot->opacity() + (opacity > spot->opacity() ? step : -step));
        rubSound->play(effect, 1);
    }
    return std::ranges::all_of(spots, hasArrived);
}

} // namespace sunny
