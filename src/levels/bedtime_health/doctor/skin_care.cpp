// Treatments 14 to 18: the scrapes are cleaned, creamed and covered, the rash is rubbed away, and the baby is dressed.
#include "levels/bedtime_health/doctor/baby_sick_view.h"

namespace sunny {
namespace {

constexpr Point ointmentPlaces[] = {{398, 611}, {337, 487}, {474, 490}, {292, 381}, {419, 342},
                                    {536, 384}, {324, 220}, {489, 219}, {335, 142}, {487, 139}};
/// Moves over the baby that it takes to rub the cream in, and again the ointment.
constexpr int rubsNeeded = 256;
constexpr int underwearDesigns = 7;

std::string bandAidPicture(std::size_t choice)
{
    return named("BS_UseTool16_{}.png", choice + 1);
}

} // namespace

void BabySickView::addOintmentDrops()
{
    for (int i = 0; i < ointmentDropCount; ++i) {
        ointmentDrops[i].image = addImage("BS_UseTool17_Drop.png", ointmentPlaces[i]);
        ointmentDrops[i].image->setScale(0);
    }
}

void BabySickView::addBandAidChoices()
{
    for (std::size_t i = 0; i < bandAidChoices.size(); ++i) {
        bandAidChoices[i] = addHidden(this, bandAidPicture(i), bandAidHomes[i]);
        bandAidChoices[i]->setScale(2);
    }
}

/// The tool follows the finger unless it is at work. `tip` is its working end, seen from its middle.
void BabySickView::aimTool(Point touch, Point tip)
{
    // A dab or squeeze under way keeps both the tool and touchDot where they are, so the caller's
    // next overlap test still uses the old spot.
    if (toolImage()->isBusy())
        return;
    toolImage()->setPosition(touch);
    touchDot->setPosition(touch + tip);
}

/// The wounds under the tool's working end that are yet to have `care`, which they now have; their arrows go.
std::vector<Wound*> BabySickView::giveCareUnderTool(Wound::Care care)
{
    std::vector<Wound*> tended;
    for (int i = 0; i < SickBaby::woundCount; ++i) {
        Wound& wound = babyLayer->wounds[i];
        // Skipping wounds that already have this care makes each count once per treatment,
        // although the tool may stay over it for many moves.
        if (wound.care == care || !wound.scrape->overlaps(touchDot))
            continue;
        wound.care = care;
        park(hintArrows[i]);
        tended.push_back(&wound);
    }
    return tended;
}

void BabySickView::dabWounds(Point touch)
{
    aimTool(touch, {0, 50});
    for (const Wound* wound : giveCareUnderTool(Wound::Care::Cleaned)) {
        ++woundsCleaned;
        const Point below = wound->position() - Point{5, 67};
        toolImage()->run(chain(moveTo(below, 0.1f), jumpTo(below, 20, 1, 0.3f), sound("6.cotton rub.mp3")));
        gauge->advance(20, 0.1f, 0.3f);
        burst(wound->position(), 0.5f);
    }
    if (woundsCleaned < SickBaby::woundCount)
        return;
    commitTool();
    // The last fill ends after 0.1 + 0.3 seconds, so emptying the gauge at 0.4 lets it be seen to
    // the end.
    background->run(later(0.4f, [this] { gauge->clear(); }));
    // Half a second lets the last dab of 0.4 seconds finish before the tool spins off; only then
    // is the next tool enabled.
    toolImage()->run(chain(wait(0.5f), spinAway(1), call(this, &BabySickView::enableNextTool)));
}

// Cream and ointment: both are dotted on, and then rubbed in.

void BabySickView::squeezeDrop(ImageNode* drop, Point place, Point tubeOffset, float percent)
{
    // The tube stays busy for 0.6 seconds, so aimTool cannot pull it away while the drop grows and
    // the gauge fills, both from 0.1 to 0.6 seconds.
    toolImage()->run(chain(moveTo(place + tubeOffset, 0.1f), wait(0.5f)));
    drop->run(chain(wait(0.1f), scaleTo(1, 0.5f)));
    background->run(chain(wait(0.3f), sound("4.cream put.mp3")));
    gauge->advance(percent, 0.1f, 0.5f);
    burst(place, 0.6f);
}

/// Returns whether the move was over the baby.
bool BabySickView::rubBaby(Point touch, int rubsSoFar)
{
    rubSound->play("4.cream put.mp3", 0.53f);
    touchDot->setPosition(touch);
    pointerHand->setPosition(touch);
    if (!babyLayer->isTouchedBy(touchDot))
        return false;
    // Both callers raise their count only after this returns true, so the gauge is emptied on the
    // first move that meets the baby and not again.
    if (rubsSoFar == 0)
        gauge->clear();
    return true;
}

void BabySickView::finishRubbing()
{
    burst(SickBaby::bodyCentre);
    isToolHeld = false;
    park(pointerHand);
    enableNextTool();
}

void BabySickView::applyCream(Point touch)
{
    if (isWaiting())
        return;
    if (creamDropsPlaced < SickBaby::woundCount)
        dotCream(touch);
    else
        rubCreamIn(touch);
}

void BabySickView::dotCream(Point touch)
{
    aimTool(touch, {-75, -70});
    for (const Wound* wound : giveCareUnderTool(Wound::Care::Creamed)) {
        ++creamDropsPlaced;
        squeezeDrop(wound->creamDrop, wound->position(), {93, 88}, 20);
    }
    if (creamDropsPlaced < SickBaby::woundCount)
        return;
    // The tube is let go while it finishes its 0.6-second squeeze and spins off in 0.3. isToolHeld
    // then returns to true by itself, about 0.9 seconds on, with no new pick-up for the rubbing.
    isToolHeld = false;
    background->run(later(0.6f, [this] { gauge->clear(); }));
    toolImage()->run(chain(wait(0.6f), spinAway(0.3f), call([this] { isToolHeld = true; })));
}

void BabySickView::rubCreamIn(Point touch)
{
    if (!rubBaby(touch, creamRubs))
        return;
    for (const Wound& wound : babyLayer->wounds) {
        // A drop at opacity 255 is at 55 after 200 moves. The end is decided by the count of
        // moves, not by what rubAway returns.
        rubAway(wound.creamDrop, 1);
        // A scrape that has a band-aid node is left alone here, since stickBandAid fades it later.
        if (!wound.bandAid)
            rubAway(wound.scrape, 1);
    }
    // Equality makes the finish happen once, on move 256, so further moves cannot enable yet
    // another tool.
    if (++creamRubs == rubsNeeded)
        finishRubbing();
}

void BabySickView::holdOintment(Point touch)
{
    gauge->clear();
    holdTool(touch);
}

void BabySickView::applyOintment(Point touch)
{
    if (ointmentDropsPlaced < ointmentDropCount)
        dotOintment(touch);
    else
        rubOintmentIn(touch);
}

void BabySickView::dotOintment(Point touch)
{
    aimTool(touch, {-65, -55});
    for (int i = 0; i < ointmentDropCount; ++i) {
        // The reference matters: on a copy, isPlaced would be lost and the same drop counted again
        // on the next move.
        auto& [drop, isPlaced] = ointmentDrops[i];
        if (isPlaced || !drop->overlaps(touchDot))
            continue;
        isPlaced = true;
        ++ointmentDropsPlaced;
        park(hintArrows[i]);
        squeezeDrop(drop, drop->position(), {79, 50}, 10);
    }
    if (ointmentDropsPlaced < ointmentDropCount)
        return;
    background->run(later(0.6f, [this] { gauge->clear(); }));
    toolImage()->run(chain(wait(0.7f), spinAway(1)));
}

void BabySickView::rubOintmentIn(Point touch)
{
    if (!rubBaby(touch, ointmentRubs))
        return;
    for (ImageNode* spot : babyLayer->rashSpots)
        rubAway(spot, 1);
    for (const OintmentDrop& drop : ointmentDrops)
        rubAway(drop.image, 1);
    if (++ointmentRubs < rubsNeeded)
        return;
    babyLayer->cheerUp();
    finishRubbing();
}

// Band-aids

void BabySickView::layOutBandAids(Point)
{
    commitTool();
    for (ImageNode* design : bandAidChoices)
        design->setVisible(true);
}

void BabySickView::chooseBandAid(Point touch)
{
    // The designs stay out for 7.3 seconds after the last one is stuck on, and a tap on them must
    // no longer pick one up.
    if (bandAidsPlaced == SickBaby::deepWounds)
        return;
    for (std::size_t i = 0; i < bandAidChoices.size(); ++i) {
        if (!bandAidChoices[i]->contains(touch))
            continue;
        hideHintArrow();
        pointAtWounds(SickBaby::deepWounds, Wound::Care::Covered);
        TapSound();
        bandAidChoices[i]->stopActions(); // it may be caught on its way home
        bandAidChoice = i;
        isToolHeld = true;
        return;
    }
}

void BabySickView::carryBandAid(Point touch)
{
    ImageNode* design = bandAidChoices[bandAidChoice];
    design->setPosition(touch + Point{0, 50});
    // The deep wounds come first in the array. The design itself is tested, not touchDot, and the
    // return at the first match keeps one design from covering two wounds.
    for (int i = 0; i < SickBaby::deepWounds; ++i) {
        const Wound& wound = babyLayer->wounds[i];
        if (wound.care != Wound::Care::Covered && design->overlaps(wound.scrape))
            return stickBandAid(i);
    }
}

void BabySickView::dropBandAid()
{
    bandAidChoices[bandAidChoice]->run(moveTo(bandAidHomes[bandAidChoice], 0.5f));
    isToolHeld = false;
}

void BabySickView::stickBandAid(int woundIndex)
{
    Wound& wound = babyLayer->wounds[woundIndex];
    wound.care = Wound::Care::Covered;
    park(hintArrows[woundIndex]);
    isToolHeld = false;

    // The carried design reaches the wound at 0.3 seconds and vanishes, just as the wound's own
    // bandAid appears with the same picture. That node must exist for each of the first deepWounds
    // wounds.
    bandAidChoices[bandAidChoice]->run(chain(moveTo(wound.position(), 0.3f), scaleTo(0, 0)));
    wound.bandAid->setPicture(bandAidPicture(bandAidChoice));
    wound.bandAid->run(chain(wait(0.3f), scaleTo(1, 0), sound("5.band_aid_in.mp3"), wait(5),
                             sound("6.band_aid_out.mp3"), spinAway(1), scaleTo(0, 0)));
    // Hidden under the band-aid, the scrape fades between 0.5 and 0.8 seconds, and its shrinking
    // at 6.3 falls together with the end of the band-aid's spin: 0.3 + 5 + 1.
    wound.scrape->run(chain(wait(0.5f), fadeOut(0.3f), wait(5.5f), scaleTo(0, 0)));
    gauge->countDown(0.3f, 5);
    burst(wound.position(), 6.5f);
    pause(6.3f);
    if (++bandAidsPlaced == SickBaby::deepWounds)
        background->run(chain(wait(7.3f), call(this, &BabySickView::clearBandAidsAway)));
}

void BabySickView::clearBandAidsAway()
{
    for (ImageNode* design : bandAidChoices)
        design->setVisible(false);
    enableNextTool();
}

/// The last tool is never used up: each tap shows the next pair, and the first one ends the level.
void BabySickView::changeUnderwear(Point)
{
    hideHintArrow();
    // Read before the index moves on, because 0 occurs only before the first tap.
    const bool isFirstPair = underwearIndex == 0;
    particles->ResetParticle(isFirstPair, SickBaby::hips, 0.1f);
    if (isFirstPair)
        pause(0.15f); // a second tap would turn the large burst, still to come, into a small one
    // Runs from 0 up to 7 and then back to 1, as 7 % 7 + 1 is 1, so 0 never returns.
    underwearIndex = underwearIndex % underwearDesigns + 1;
    babyLayer->wearUnderwear(underwearIndex);
}

} // namespace sunny
