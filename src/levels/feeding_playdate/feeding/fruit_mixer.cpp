/*
 * Turns swipes into cuts, with berry as the state that decides which cut is possible next.
 * onTouchesMoved() checks the zone, the direction and that state, and each cut goes through cut(),
 * which updates state, picture and effects together. After a cut the guides and the looping knife
 * show the next one, until both halves are sliced and the scene changes to JuiceMaker.
 */
#include "levels/feeding_playdate/feeding/fruit_mixer.h"

#include "levels/feeding_playdate/feeding/juice_maker.h"

namespace sunny {
namespace {

constexpr float shortestSwipe = 100;

/// Where the knife is held for a cut; its tip is 140 to the left of that.
struct Swipe {
    Point from;
    Point to;
};
constexpr Swipe acrossTop{{539, 620}, {839, 620}};
constexpr Swipe downMiddle{{525, 370}, {525, 200}};
constexpr Swipe downLeft{{399, 350}, {399, 200}};
constexpr Swipe downRight{{664, 350}, {664, 200}};

/// The knife poises, cuts, and is gone for a moment.
Action showSwipe(Swipe swipe, float seconds = 1.5f)
{
    // One round at the default speed takes 1.5 + 1.5 + 0.5 = 3.5 s.
    return chain(place(swipe.from), show(), wait(seconds), moveTo(swipe.to, seconds), hide(), wait(0.5f));
}

Action showLastSwipe(Swipe swipe, float seconds)
{
    return chain(place(swipe.from), show(), wait(0.5f), showSwipe(swipe, seconds));
}

} // namespace

void FruitMixer::Guide::layAt(Point position, float rotation) const
{
    // Line and zone move together, so that a swipe counts where the child sees the mark.
    for (ImageNode* node : {line, zone}) {
        node->setPosition(position);
        node->setRotation(rotation);
    }
}

FruitMixer::FruitMixer() : FeedingActivity("FruitMixer")
{
    announce("TWD : FruitMixer");
    addHomeButton();
    settingPanel->buttonGroup->setEnabled(false);
    particles = add<ParticleSetup>(100);

    ImageNode* background = addImage("FM_backgrounds_ipad.png", canvasCentre);
    knife = addImage("Fruit_knife.png", acrossTop.from, 3);
    strawberry = addImage("Fruit_strawberries  01.png", {390, 486}, 1);
    firstGuide = addGuide({393, 543}, 90, 1);
    rightGuide = addGuide({522, 442}, 0, 1.1f);
    // Hidden by opacity because the line blinks forever, and blinking works on visibility. Its
    // zone has no effect yet either, since sliceRight() requires a halved strawberry.
    rightGuide.line->setOpacity(0);
    demonstrate(288, showSwipe(acrossTop));

    // Touches and the settings buttons open after 1 + 1.48 = 2.48 s.
    run(chain(wait(1), soundFor("cut the strawberry.mp3", 1.48f), call(this, &FruitMixer::allowTouches)));
    applyTallLayout(background);
    after(1, &FruitMixer::EnabledKeyBack);
}

void FruitMixer::allowTouches()
{
    settingPanel->buttonGroup->setEnabled(true);
    listenForTouches();
    Touch_Enable();
}

FruitMixer::Guide FruitMixer::addGuide(Point position, float rotation, float blinkTime)
{
    const Guide guide{addImage("FM_arrowline.png", position, 2), addImage("FM_arrowline.png", position, 2)};
    guide.layAt(position, rotation);
    guide.line->setScale(0.7f);
    guide.line->run(forever(blink(1, blinkTime)));
    guide.zone->setScale(2);
    guide.zone->setVisible(false);
    return guide;
}

void FruitMixer::onTouchesMoved(Point touch)
{
    // Measured from where the finger went down. Y grows upwards, so a downward swipe is start
    // minus current: from 400 to 300 just counts.
    const bool wentRight = touch.x - swipeStart.x >= shortestSwipe;
    const bool wentDown = swipeStart.y - touch.y >= shortestSwipe;

    if (firstGuide.zone->contains(touch)) {
        if (wentRight && berry == Berry::Whole)
            cutOffTop();
        else if (wentDown && berry == Berry::Topped)
            halve();
        else if (wentDown && (berry == Berry::Halved || berry == Berry::RightSliced))
            sliceLeft();
    } else if (rightGuide.zone->contains(touch) && wentDown && (berry == Berry::Halved || berry == Berry::LeftSliced)) {
        sliceRight();
    }
}

void FruitMixer::cutOffTop()
{
    cut(Berry::Topped, {379, 472});
    firstGuide.layAt({384, 450}, 0);
    demonstrate(0, showSwipe(downMiddle));
}

void FruitMixer::halve()
{
    cut(Berry::Halved, {385, 468});
    firstGuide.layAt({262, 442}, 0);
    rightGuide.line->setOpacity(255);
    demonstrate(0, chain(showSwipe(downLeft), showSwipe(downRight)));
}

void FruitMixer::sliceLeft()
{
    slice(Berry::LeftSliced, {265, 478}, firstGuide, showLastSwipe(downRight, 1.5f));
}

void FruitMixer::sliceRight()
{
    slice(Berry::RightSliced, {521, 478}, rightGuide, showLastSwipe(downLeft, 0.56f));
}

/// The first half to be sliced leaves the knife showing the other; the second finishes the strawberry.
void FruitMixer::slice(Berry firstOfTwo, Point burst, const Guide& guide, const Action& showOtherHalf)
{
    // From Halved the strawberry takes the state passed in; otherwise the other half is already
    // done. For example, sliceRight() on LeftSliced passes RightSliced, but the result is Sliced.
    cut(berry == Berry::Halved ? firstOfTwo : Berry::Sliced, burst);
    guide.line->setOpacity(0);
    // Reads the state that cut() has just set, so the order of these steps matters.
    if (berry == Berry::Sliced)
        finish();
    else
        demonstrate(0, showOtherHalf);
}

void FruitMixer::cut(Berry result, Point burst)
{
    berry = result;
    playEffect("Food cutting.mp3");
    // The enum value is part of the file name: Topped loads picture 02. Renumbering the states
    // would show wrong pictures.
    strawberry->setPicture(named("Fruit_strawberries  0{}.png", static_cast<int>(berry)));
    particles->ResetParticle(false, burst, 0);
}

void FruitMixer::demonstrate(float rotation, const Action& swipes)
{
    // Ends the previous endless demonstration, which would otherwise go on moving the knife
    // alongside the new one.
    knife->stopActions();
    knife->setRotation(rotation);
    knife->run(forever(swipes));
}

void FruitMixer::finish()
{
    park(knife);
    // Leaves the finished strawberry in view for half a second.
    after(0.5f, &FruitMixer::ReplaceScene);
}

void FruitMixer::ReplaceScene()
{
    scenes().replace(createScene<JuiceMaker>, plainFade(0.2f));
}

} // namespace sunny
