// What a thumb does: its item goes on or comes off, and the child and the narrator respond.
#include "levels/creative/dress_up/dressup_view.h"

#include "platform/particles/particle_emitter.h"

#include <algorithm>

namespace sunny {
namespace {

// Shared by the flight, its tap lock and the timer for `Slot_Change`, so that all three keep step.
constexpr float flightSeconds = 0.3f;
/// How long the child and the narrator each keep quiet after responding.
constexpr float quietSeconds = 4;

constexpr std::string_view praises[]{
    "amazing.mp3",    "awesome.mp3",  "cool.mp3",         "fantastic.mp3",    "good choice.mp3",
    "gorgeous.mp3",   "great.mp3",    "lovely.mp3",       "mind blowing.mp3", "nice choice.mp3",
    "super cool.mp3", "teriffic.mp3", "very stylish.mp3", "very unique.mp3",
};

// The turns add up to zero (5 - 5 - 5 + 5), so each round of 1.2 seconds ends at the angle it
// began with. It never ends by itself: `onThumb` stops it.
Action wobble()
{
    return forever(rotateBy(5, 0.3f), rotateBy(-5, 0.3f), rotateBy(-5, 0.3f), rotateBy(5, 0.3f));
}

struct Reaction {
    std::string_view animation;
    std::string_view voice;
};

constexpr Reaction admiringShoes{"Wear_Shoes", "{}_Wear_Shoes.mp3"};
constexpr Reaction reactions[]{
    {"Happy", "{}_Happy.mp3"}, {"Smile", "{}_Smile.mp3"}, {"Wear_Cloth", "{}_Wear_Cloth.mp3"}};

} // namespace

// Items count from 1, and a `worn` of 0 means that nothing is on, so a tap on the worn item takes
// it off.
void Dressup_View::onThumb(Rack& rack, int item)
{
    if (!acceptsTaps())
        return;
    playEffect("Tap button.mp3");
    // Any thumb of the rack may be wobbling. Stopping one in mid-turn leaves it tilted, hence the
    // reset to 0.
    for (ImageButton* thumb : rack.thumbs) {
        thumb->stopActions();
        thumb->setRotation(0);
    }
    ImageButton* thumb = rack.thumbs[item - 1];
    const float rest = rack.category->thumbScale;
    thumb->run(pressBounce(rest - 0.1f, 0.1f, rest));

    if (item == rack.worn) {
        takeOff(rack);
        return;
    }
    rack.worn = item;
    // Stays set when the item comes off again, because completion asks what was tried and not what
    // is worn.
    rack.tried = true;
    rack.picture->setTextureOnly(named(rack.category->picture, Selected_Character, item));
    thumb->run(wobble());
    if (rack.category->garment)
        flyToChild(rack, thumb->position());
    else
        showToy(rack);
}

// A garment is worn as slots of the child, while anything else is the rack's own picture, which
// has to leave the stage.
void Dressup_View::takeOff(Rack& rack)
{
    lockTaps(0.5f);
    rack.worn = 0;
    if (const std::optional<Apparel> garment = rack.category->garment)
        HideSlots(*garment);
    else
        rack.picture->setPosition(offStage);
}

void Dressup_View::flyToChild(const Rack& rack, Point from)
{
    lockTaps(flightSeconds); // and the landing locks them on
    rack.picture->setPosition(from);
    // The picture shrinks away on arrival because the child's slots take over from it.
    rack.picture->run(
        chain(together(moveTo(rack.category->target, flightSeconds), scaleTo(1, flightSeconds)), scaleTo(0, 0.01f)));
    after(flightSeconds, &Dressup_View::Slot_Change);
}

void Dressup_View::showToy(const Rack& rack)
{
    lockTaps(0.5f);
    rack.picture->setPosition(rack.category->target);
    sparkleFor(rack);
    checkCompletion();
}

// The timer hands over no rack, so the landing relies on `current` still being the rack that was
// tapped.
void Dressup_View::Slot_Change()
{
    lockTaps(1);
    if (const std::optional<Apparel> garment = current->category->garment) {
        // Hiding comes first: it also brings back the night dress, which `ShowSlots` then removes.
        // The other way round, the new garment would vanish.
        HideSlots(*garment);
        ShowSlots(*garment, current->worn);
    }
    sparkleFor(*current);
    Happy_Animation();
    after(0.3f, &Dressup_View::Appricaition);
    checkCompletion();
}

// Clears every design, so it need not know which one was on; `takeOff` has already set `worn` to 0
// by then.
void Dressup_View::HideSlots(Apparel garment)
{
    for (int item = 1; item <= designCount(Selected_Character, garment); ++item)
        setSlotsShown(child, garmentSlots(Selected_Character, garment, item), false);
    setSlotsShown(child, nightDressUnder(garment), true);
}

void Dressup_View::ShowSlots(Apparel garment, int item)
{
    setSlotsShown(child, garmentSlots(Selected_Character, garment, item), true);
    setSlotsShown(child, nightDressUnder(garment), false);
}

void Dressup_View::sparkleFor(const Rack& rack)
{
    particle_EventComplete->setPosition(rack.category->sparkle);
    particle_EventComplete->restart();
    playEffect(rack.category->sparkleSound);
}

void Dressup_View::Happy_Animation()
{
    if (happyLock)
        return;
    happyLock = true;
    after(quietSeconds, &Dressup_View::reset_happy);

    const bool newShoes = current->category->garment == Apparel::Shoes;
    const Reaction reaction = newShoes ? admiringShoes : randomOf(reactions);
    // Only the animation changes here. The voice still follows `reaction`, so both forms of Happy
    // say the same line.
    const bool blinks = reaction.animation == "Happy" && randomInt(0, 1) == 0;
    actOut(child, std::string(blinks ? "Happy_EB" : reaction.animation));
    child->addAnimation(0, "Idle", false);
    playEffect(named(reaction.voice, forChild("Boy", "Baby")));
    every(1, &Dressup_View::Random_animation);
}

void Dressup_View::Appricaition()
{
    if (vocalLock)
        return;
    vocalLock = true;
    after(quietSeconds, &Dressup_View::Vocal_Reset);
    playEffect(randomOf(praises));
}

void Dressup_View::checkCompletion()
{
    // Garments and toys both end up here, and `isComplete` lets the celebration run once.
    if (isComplete || !std::ranges::all_of(racks, &Rack::tried))
        return;
    isComplete = true;
    particles->ResetParticle(true, canvasCentre, 1);
    settingPanel->autoOpenSettingPanel();
}

} // namespace sunny
