// What the child's finger does in each step.
#include "levels/bedtime_health/diaper/how_to_wear_diaper_view.h"

namespace sunny {
namespace {

constexpr std::string_view toolSound = "Tool Entry & Exit.mp3";
constexpr float rubSoundSeconds = 0.7f;
constexpr float glideSeconds = 0.5f;
/// Where the tube and the bottle hover, seen from what they are used on.
constexpr Point hover{-100, 100};

} // namespace

void HowToWearDiaperView::onTouchesBegan(Point touch)
{
    // Between two steps the last tool is still at work.
    if (isPending(&HowToWearDiaperView::nextStep))
        return;
    const StepPlay& play = playOf(stepNo);
    if (!play.touch)
        return;
    // A tool still sliding in or gliding home is busy and cannot be taken. The node touched need
    // not be the one picked up: a touch on the tissue box takes the tissue.
    if (play.pickNode) {
        const ImageNode* node = this->*play.pickNode;
        if (!node->contains(touch) || node->isBusy())
            return;
    }
    (this->*play.touch)(touch);
}

void HowToWearDiaperView::onTouchesMoved(Point touch)
{
    if (!isToolHeld)
        return;
    drag.follow(touch);
    const StepPlay& play = playOf(stepNo);
    // The target test guards drag.held(): the step that rubs in the cream has no target, and there
    // the flag is set while the drag holds nothing.
    if (play.target && drag.held()->contains((this->*play.target)->position()))
        (this->*play.reached)();
    else if (play.rub)
        (this->*play.rub)(touch);
}

void HowToWearDiaperView::onTouchesEnded(Point touch)
{
    isToolHeld = false;
    // letGo is called without a null test, so a step whose touch calls take must have one in its
    // row. After finishWithTool nothing is held, and the lift does nothing.
    if (drag.isHolding())
        (this->*playOf(stepNo).letGo)(touch);
}

void HowToWearDiaperView::sendHome(Point)
{
    drag.glideHome(glideSeconds);
    pointLater(glideSeconds, this->*playOf(stepNo).pickNode);
}

void HowToWearDiaperView::take(ImageNode* tool, Point home, Point target)
{
    isToolHeld = true;
    drag.pickUp(tool, home);
    pointAt(target);
}

void HowToWearDiaperView::finishWithTool()
{
    // With both cleared, the remaining moves of the same finger have no effect.
    isToolHeld = false;
    drag.release();
    stopPointing();
}

void HowToWearDiaperView::tapStraps(Point touch, bool close)
{
    const ImageNode* tapped = firstAt(std::array{rightStrap, leftStrap}, touch);
    if (!tapped)
        return;
    // The closed strap on the right pairs with leftStrapBack, and one of the two shows at a time.
    // When opening, a tap on the right strap leaves the left one visible and the step waits; a tap
    // on the left one then ends it.
    const bool isRight = tapped == rightStrap;
    (isRight ? rightStrap : leftStrap)->setVisible(close);
    (isRight ? leftStrapBack : rightStrapBack)->setVisible(!close);
    playEffect("2diaper-open.mp3");
    ArrowHint(isRight ? 2 : 1, {}, false);
    if (rightStrap->isVisible() == close && leftStrap->isVisible() == close)
        nextStep();
}

void HowToWearDiaperView::takeCloth(Point)
{
    playEffect(toolSound);
    take(movingTool, linenRest, greenCloth->position());
}

void HowToWearDiaperView::spreadCloth()
{
    finishWithTool();
    nextStep();
}

void HowToWearDiaperView::putClothBack(Point touch)
{
    stopPointing();
    sendHome(touch);
}

void HowToWearDiaperView::rollUpDiaper(Point touch)
{
    playEffect(toolSound);
    layCloth(); // a quick hand gets here while the cloth is still sliding into place
    showOpenDiaper(false);
    movingTool->setPicture("Daiper_Bin.png");
    movingTool->setScale(1);
    // The arrow goes to dustbinRest and not to the dustbin's own position, because the bin may
    // still be sliding in. The follow after it brings the roll under the finger at once.
    take(movingTool, offStage, dustbinRest);
    drag.follow(touch);
}

void HowToWearDiaperView::unrollDiaper(Point)
{
    // The roll does not glide back: the four open pieces return in its place.
    park(drag.release());
    showOpenDiaper(true);
    pointAt(diaperFront->position());
}

void HowToWearDiaperView::showOpenDiaper(bool shown)
{
    for (ImageNode* piece : {diaperFront, diaperBack, leftStrapBack, rightStrapBack})
        piece->setVisible(shown);
}

void HowToWearDiaperView::takeTissue(Point touch)
{
    playEffect(toolSound);
    tissue->stopActions(); // it may still be on its way back into the box
    take(tissue, toolRest, bottomDirt->position());
    drag.follow(touch);
}

void HowToWearDiaperView::putTissueBack(Point)
{
    // Ends off stage, so that the tissue does not stay lying on the box.
    drag.release()->run(chain(moveTo(tissueBox->position(), glideSeconds), place(offStage)));
    pointLater(glideSeconds, tissueBox);
}

void HowToWearDiaperView::pickUpTissue(Point touch)
{
    playEffect(toolSound);
    take(tissue, toolRest, dustbinRest);
    drag.follow(touch);
}

void HowToWearDiaperView::dropTissue(Point touch)
{
    drag.follow(touch);
    sendHome(touch);
}

void HowToWearDiaperView::binHeld()
{
    ImageNode* rubbish = drag.held();
    finishWithTool();
    // Takes one second of the 1.5 before the next step, which may need the same node again.
    rubbish->run(chain(moveTo({146, 353}, 0.5f), scaleTo(0, 0.5f)));
    playEffect("1garbage-throw.mp3");
    nextStepAfter(1.5f);
}

void HowToWearDiaperView::wipe(Point)
{
    // Noticed on the first move after the dirt has reached zero, so the wiping ends with the
    // finger still down.
    if (bottomDirt->opacity() == 0) {
        finishWithTool();
        nextStepAfter(0);
    } else if (tissue->overlaps(bottomDirt)) {
        rubAway(bottomDirt, 1);
        rubOn(tissueDirt, 1);
        rubSound->play("tissue-rubs.mp3", rubSoundSeconds);
    }
}

void HowToWearDiaperView::takeNewDiaper(Point)
{
    take(movingTool, linenRest, diaperFront->position());
}

void HowToWearDiaperView::layDiaper()
{
    finishWithTool();
    movingTool->run(moveTo(diaperBack->position(), 0.3f));
    playEffect(toolSound);
    // The same 0.3 seconds as the glide: offerCream then swaps in the real pieces on the spot.
    nextStepAfter(0.3f);
}

void HowToWearDiaperView::takeToBottom(Point)
{
    playEffect(toolSound);
    take(this->*playOf(stepNo).pickNode, toolRest, bottomDirt->position());
}

void HowToWearDiaperView::squeezeCream()
{
    finishWithTool();
    // With bottomDirt at {387, 297} the tube hovers at {287, 397}. The cream starts at {367, 430}
    // and grows as it drops, and all is done after one second of the 1.5.
    creamTool->run(chain(moveTo(bottomDirt->position() + hover, 0.5f), call([this] {
                             constexpr Point nozzle{80, 33};
                             creamTool->setPicture("Diaper_CreamTool_1.png");
                             cream->setPosition(creamTool->position() + nozzle);
                             cream->run(together(moveTo(bottomDirt->position(), 0.5f), scaleTo(1, 0.5f)));
                             playEffect("5.drop.mp3");
                         })));
    nextStepAfter(1.5f);
}

void HowToWearDiaperView::startRubbing(Point)
{
    playEffect(toolSound);
    // No tool is picked up. The flag alone lets the moves reach rubCream, and the lift needs no
    // letGo.
    isToolHeld = true;
    pointAt(diaperFront->position());
}

void HowToWearDiaperView::rubCream(Point touch)
{
    if (cream->opacity() == 0) {
        finishWithTool();
        nextStepAfter(0);
    } else if (diaperFront->contains(touch)) {
        rubAway(cream, 1);
        rubSound->play("lotion-rub.mp3", rubSoundSeconds);
    }
}

void HowToWearDiaperView::sprinklePowder()
{
    finishWithTool();
    constexpr float pourSeconds = 2;
    // The two moves cancel out, so the shake, which is still running when the next step begins at
    // three seconds, does not change where askToFold's slide takes the bottle.
    const Action shake = chain(moveBy({10, -10}, 0.5f), moveBy({-10, 10}, 0.5f));
    // The bottle is held still while the powder falls, and shaken empty as it leaves.
    powderBottle->run(chain(moveTo(powder->position() + hover, 0.5f),
                            call([this] { powder->run(fadeIn(pourSeconds)); }), sound("Baby powder pour.mp3"),
                            wait(pourSeconds), repeat(2, shake)));
    nextStepAfter(3);
}

void HowToWearDiaperView::foldFront(Point)
{
    playEffect(toolSound);
    diaperFront->setVisible(true);
    nextStep();
}

void HowToWearDiaperView::chooseDesign(Point touch)
{
    // The circles lie in the panel's coordinates, so the touch gets there by way of the canvas.
    const Point onPanel = choicePanel->fromCanvas(toCanvas(touch));
    for (std::size_t i = 0; i < designCount; ++i) {
        ImageNode* circle = choiceCircles.at(i);
        if (!circle->contains(onPanel) || circle->isBusy())
            continue;
        // The child can choose again and again: the cover only changes its picture, and a circle
        // still bouncing is passed over.
        showOpenDiaper(false);
        for (ImageNode* node : {mouth, rightStrap, leftStrap})
            node->setVisible(false);
        circle->run(pressBounce(0.9f, 0.5f));
        chosenDesign->setPicture(designPicture(i));
        chosenDesign->setVisible(true);
        particles->ResetParticle(false, chosenDesign->position(), 0);
    }
}

} // namespace sunny
