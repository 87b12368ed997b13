// The wash: shower, shampoo, conditioner, lather and dryer. Each function is one move of the finger.
#include "levels/bath_grooming/hair/hair_cleaning_view.h"

#include "platform/particles/particle_emitter.h"

namespace sunny {

namespace {

constexpr float hissSeconds = 0.9f;

} // namespace

/// The drops that decide whether the hair is wet. The rest, on the girl's long hair, follow them.
std::span<ImageNode* const> HairCleaningView::crownDrops() const
{
    return std::span(waterDrops).first(4);
}

void HairCleaningView::aimShower()
{
    showerWater->setPosition(tools[Shower]->position() + Point{-69, 60});
}

void HairCleaningView::finishShower()
{
    showerWater->setVisible(false);
    putAwayAndGoOn();
}

/// The tool that has done its step goes home, and the next step follows.
void HairCleaningView::putAwayAndGoOn()
{
    drag.glideHome(homeSeconds);
    finishStep(homeSeconds);
}

void HairCleaningView::wetHair()
{
    const Rect water = reachOf(Shower);
    for (ImageNode* drop : crownDrops()) {
        if (water.intersects(drop->boundingBox()) && drop->opacity() < 255) {
            rubOn(drop, strokeOpacity);
            workSound->play("Shower.mp3", hissSeconds);
        }
    }
    if (!allAt(crownDrops(), 255))
        return;
    for (ImageNode* drop : waterDrops)
        drop->run(fadeTo(255, 0.5f));
    finishShower();
}

void HairCleaningView::rinse()
{
    const Rect water = reachOf(Shower);
    for (ImageNode* bubble : foam) {
        if (water.intersects(bubble->boundingBox()) && bubble->opacity() > 0) {
            rubAway(bubble, strokeOpacity);
            workSound->play("Shower.mp3", hissSeconds);
        }
    }
    if (allAt(foam, 0))
        finishShower();
}

const HairCleaningView::Pour HairCleaningView::shampooPour{
    ShampooBottle, &HairCleaningView::shampooDrops, {-100, -50}, "HCV_shampoo_Use_2.png", "HCV_shampoo_Use_1.png"};
const HairCleaningView::Pour HairCleaningView::conditionerPour{
    ConditionerTube, &HairCleaningView::conditionerDrops, {-100, 0}, "HCV_ConditionerUse.png", "HCV_Tool_6.png"};

/// With a dab under its working end, the bottle leaves the finger, squeezes it out from beside it, and goes home.
void HairCleaningView::squeeze(const Pour& pour)
{
    Dabs& dabs = this->*pour.dabs;
    if (ImageNode* dab = dabs.takeUnder(reachOf(pour.bottle))) {
        const Point home = drag.home();
        drag.release()->run(chain(moveTo(dab->position() + pour.standOff, 0.5f), changeImage(pour.squeezing), wait(1),
                                  changeImage(pour.resting), moveTo(home, 0.5f),
                                  call(this, &HairCleaningView::hintAgain)));
        dab->run(chain(wait(0.5f), sound("handwash-squeeze-liquid.mp3"), scaleTo(1, 1)));
    }
    if (dabs.waiting.empty())
        finishStep(dabSeconds);
}

void HairCleaningView::lather()
{
    for (ImageNode* bubble : foam) {
        if (rubHand->overlaps(bubble) && bubble->opacity() < 255) {
            rubOn(bubble, strokeOpacity);
            workSound->play("Soap rub.mp3", 1);
        }
    }
    if (allAt(foam, 255))
        finishRubbing();
}

void HairCleaningView::blowDry()
{
    const Rect draught = reachOf(Dryer);
    for (ImageNode* drop : waterDrops) {
        if (!draught.contains(drop->position()) || drop->opacity() == 0)
            continue;
        rubAway(drop, strokeOpacity);
        if (workSound->play("HairDryerSound.mp3", hissSeconds))
            dryerGlow->run(chain(fadeTo(255, hissSeconds / 2), fadeTo(0, hissSeconds / 2)));
    }
    if (!allAt(crownDrops(), 0))
        return;
    for (ImageNode* drop : waterDrops)
        drop->run(fadeTo(0, 0.5f));
    putAwayAndGoOn();
}

} // namespace sunny
