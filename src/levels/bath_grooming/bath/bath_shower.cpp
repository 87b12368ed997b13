/*
 * Works the hand shower, which is held through the same drag as the shelf tools but is not one of
 * them. Taking it starts the water and the loop; each move then hides the bubbles under the splash
 * and shows drops there, which the towel can wipe off later. Pulling it too low hangs it up, which
 * also sets currentTool back to None.
 */
#include "levels/bath_grooming/bath/bath_screen.h"

namespace sunny {
namespace {

constexpr Point showerHome{390, 1015};
constexpr Point waterHome{391, 805};
/// Pulled down this far, the shower slips out of the hand.
constexpr float lowestShower = 4 * I5_Height + 465;

} // namespace

void BathScreen::addShower()
{
    showerHead = addImage("Bath_Use_Item6.png", showerHome);
    showerHead->setAnchor({0.5, 0.675}); // where the hose meets the head
    showerShadow = showerHead->addImage("Bath_shower_shedow.png", variant.showerShadow, -1);
    showerHead->addImage("Bath_shower_hose.png", {105, 512}, -1);
    showerWater = addEmitter(this, "shower_view1_particle.plist", waterHome);
    showerWater->stop();
}

void BathScreen::takeShower()
{
    TapSound();
    currentTool = Tool::Shower;
    drag.pickUp(showerHead, showerHome);
    showerHead->run(pressBounce(0.9f, 0.1f));
    showerShadow->setVisible(false);
    showerWater->restart();
    runningLoop = loopEffect("Shower.mp3");
    voice->play("shower time.mp3", 1.5f);
    Tool_Animation();
}

void BathScreen::rinse(Point touch)
{
    // Tested before anything is moved, so that a head sent home is not pulled back to the same
    // touch.
    if (touch.y <= lowestShower) {
        hangUpShower();
        return;
    }
    drag.follow(touch);
    showerWater->setPosition(touch - Point{0, 220});
    splashBox->setPosition(touch - Point{0, 300});

    const Rect splash = splashBox->boundingBox();
    child->shampoo.setVisibleIn(splash, false);
    child->soap.setVisibleIn(splash, false);
    child->drops.setVisibleIn(splash, true);

    if (variant.rewardsRinsing && !child->isSoapyOrWet()) {
        particles->ResetParticle(false, burstPoint, 0.1f);
        hangUpShower();
    }
}

void BathScreen::hangUpShower()
{
    Tool_Idel();
    lockFor(flightLockSeconds);
    drag.glideHome(flightSeconds);
    // The wait is as long as the glide, so the shadow returns as the head arrives.
    showerShadow->run(chain(wait(flightSeconds), show()));
    showerWater->stop();
    // rinse moves the water separately from the head, so it needs its own way back.
    showerWater->setPosition(waterHome);
    currentTool = Tool::None;
}

} // namespace sunny
