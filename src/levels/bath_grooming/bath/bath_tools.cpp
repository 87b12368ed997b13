/*
 * Takes a tool off the shelf, moves it with the finger and ends its step once enough is done.
 * pickUp swaps the shelf icon for a picture in the hand; the rub methods then place the contact
 * marker through carry, and change the child's bubbles and drops or the rub spots beneath it.
 * Soap, shampoo and towel are judged by Check_Done, powder and spray by rubLastSpot, and all five
 * end in completeStep. currentTool must name a shelf tool throughout, since shelf() throws for
 * None; returnToShelf clears it last.
 */
#include "levels/bath_grooming/bath/bath_screen.h"

#include <algorithm>

namespace sunny {
namespace {

struct Line {
    std::string_view sound;
    float seconds;
};

// In the order of Tool from Soap on, because pickUp takes the tool's number less one: Towel is 3
// and reads pickLines[2].
constexpr Line pickLines[]{{"apply the soap.mp3", 1.4f},
                           {"oh shampoo.mp3", 1.8f},
                           {"wipe it.mp3", 1.2f},
                           {"apply some baby powder.mp3", 2.1f},
                           {"use the spray.mp3", 1.4f}};

// The soap's hold differs by child, and the towel works right under the finger.
constexpr Hold shampooHold{{-60, 70}, {-132, 72}};
constexpr Hold powderHold{{0, 150}, {-15, 170}};
constexpr Hold sprayHold{{0, 0}, {-70, 100}};

// Of 40 soap bubbles and 25 of shampoo, so Check_Done fills in the last three and the last one.
constexpr int enoughSoap = 37;
constexpr int enoughShampoo = 24;
/// The towel and the puff are heard only over the first of the soap bubbles' places, which are on the face.
constexpr std::size_t facePlaces = 15;
// As setOneVisibleIn counts, from 1: the drop at faceDrops[6], {-85, 75}.
constexpr int dropOnTheCheek = 7;

} // namespace

void BathScreen::pickFromShelf(Point touch)
{
    const auto* const found = std::ranges::find_if(toolsOnShelf, [&](Tool tool) {
        const Node* icon = shelf(tool).icon;
        // An icon that is dimmed, or hidden while its tool is away, cannot be taken.
        return icon->isVisible() && icon->opacity() == 255 && icon->contains(touch);
    });
    if (found != toolsOnShelf.end())
        pickUp(*found, touch);
}

void BathScreen::pickUp(Tool tool, Point touch)
{
    const ShelfTool& picked = shelf(tool);
    if (!picked.done) {
        const Line& line = pickLines[static_cast<int>(tool) - 1];
        voice->play(line.sound, line.seconds);
    }
    settingPanel->setVisible(false);
    playEffect("Tap button.mp3");
    currentTool = tool;
    Tool_Animation();

    if (tool == Tool::Powder)
        picked.icon->run(changeImage("Bath_Panel_Item41.png")); // only the puff leaves the shelf
    else
        picked.icon->setVisible(false);
    drag.pickUp(picked.inHand, picked.icon->position(), holdOf(tool).grip);
    picked.inHand->setPosition(touch);
    picked.inHand->run(pressBounce(0.9f, 0.1f));
    if (picked.emitter)
        picked.emitter->restart();

    // Powder and spray share these spots, so they are set anew at each pick-up. For a tool that is
    // done none waits, and rubLastSpot cannot complete its step twice.
    for (RubSpot& spot : rubSpots)
        spot.waiting = !picked.done;
    if (tool == Tool::Soap || tool == Tool::Shampoo)
        child->drops.setVisible(false);
    if (tool == Tool::Spray)
        runningLoop = loopEffect("Spray.mp3");
}

Hold BathScreen::holdOf(Tool tool) const
{
    switch (tool) {
    case Tool::Soap: return variant.soap;
    case Tool::Shampoo: return shampooHold;
    case Tool::Powder: return powderHold;
    case Tool::Spray: return sprayHold;
    default: return {};
    }
}

/// Moves the held tool with the finger, and returns the area that it now acts on.
Rect BathScreen::carry(Point touch)
{
    drag.follow(touch);
    // The reach is added to the finger's place: with the spray, a touch at {400, 500} puts the
    // marker at {330, 600}. rubLastSpot reads the marker, so carry must run before it.
    contactMarker->setPosition(touch + holdOf(currentTool).reach);
    return contactMarker->boundingBox();
}

void BathScreen::rubSoap(Point touch)
{
    const Rect area = carry(touch);
    // Counts hidden bubbles as well, so the sound is heard over any soap place, while the next
    // test passes only if a bubble was newly shown.
    if (child->soap.anyIn(area))
        rubSound->play("Soap rub.mp3", 1.3f);
    if (child->soap.setOneVisibleIn(area, true) != 0)
        Check_Done();
}

void BathScreen::rubShampoo(Point touch)
{
    const Rect area = carry(touch);
    // The shake takes 0.2 s and the flag holds for 0.3 s, so moves that come in between do not
    // start a second shake on top of it.
    if (!shakeBusy) {
        shakeBusy = true;
        shelf(Tool::Shampoo).inHand->run(chain(moveBy({-2, 0}, 0.1f), moveBy({2, 0}, 0.1f)));
        after(0.3f, &BathScreen::Tilt_Reset);
    }
    if (child->shampoo.anyIn(area))
        rubSound->play("Baby Oil.mp3", 1.55f);
    if (child->shampoo.setOneVisibleIn(area, true) != 0)
        Check_Done();
}

void BathScreen::rubTowel(Point touch)
{
    const Rect area = carry(touch);
    if (child->soap.anyIn(area, facePlaces))
        rubSound->play("Towel RUB.mp3", 0.7f);
    const int wiped = child->drops.setOneVisibleIn(area, false);
    if (wiped == dropOnTheCheek)
        voice->play("wipe it properly.mp3", 1.6f);
    // With no drop shown, nothing is wiped and the step cannot end, although hidden() would then
    // be 40 and pass the test in Check_Done.
    if (wiped != 0)
        Check_Done();
}

void BathScreen::rubPowder(Point touch)
{
    const Rect area = carry(touch);
    if (child->soap.anyIn(area, facePlaces))
        rubSound->play("Powder sponge.mp3", 3.25f);
    if (rubLastSpot()) {
        Tool_Idel();
        completeStep();
    }
}

void BathScreen::rubSpray(Point touch)
{
    carry(touch);
    if (rubLastSpot()) {
        child->actOnce("Happy");
        playEffect(variant.happyVoice);
        completeStep();
    }
}

/// Rubs one waiting spot under the tool, and returns whether it was the last.
bool BathScreen::rubLastSpot()
{
    const auto found = std::ranges::find_if(
        rubSpots, [this](const RubSpot& spot) { return spot.waiting && spot.box->overlaps(contactMarker); });
    if (found == rubSpots.end())
        return false;
    // Clears at most one spot a move. Once none waits, the search above fails, so true is returned
    // only by the move that rubs the last one.
    found->waiting = false;
    return std::ranges::none_of(rubSpots, &RubSpot::waiting);
}

/// After a move that made a bubble or wiped a drop. The last few are a gift.
void BathScreen::Check_Done()
{
    if (shelf(currentTool).done)
        return;
    if (currentTool == Tool::Soap && child->soap.shown() >= enoughSoap) {
        child->removeDirt();
        child->soap.setVisible(true);
        Tool_Idel();
        completeStep();
    } else if (currentTool == Tool::Shampoo && child->shampoo.shown() >= enoughShampoo) {
        child->shampoo.setVisible(true);
        Tool_Idel();
        completeStep();
    } else if (currentTool == Tool::Towel) {
        Tool_Idel(); // the child holds still from the first drop on
        // Drops that the shower never showed count as hidden too: with 20 of 40 showing, the boy's
        // 36 is reached after 16 wipes.
        if (child->drops.hidden() >= variant.dropsToWipe) {
            child->drops.setVisible(false);
            completeStep();
        }
    }
}

void BathScreen::completeStep()
{
    // Must come before returnToShelf, which resets currentTool.
    shelf(currentTool).done = true;
    particles->ResetParticle(false, burstPoint, 0.1f);
    returnToShelf();
    Phase_Complete();
}

void BathScreen::returnToShelf()
{
    const ShelfTool& tool = shelf(currentTool);
    if (tool.emitter)
        tool.emitter->stop();
    lockFor(flightLockSeconds);
    const Point shelfPlace = drag.home();
    drag.release()->run(chain(moveTo(shelfPlace, flightSeconds), place(offStage)));
    // Waits out the flight, so that the icon is back just as the tool lands. The powder's icon was
    // never hidden and only gets its full picture again.
    tool.icon->run(
        chain(wait(flightSeconds), currentTool == Tool::Powder ? changeImage("Bath_Panel_Item4.png") : show()));
    currentTool = Tool::None;
}

} // namespace sunny
