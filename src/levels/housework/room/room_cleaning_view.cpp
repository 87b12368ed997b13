/*
 * Builds a bedroom full of mess and leads the child through cleaning it, phase by phase. The
 * constructor places everything, with the box and the dustbin parked off to the left, and
 * schedules LevelFunction, which swaps the props for the phase in `phaseNo` and schedules
 * ArrowHint. Once every piece of a phase is finished, finishPhaseIfClean advances `phaseNo` and
 * schedules LevelFunction again, until Finished opens the decoration screen. messOfPhase and
 * toolOfPhase turn `phaseNo` into the pieces and the tool concerned, and the hints combine these
 * with whether `drag` holds something.
 */
#include "levels/housework/room/room_cleaning_view.h"

#include "levels/housework/room/bedroom.h"
#include "levels/housework/room/room_decoration_view.h"

#include <algorithm>

namespace sunny {
namespace {

constexpr Point entrance{500, 0}; // from the wings on the left into the room
/// The room's arrows point at small things lying close together: at full size, they would cover each other's.
constexpr float arrowScale = 0.6f;

// For an arrow that stands to the right of its target. pointRightAt mirrors it, so the angle and
// the offset change sign together.
void pointLeftAt(BobbingArrow* arrow, Point position)
{
    arrow->pointAt(position, 90, {10, 0});
}

void pointRightAt(BobbingArrow* arrow, Point position)
{
    arrow->pointAt(position, -90, {-10, 0});
}

} // namespace

RoomCleaningView::RoomCleaningView() : LevelView("RoomCleaningView")
{
    announce("TWD : RoomCleaningView");
    storeRectAds();
    addKit();

    using enum bedroom::Kind;
    background = addImage(bedroom::background, canvasCentre);
    for (bedroom::Kind kind : {Bed, Cupboard, DoorMat, Lamp, Mirror, Shelf, TableChair, TableItem})
        bedroom::furniture[kind].addTo(this);

    dustPatches = addMess("RC_Dust_{}.png", {{170, 467}, {641, 450}, {534, 324}, {150, 559}, {243, 932}});
    floorStains = addMess("RC_Mop_Dust{}.png", {{213, 298}, {342, 107}});
    spiderWebs = addMess("RC_SpiderWeb.png", {{488, 848}, {385, 999}});
    boxGarbage = addMess("RC_BoxGarbage_{}.png", {{654, 546}, {493, 392}});
    binGarbage = addMess(
        "RC_DustBin_Dust_{}.png",
        {{506, 528}, {423, 183}, {571, 261}, {616, 356}, {730, 281}, {398, 323}, {719, 143}, {207, 629}, {384, 249}});
    addToolsAndContainers();
    const std::size_t mostMess =
        std::max({dustPatches.size(), floorStains.size(), spiderWebs.size(), boxGarbage.size(), binGarbage.size()});
    // ArrowHint gives piece i of a group the arrow i, so there must be as many arrows as the
    // largest group has pieces: nine, for the litter.
    while (arrows.size() < mostMess) {
        arrows.push_back(add<BobbingArrow>());
        arrows.back()->setScale(arrowScale);
    }

    after(2, &RoomCleaningView::LevelFunction);
    applyTallLayout(background);
    listen();
}

RoomCleaningView::MessGroup RoomCleaningView::addMess(std::string_view pattern, std::initializer_list<Point> positions)
{
    MessGroup group;
    // The group's size before each push numbers the pictures from 1. The spider webs' pattern has
    // no place for a number, so both webs share a picture.
    for (Point position : positions)
        group.push_back({addImage(named(pattern, group.size() + 1), position), position});
    return group;
}

void RoomCleaningView::addToolsAndContainers()
{
    // Until this has run, the tools have no node. LevelFunction and the hints use it unchecked.
    for (Tool* tool : {&mop, &broom, &cloth})
        tool->node = addImage(tool->restingPicture, tool->home);

    // Each part starts 500 left of its place on stage, so that moving it by `entrance` lands it
    // there: the first box waits at 207 - 500 = -293.
    const Point boxWings = Point{210, 192} - entrance;
    boxes = {addImage("RC_Box_1.png", Point{207, 192} - entrance), addImage("RC_Box_2.png", boxWings),
             addImage("RC_Box_Ball.png", boxWings)};
    boxes[1]->setVisible(false);
    boxes[2]->setVisible(false);
    const Point dustbinWings = Point{120, 193} - entrance;
    dustbins = {addImage("RC_Dustbin_1.png", dustbinWings, 2), addImage("RC_Dustbin_2.png", dustbinWings, 2)};

    // Hidden, the cloth's picture only lends its bounds, at half its width and two fifths of its
    // height.
    toolHitBox = addImage("RC_Cloth_1.png", {500, 500}, 50);
    toolHitBox->setScale({0.5f, 0.4f});
    toolHitBox->setVisible(false);
}

void RoomCleaningView::LevelFunction()
{
    const auto sendAway = [](const Tool& tool) { putDown(tool, {-entrance.x, tool.home.y}, 1); };
    // Hidden parts are moved as well, so that they are in line with the rest when they are shown.
    const auto runOnAll = [](const auto& container, const Action& action) {
        for (ImageNode* part : container)
            part->run(action);
    };
    const Action enter = backOut(moveBy(entrance, 1));
    const Action leave = moveBy(-entrance, 1);

    zCounter = 5;
    ResetHint();
    switch (phaseNo) {
    case Phase::PackToys:
        runOnAll(boxes, enter);
        after(1, &RoomCleaningView::ArrowHint);
        break;
    case Phase::BinLitter:
        runOnAll(boxes, leave);
        // The boxes take one second to leave and the dustbins another to come in, which is why the
        // hint waits for 2.
        runOnAll(dustbins, chain(wait(1), enter));
        after(2, &RoomCleaningView::ArrowHint);
        break;
    case Phase::SweepWebs:
        runOnAll(dustbins, leave);
        after(2, &RoomCleaningView::ArrowHint);
        break;
    case Phase::MopFloor:
        sendAway(broom);
        after(1, &RoomCleaningView::ArrowHint);
        break;
    case Phase::WipeDust:
        sendAway(mop);
        after(1, &RoomCleaningView::ArrowHint);
        break;
    case Phase::Finished:
        sendAway(cloth);
        particles->ResetParticle(true, background->position(), 2);
        run(later(3, [] { scenes().replace(createScene<RoomDecorationView>, roundFade()); }));
        break;
    }
}

// Ends the phase once none of its pieces is left, and does nothing before that.
void RoomCleaningView::finishPhaseIfClean()
{
    if (!std::ranges::all_of(messOfPhase(), &Mess::finished))
        return;
    if (phaseNo == Phase::WipeDust)
        stopEffect(rubSoundId);
    // Lets go of the tool, so that the finger no longer drags it while LevelFunction sends it
    // away.
    drag.release();
    ResetHint();
    // A hint still pending would read the new `phaseNo` and point at things before their props
    // have come in.
    cancel(&RoomCleaningView::ArrowHint);
    // Relies on Phase listing its values in playing order, with Finished last.
    phaseNo = static_cast<Phase>(static_cast<int>(phaseNo) + 1);
    after(1, &RoomCleaningView::LevelFunction);
}

RoomCleaningView::MessGroup& RoomCleaningView::messOfPhase()
{
    switch (phaseNo) {
    case Phase::PackToys: return boxGarbage;
    case Phase::BinLitter: return binGarbage;
    case Phase::SweepWebs: return spiderWebs;
    case Phase::MopFloor: return floorStains;
    default: return dustPatches;
    }
}

RoomCleaningView::Tool* RoomCleaningView::toolOfPhase()
{
    switch (phaseNo) {
    case Phase::SweepWebs: return &broom;
    case Phase::MopFloor: return &mop;
    case Phase::WipeDust: return &cloth;
    default: return nullptr;
    }
}

// With a tool in this phase, the arrows show the tool first and the mess once something is held.
// Without one, they show the mess first and the container once a piece is held.
void RoomCleaningView::ArrowHint()
{
    // Arrows of finished pieces would otherwise stay, as only the arrows needed now are set again.
    ResetHint();
    const Tool* tool = toolOfPhase();
    if (tool && !drag.isHolding()) {
        pointAtTool(*tool);
    } else if (!tool && drag.isHolding()) {
        pointAtContainer();
    } else {
        const MessGroup& group = messOfPhase();
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (!group[i].finished)
                pointAtMess(group[i].node, arrows[i]);
        }
    }
}

void RoomCleaningView::ResetHint()
{
    for (BobbingArrow* arrow : arrows)
        arrow->putAway();
}

void RoomCleaningView::pointAtMess(const Node* item, BobbingArrow* arrow) const
{
    // Half the item plus half the arrow at its reduced scale, so that the two just touch: 45 for
    // an item 60 wide and an arrow 50 wide.
    const Point beside{(item->width() + arrow->width() * arrowScale) / 2, 0};
    switch (phaseNo) {
    case Phase::PackToys: arrow->pointAt(item->position() + Point{0, item->height()}); break;
    case Phase::BinLitter:
        arrow->pointAt(item->position() + Point{0, (item->height() + arrow->height() * arrowScale) / 2});
        break;
    case Phase::MopFloor: pointLeftAt(arrow, item->position() + beside); break;
    default: pointRightAt(arrow, item->position() - beside); break;
    }
}

void RoomCleaningView::pointAtContainer()
{
    // Follows the second part of the container, visible or not, since all parts move together.
    const Node* container = phaseNo == Phase::PackToys ? boxes[1] : dustbins[1];
    arrows.front()->pointAt(container->position() + Point{0, container->height() - 40});
}

void RoomCleaningView::pointAtTool(const Tool& tool)
{
    const Node* node = tool.node;
    // Compares addresses, so `tool` must be the member itself and not a copy.
    if (&tool == &cloth)
        arrows.front()->pointAt(node->position() + Point{0, node->height()});
    else
        pointLeftAt(arrows.front(), node->position() + Point{node->width(), 0});
}

} // namespace sunny
