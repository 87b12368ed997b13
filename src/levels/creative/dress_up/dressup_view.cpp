/*
 * Sets up the stage, the child and the item pictures, and keeps the child moving. The constructor
 * ties each rack to its category before the panels and pictures are built from it, and a timer
 * then brings in the main panel's buttons. From there Random_animation queues idles and glances, a
 * tap on the child brings a laugh, and the done button sends the panels off stage.
 */
#include "levels/creative/dress_up/dressup_view.h"

#include "platform/particles/particle_emitter.h"

namespace sunny {
namespace {

constexpr int itemOrder = 10;
/// The toy stands a little further back than the child's feet, so a shoe may hide the edge of it.
constexpr int toyOrder = 1;
constexpr int childOrder = 2;
constexpr int laughingTrack = 0;

struct Glance {
    const char* look;
    const char* rest;
};

constexpr Glance glances[]{{"Up", "Idle_EB"}, {"Left", "Idle"}, {"Down", "Idle_EB"}, {"Right", "Idle"}};

} // namespace

Dressup_View::Dressup_View() : LevelView("Dressup_View")
{
    announce("Skyvaulter : Dressup_View");
    Which_level = 1;
    particles = add<ParticleSetup>(101);
    settingPanel = add<SettingPanel>(100);
    settingPanel->addDoneButton([this] { Done_Action(); }, true);
    for (std::size_t index = 0; index < racks.size(); ++index)
        racks[index].category = &dressup::categories[index];

    background = addImage("dressUpBg.png", canvasCentre);
    addTheChild();
    panels = add<Layer>();
    addMainPanel();
    addItemPanel();
    addItemPictures();

    after(0.3f, &Dressup_View::Main_UpDown);
    // tapLock starts true and Start_Vocal, at 1 second, holds it for 2 more, so panel taps count
    // from about 3 seconds on.
    after(1, &Dressup_View::Start_Vocal);
    applyTallLayout(background);
    listenWithLateBackKey();
}

void Dressup_View::addTheChild()
{
    child = addChild(this, Selected_Character, {448, -135}, childOrder);
    child->setScale(1.18f);
    child->addImage("ph4_v1_sahdow.png", {-10, 180}, -1);
    child->setAnimation(actingTrack, "Idle", false);
    Hide_Slots(child, Selected_Character, Outfit::NightDress);
    every(2.4f, &Dressup_View::Random_animation);

    // Marks where a touch counts as being on the child. Its 3-second wait in onTouchesBegan
    // doubles as the lock between two laughs.
    childTapBox = addImage("Setting_1_1.png", {442, 625}, -10);
    childTapBox->setScale(2);
}

void Dressup_View::addItemPictures()
{
    for (Rack& rack : racks) {
        const bool isToy = !rack.category->garment;
        rack.picture =
            addImage(named(rack.category->picture, Selected_Character, 1), offStage, isToy ? toyOrder : itemOrder);
        if (isToy)
            rack.picture->addImage("ph4_v1_sahdow.png", {68, 32}, -1)->setScale(0.8f);
    }
    particle_EventComplete = addEmitter(this, "ToolCompleteParticle1.plist", offStage, itemOrder);
    particle_EventComplete->setGlobalDrawOrder(15);
}

void Dressup_View::Start_Vocal()
{
    lockTaps(2);
    playEffect("its time to dress up.mp3");
}

void Dressup_View::Random_animation()
{
    if (child->hasQueued(actingTrack)) // after a reaction this is called faster than the animations play
        return;
    if (randomInt(1, 4) > 1) {
        child->addAnimation(actingTrack, randomOf(std::array{"Idle", "Idle_EB"}), false);
        return;
    }
    const Glance& glance = randomOf(glances);
    // A glance is queued together with its own resting animation, so the child does not stay
    // looking aside.
    child->addAnimation(actingTrack, glance.look, false);
    child->addAnimation(actingTrack, glance.rest, false);
}

void Dressup_View::onTouchesBegan(Point touch)
{
    if (!childTapBox->contains(touch) || childTapBox->isBusy())
        return;
    childTapBox->run(wait(3));
    playEffect(forChild("Boy_Happy.mp3", "Baby_Happy.mp3"));

    const char* laugh = randomInt(1, 3) == 1 ? "Happy_EB" : "Happy";
    // Empties actingTrack too, so an idle or a glance does not play on under the laugh.
    child->clearTracks();
    child->setAnimation(laughingTrack, laugh, false);
    every(GetAnimationDuration(child, laugh), &Dressup_View::Random_animation);
}

void Dressup_View::Done_Action()
{
    particles->ResetParticle(true, canvasCentre, 1);
    // All panels, thumbs and their buttons are children of this layer, so moving it takes them
    // away together.
    panels->setPosition(offStage);
}

} // namespace sunny
