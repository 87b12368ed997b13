/*
 * Sets up the cooking scene and passes each touch or tilt to the work that `step` allows. Tools
 * are picked up according to the step, but moves go by what `drag` holds, so a tool that has been
 * released takes no more of the same touch.
 */
#include "levels/feeding_playdate/feeding/feed_view.h"

namespace sunny {

FeedView::FeedView() : FeedingActivity("FeedView")
{
    run(chain(wait(1), loopFor("switch on the stove.mp3", 1.7f)));
    addHomeButton();
    // Touches are ignored for the first 2 seconds, until Touch_Enable() runs.
    input().disable();
    after(2, &FeedView::Touch_Enable);
    announce("TWD : FeedView");
    hintLayer = add<HintAnimation>(50);
    particles = add<ParticleSetup>(1000);

    ImageNode* background = addImage("SV_backgrounds_ipad.png", canvasCentre);
    addStove();
    // The knob's hand is drawn smaller, and the whole layer shrinks towards the centre: (550, 80) lands on the knob.
    hintLayer->BlinkHint({550, 80}, -1);
    hintLayer->setScale(0.8f);
    Create_PlayArea();

    listenWithLateBackKey();
    applyTallLayout(background);
}

void FeedView::onTouchesBegan(Point touch)
{
    if (step == Step::TurnKnob && knob->contains(touch))
        lightStove();
    else
        pickUpTool(touch);
}

void FeedView::onTouchesMoved(Point touch)
{
    if (drag.held() == masher)
        mash(touch);
    else if (drag.held() == butter)
        carryButter(touch);
    else if (drag.held() == spoon)
        stir(touch);
}

void FeedView::onTouchesEnded(Point /*touch*/)
{
    // At the stove `soundId` may be a tick of the countdown, which lifting a finger must not cut
    // off.
    if (!mixingLayer->isVisible())
        return;
    stopEffect(soundId);
    stirringSound->silence();
    if (drag.isHolding())
        putToolBack();
}

void FeedView::onAcceleration(float x)
{
    // The jug leans only during its own step, because the step is tested first.
    if (step == Step::PourWater && jug->lean(x))
        pourWater(x);
    else if (step == Step::PourCheese && x <= sharpTilt)
        pourCheese(x);
    else if (step == Step::AddSalt && x <= slightTilt)
        pourSalt();
}

void FeedView::reward(float delay)
{
    particles->ResetParticle(false, canvasCentre, delay);
}

} // namespace sunny
