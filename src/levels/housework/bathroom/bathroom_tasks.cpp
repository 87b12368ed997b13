// The twelve tasks that clean and mend the bathroom. The held thing has already followed the finger.
#include "levels/housework/bathroom/bathroom_cleaning_view.h"

#include "platform/particles/particle_emitter.h"

#include <algorithm>

namespace sunny {
namespace {

// Where the probe rides, seen from the tool.
constexpr Point foamTuft{19, 37};
constexpr Point wiperBlade{0, 50};
// The mop is held by its upper part, so the probe rides 200 below the tool's position, where it
// meets the floor.
constexpr Point mopHead{0, -200};

constexpr float glassSoundWindow = 0.6f;

} // namespace

// The probe is a separate picture that does not follow the tool by itself, so call this before
// testing it for overlap. Something must be held.
void BathRoomCleaningView::moveProbe(Point fromTool)
{
    toolProbe->setPosition(drag.held()->position() + fromTool);
}

void BathRoomCleaningView::sprayGlass()
{
    moveProbe(foamTuft);
    // The foam is tested before it is rubbed, so the task ends on the first move after the one
    // that fills it.
    if (glassFoam->opacity() == 255) {
        finishTask();
    } else if (toolProbe->overlaps(glassFoam)) {
        rubOn(glassFoam, 3);
        // The chain keeps the tool busy for 0.5 s, which limits the spray to two puffs a second
        // however often the finger moves.
        if (!sprayTool->isBusy())
            sprayTool->run(chain(wait(0.25f), call(this, &BathRoomCleaningView::addSprayPuff), wait(0.25f)));
        rubSound->play("1_spray.mp3", glassSoundWindow);
    }
}

void BathRoomCleaningView::addSprayPuff()
{
    ParticleEmitter* puff = addEmitter(sprayTool, "WaterSpary.plist", {35, 115}, -1);
    puff->setRotation(180);
    // A puff lives for 1 s and a new one comes every 0.5 s, so about two are seen at a time while
    // spraying goes on.
    puff->run(chain(wait(1), removeSelf()));
}

void BathRoomCleaningView::wipeGlass()
{
    moveProbe(wiperBlade);
    if (glassFoam->opacity() == 0) {
        finishTask();
    } else if (toolProbe->overlaps(glassFoam)) {
        rubAway(glassFoam, 1);
        // The dirt copies the foam's opacity: with the foam at 100 the dirt is at 100 too, and
        // both are gone when the task ends.
        dirtyGlass->setOpacity(glassFoam->opacity());
        rubSound->play("2_glass-wipe.mp3", glassSoundWindow);
    }
}

void BathRoomCleaningView::scrubWall()
{
    moveProbe(foamTuft);
    if (wallCrack->opacity() == 0) {
        finishTask(0.5f);
    } else if (wallScrubTool->overlaps(wallCrack)) {
        rubAway(wallCrack, 1);
        rubSound->play("3_brush.mp3", 1);
    }
}

void BathRoomCleaningView::soapTub()
{
    moveProbe(foamTuft);
    if (!rubSpots(tubFoamSpots, 255, "3_brush.mp3"))
        return;
    // The foam is at full opacity now, so the stains go unseen, and wipeTub() uncovers a tub
    // without them.
    for (ImageNode* stain : tubDirt)
        stain->setVisible(false);
    finishTask();
}

void BathRoomCleaningView::wipeTub()
{
    moveProbe(foamTuft);
    // The same spots go back from 255 to 0, which relies on soapTub() having brought them all to
    // full opacity.
    if (rubSpots(tubFoamSpots, 0, "cloth-rub-hands.mp3"))
        finishTask();
}

void BathRoomCleaningView::removeLeg(Point touch)
{
    if (!canTouch(brokenTubLeg, touch))
        return;
    playEffect(pickUpSound);
    brokenTubLeg->setVisible(false);
    tub->setPicture("BRC_Tub_1.png");
    finishTask();
}

void BathRoomCleaningView::nailLeg()
{
    // The new leg is hidden, yet its box still serves as the target.
    if (!hammerTool->overlaps(newTubLeg))
        return;
    // One blow turns there and back in 1 s, so the hammer keeps its angle. The move of 0.5 s and
    // three blows take 3.5 s, which fits into the 4 s before the next task.
    const Action blow = chain(rotateBy(-30, 0.5f), rotateBy(30, 0.5f));
    hammerTool->run(chain(moveTo({314, 390}, 0.5f), sound("hammer.mp3"), repeat(3, blow)));
    nail->setVisible(true);
    nail->run(chain(wait(0.5f), frames("BRC_Nail_{}.png", 3, 1, 1)));
    finishTask(4);
}

void BathRoomCleaningView::glueCrack()
{
    if (!glueTool->overlaps(tubCrack))
        return;
    glueTool->run(chain(moveTo({523, 420}, 0.5f), sound("glue.mp3")));
    // The wait matches the tool's move, so the mark starts to grow when the glue arrives. It is
    // full after 1 s and stays in view for another.
    glueMark->run(chain(wait(0.5f), scaleTo(1, 0.5f)));
    finishTask(2);
}

void BathRoomCleaningView::pickUpObject(Point touch)
{
    for (std::size_t i = 0; i < fallenObjects.size(); ++i) {
        const Item& object = fallenObjects[i];
        // An object that is back on its shelf stays in the list, and done keeps it from being
        // picked up again.
        if (object.done || !object.node->contains(touch))
            continue;
        pickUp(drag, object.node, object.start);
        pickedIndex = i;
        // The home pulses between full and faint until carryObject() or onTouchesEnded() stops it.
        objectPlaces[i]->run(forever(fadeTo(255, 1), fadeTo(100, 1)));
    }
}

void BathRoomCleaningView::carryObject()
{
    constexpr float landingTime = 0.3f;
    Item& object = fallenObjects[pickedIndex];
    ImageNode* home = objectPlaces[pickedIndex];
    if (!object.node->overlaps(home))
        return;
    // The object has to leave the finger before its own move starts, or both would set its
    // position.
    drag.release();
    object.done = true;
    object.node->run(chain(moveTo(home->position(), landingTime), sound(pickUpSound), hide()));
    // The endless pulse must end first. The shelf picture then becomes full after 0.3 s, just as
    // the carried one lands and hides.
    home->stopActions();
    home->run(chain(wait(landingTime), fadeIn(0)));
    HintFunction();
    if (allDone(fallenObjects))
        finishTask();
}

void BathRoomCleaningView::pickUpTile(Point touch)
{
    for (std::size_t i = 0; i < newTiles.size(); ++i) {
        const Item& tile = newTiles[i];
        if (tile.node->contains(touch)) {
            pickUp(drag, tile.node, tile.start);
            pickedIndex = i;
        }
    }
}

void BathRoomCleaningView::carryTile()
{
    Item& tile = newTiles[pickedIndex];
    // Either tile fits either gap, so the two are marked done separately. The centre of the gap
    // must lie inside the tile, which asks for more than a mere overlap.
    const auto broken = std::ranges::find_if(
        brokenTiles, [&](const Item& gap) { return !gap.done && tile.node->contains(gap.node->position()); });
    if (broken == brokenTiles.end())
        return;
    drag.release();
    playEffect("2_glass-wipe.mp3");
    broken->done = tile.done = true;
    broken->node->setVisible(false);
    park(tile.node);
    HintFunction();
    if (allDone(brokenTiles))
        finishTask();
}

void BathRoomCleaningView::fitTap()
{
    if (!newTap->overlaps(tapPlace))
        return;
    // The new tap does not move into place: a picture that already stands there is shown, and both
    // loose taps are hidden.
    tapPlace->setVisible(true);
    oldTap->setVisible(false);
    newTap->setVisible(false);
    playEffect("glue.mp3");
    finishTask();
}

void BathRoomCleaningView::mopFloor()
{
    const auto isClean = [](const Node* dirt) { return dirt->opacity() == 0; };
    moveProbe(mopHead);
    for (std::size_t i = 0; i < floorDirt.size(); ++i) {
        if (isClean(floorDirt[i])) {
            // HintFunction() does not run on moves, so the arrow over a stain that has just gone
            // is put away here.
            hintArrows[i]->putAway();
        } else if (toolProbe->overlaps(floorDirt[i])) {
            rubAway(floorDirt[i], 3);
            rubSound->play("2broom-sweep.mp3", 1);
            // Only one stain is rubbed per move, even where the mop touches several.
            break;
        }
    }
    // This test comes after the rubbing, so the move that removes the last stain also ends the
    // task.
    if (std::ranges::all_of(floorDirt, isClean))
        finishTask();
}

} // namespace sunny
