// What the child's finger does in the messy room.
#include "levels/housework/room/room_cleaning_view.h"

#include "levels/common/rubbing.h"

#include <algorithm>

namespace sunny {
namespace {

constexpr std::string_view handlingSound = "Tool Entry & Exit.mp3";
// Also the delay of what follows a throw, such as its sound and the toy showing in the box.
constexpr float tossTime = 0.3f;
constexpr float glideTime = 0.5f;
constexpr int rubStep = 3; // of 255: 85 moves clean a spot

// Seen from the finger.
constexpr Point broomHead{0, 280};
constexpr Point mopHead{0, -170};

} // namespace

void RoomCleaningView::onTouchesBegan(Point touch)
{
    // Between two phases the props are still those of the old one.
    if (phaseNo == Phase::Finished || isPending(&RoomCleaningView::LevelFunction))
        return;

    // A phase without a tool is one of picking up garbage, and the null pointer chooses that path
    // here and in the other two handlers.
    if (const Tool* tool = toolOfPhase())
        pickUpTool(*tool, touch);
    else
        pickUpGarbage(touch);

    if (drag.isHolding()) {
        // The thing in the hand is drawn at the current top. `zCounter` grows with each piece
        // thrown away.
        drag.held()->setDrawOrder(zCounter);
        ArrowHint();
        playEffect(handlingSound);
    }
}

void RoomCleaningView::onTouchesMoved(Point touch)
{
    if (!drag.isHolding())
        return;
    drag.follow(touch);
    if (phaseNo == Phase::WipeDust) {
        // The cloth rubs with its whole picture. The broom and the mop rub with a separate hit box
        // set at their head, so that the handle does not clean what it passes over.
        rubWith(cloth.node);
    } else if (toolOfPhase()) {
        toolHitBox->setPosition(touch + (phaseNo == Phase::SweepWebs ? broomHead : mopHead));
        rubWith(toolHitBox);
    }
}

void RoomCleaningView::onTouchesEnded(Point /*touch*/)
{
    stopEffect(rubSoundId);
    ImageNode* dropped = drag.release();
    if (!dropped)
        return;
    if (const Tool* tool = toolOfPhase()) {
        putDown(*tool, tool->home, glideTime);
        playEffect(handlingSound);
        // The arrow waits until the tool is back home.
        after(glideTime, &RoomCleaningView::ArrowHint);
    } else {
        dropGarbage(dropped);
    }
}

void RoomCleaningView::pickUpGarbage(Point touch)
{
    for (Mess& garbage : messOfPhase()) {
        if (garbage.node->contains(touch)) {
            // The home is the place where the piece first lay, and a missed throw puts it back
            // there.
            drag.pickUp(garbage.node, garbage.start);
            return;
        }
    }
}

void RoomCleaningView::dropGarbage(ImageNode* item)
{
    const bool isToy = phaseNo == Phase::PackToys;
    if (item->overlaps(isToy ? boxes[0] : dustbins[0])) {
        ++zCounter;
        // The search needs no check for a miss, because the item was picked from this same group.
        // It must be marked before `finishPhaseIfClean` below.
        std::ranges::find(messOfPhase(), item, &Mess::node)->finished = true;
        if (isToy)
            dropIntoBox(item);
        else
            dropIntoDustbin(item);
        // Run on the view rather than on the item, to sound as the throw lands.
        run(chain(wait(tossTime), sound("1garbage-throw.mp3")));
    } else {
        item->setPosition(drag.home());
        playEffect(handlingSound);
    }
    ArrowHint();
    finishPhaseIfClean();
}

void RoomCleaningView::dropIntoBox(ImageNode* toy)
{
    toy->run(chain(moveTo(boxes[1]->position() + Point{0, 80}, tossTime), hide()));
    // The first toy of `boxGarbage` brings up one picture of the box, and any other toy brings up
    // the other.
    ImageNode* const showsInTheBox = toy == boxGarbage.front().node ? boxes[1] : boxes[2];
    showsInTheBox->run(chain(wait(tossTime), show()));
}

void RoomCleaningView::dropIntoDustbin(ImageNode* litter)
{
    const auto frontTo = [front = dustbins[0]](int order) { return call([=] { front->setDrawOrder(order); }); };
    const Point bin = dustbins[1]->position();
    // The litter was picked up at the old `zCounter`, which has since grown by one. If it was
    // drawn at 5, the front of the bin rises to 6 once the litter is above it, so the litter drops
    // behind the front. Then the front goes back to 1.
    litter->run(chain(moveTo(bin + Point{-50, 80}, tossTime), frontTo(zCounter), moveTo(bin + Point{-40, 0}, tossTime),
                      hide(), frontTo(1)));
}

void RoomCleaningView::pickUpTool(const Tool& tool, Point touch)
{
    // A tool that is still gliding home cannot be taken.
    if (!tool.node->contains(touch) || tool.node->isBusy())
        return;
    tool.node->setPicture(tool.workingPicture);
    if (&tool == &broom)
        tool.node->setAnchor({0.5f, 0}); // held by the end of its handle
    drag.pickUp(tool.node, tool.home);
}

void RoomCleaningView::rubWith(const Node* head)
{
    MessGroup& dirt = messOfPhase();
    // A move rubs one spot at most, the first in the list that the head touches. A spot that has
    // reached opacity 0 is marked on a later move, and its arrow, which has the same index, is put
    // away. The phase can end just on a move that rubs nothing.
    for (std::size_t i = 0; i < dirt.size(); ++i) {
        if (dirt[i].node->opacity() == 0) {
            dirt[i].finished = true;
            arrows[i]->putAway();
        } else if (head->overlaps(dirt[i].node)) {
            rubAway(dirt[i].node, rubStep);
            playStroke();
            return;
        }
    }
    finishPhaseIfClean();
}

void RoomCleaningView::playStroke()
{
    ImageNode* tool = drag.held();
    // The tool's own action serves as the timer for the next stroke: 0.15 + 0.3 + 0.15 = 0.6
    // seconds for the broom, 0.6 for the mop and 0.3 for the cloth, which only waits. Without it,
    // each move would start the sound again.
    if (tool->isBusy())
        return;
    if (tool == broom.node)
        tool->run(chain(rotateTo(-30, 0.15f), rotateTo(30, 0.3f), rotateTo(0, 0.15f)));
    else if (tool == mop.node)
        tool->run(chain(flipX(true), wait(0.3f), flipX(false), wait(0.3f)));
    else
        tool->run(wait(0.3f));
    stopEffect(rubSoundId);
    rubSoundId = playEffect(tool == cloth.node ? "03_cloth-rub.mp3" : "2broom-sweep.mp3");
}

void RoomCleaningView::putDown(const Tool& tool, Point destination, float seconds)
{
    tool.node->setDrawOrder(1);
    tool.node->setPicture(tool.restingPicture);
    // Undoes the grip at the end of the broom's handle; for the other tools it changes nothing
    // that `pickUpTool` has set.
    tool.node->setAnchor({0.5f, 0.5f});
    tool.node->run(moveTo(destination, seconds));
}

} // namespace sunny
