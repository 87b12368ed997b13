// The close-up at the basin: soap, scrub, rinse and dry.
#include "levels/housework/bathroom/bathroom_cleaning_view.h"

namespace sunny {

void BathRoomCleaningView::soapHands()
{
    // soapHand() lets go of the tool, so the loop stops after one hand even if the tool touches
    // both.
    for (std::size_t hand = 0; hand < soapSplash.size(); ++hand) {
        if (!soapSplash[hand].done && soapTool->overlaps(soapSplash[hand].node)) {
            soapHand(hand);
            break;
        }
    }
    // The tool's path in soapHand() takes 1.5 s, so two seconds let the second hand finish before
    // the scrubber is brought on.
    if (allDone(soapSplash))
        finishTask(2);
}

void BathRoomCleaningView::soapHand(std::size_t hand)
{
    ImageNode* splash = soapSplash[hand].node;
    const Point palm = handDirt[hand]->position();
    // The picture changes when the chain gets to this step, not now. The lambda keeps only a view
    // of the name, so pass literals or other text that outlives the chain.
    const auto becomes = [splash](std::string_view picture) { return call([=] { splash->setPicture(picture); }); };

    soapSplash[hand].done = true;
    drag.release();
    // The two chains share one clock: the tool reaches the palm at 0.5 s, the drop falls until 1 s
    // while the tool waits, and then it turns into a splash as the tool leaves.
    soapTool->run(chain(moveTo(palm + Point{-150, 150}, 0.5f), wait(0.5f), moveTo({643, 700}, 0.5f)));
    splash->run(chain(wait(0.5f), place(palm + Point{-10, 221}), becomes("HandWash_SoapDrop.png"), fadeIn(0),
                      moveTo(palm, 0.5f), becomes("HandWash_SoapSplash.png"), sound("handwash-squeeze-liquid.mp3")));
}

void BathRoomCleaningView::scrubHands()
{
    if (!rubSpots(handBubbles, 255, "rub-hand.mp3"))
        return;
    for (const Item& splash : soapSplash)
        splash.node->setVisible(false);
    finishTask(0.5f);
}

void BathRoomCleaningView::turnTap(Point touch)
{
    if (!canTouch(tapHandle, touch))
        return;
    playEffect(pickUpSound);
    // The first turn of the handle starts the water and the second one stops it, which ends the
    // task.
    if (tapWater->isVisible())
        stopWater();
    else
        startWater();
}

void BathRoomCleaningView::startWater()
{
    constexpr float rinseTime = 3;
    tapHandle->setPicture("HandWash_Tap_Handle_1.png");
    // The lock lasts as long as the fades below, so the water cannot be stopped before the drops
    // are at full opacity, where dryHands() starts to rub them down.
    tapHandle->run(wait(rinseTime)); // a busy handle cannot be turned
    tapWater->setVisible(true);
    tapWater->run(forever(wait(0.25f), flipX(true), wait(0.5f), flipX(false)));
    waterSoundId = loopEffect("water-tap.mp3");

    for (ImageNode* dirt : handDirt)
        dirt->run(fadeOut(rinseTime));
    for (ImageNode* bubble : handBubbles)
        bubble->run(fadeOut(rinseTime));
    for (ImageNode* drop : handDrops)
        drop->run(fadeIn(rinseTime));
}

void BathRoomCleaningView::stopWater()
{
    tapHandle->setPicture("HandWash_Tap_Handle_2.png");
    tapWater->stopActions();
    tapWater->setVisible(false);
    stopEffect(waterSoundId);
    finishTask();
}

void BathRoomCleaningView::dryHands()
{
    if (rubSpots(handDrops, 0, "cloth-rub-hands.mp3"))
        finishTask(0.5f);
}

} // namespace sunny
