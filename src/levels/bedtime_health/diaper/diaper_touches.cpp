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
    if (stepNo == Step::OpenStraps || stepNo == Step::CloseStraps)
        tapStraps(touch, stepNo == Step::CloseStraps);
    else if (stepNo == Step::ChooseDesign)
        chooseDesign(touch);
    else if (const ImageNode* node = pickNode(); node && node->contains(touch) && !node->isBusy())
        pick(touch);
}

ImageNode* HowToWearDiaperView::pickNode() const
{
    switch (stepNo) {
    case Step::SpreadCloth:
    case Step::LayDiaper: return movingTool;
    case Step::BinDiaper:
    case Step::RubCream:
    case Step::FoldFront: return diaperFront;
    case Step::Wipe: return tissueBox;
    case Step::BinTissue: return tissue;
    case Step::SqueezeCream: return creamTool;
    case Step::Powder: return powderBottle;
    default: return nullptr;
    }
}

void HowToWearDiaperView::pick(Point touch)
{
    if (stepNo != Step::LayDiaper)
        playEffect(toolSound);

    switch (stepNo) {
    case Step::SpreadCloth: take(movingTool, linenRest, greenCloth->position()); break;
    case Step::BinDiaper: rollUpDiaper(touch); break;
    case Step::Wipe:
        tissue->stopActions(); // it may still be on its way back into the box
        take(tissue, toolRest, bottomDirt->position());
        drag.follow(touch);
        break;
    case Step::BinTissue:
        take(tissue, toolRest, dustbinRest);
        drag.follow(touch);
        break;
    case Step::LayDiaper: take(movingTool, linenRest, diaperFront->position()); break;
    case Step::SqueezeCream:
    case Step::Powder: take(pickNode(), toolRest, bottomDirt->position()); break;
    case Step::RubCream:
        isToolHeld = true;
        pointAt(diaperFront->position());
        break;
    case Step::FoldFront:
        diaperFront->setVisible(true);
        nextStep();
        break;
    default: break;
    }
}

void HowToWearDiaperView::onTouchesMoved(Point touch)
{
    if (!isToolHeld)
        return;
    drag.follow(touch);

    switch (stepNo) {
    case Step::SpreadCloth:
        if (movingTool->contains(greenCloth->position())) {
            finishWithTool();
            nextStep();
        }
        break;
    case Step::BinDiaper:
    case Step::BinTissue:
        if (drag.held()->contains(dustbin->position()))
            throwAway(drag.held());
        break;
    case Step::Wipe: wipe(); break;
    case Step::LayDiaper:
        if (movingTool->contains(bottomDirt->position()))
            layDiaper();
        break;
    case Step::SqueezeCream:
        if (creamTool->contains(bottomDirt->position()))
            squeezeCream();
        break;
    case Step::RubCream: rubCream(touch); break;
    case Step::Powder:
        if (powderBottle->contains(powder->position()))
            sprinklePowder();
        break;
    default: break;
    }
}

void HowToWearDiaperView::onTouchesEnded(Point touch)
{
    isToolHeld = false;
    if (!drag.isHolding())
        return;

    switch (stepNo) {
    case Step::BinDiaper:
        park(drag.release());
        showOpenDiaper(true);
        pointAt(diaperFront->position());
        return;
    case Step::Wipe: drag.release()->run(chain(moveTo(tissueBox->position(), glideSeconds), place(offStage))); break;
    case Step::SpreadCloth: stopPointing(); break;
    case Step::BinTissue: drag.follow(touch); break;
    default: break;
    }
    drag.glideHome(glideSeconds);
    pointLater(glideSeconds, pickNode());
}

void HowToWearDiaperView::take(ImageNode* tool, Point home, Point target)
{
    isToolHeld = true;
    drag.pickUp(tool, home);
    pointAt(target);
}

void HowToWearDiaperView::finishWithTool()
{
    isToolHeld = false;
    drag.release();
    stopPointing();
}

void HowToWearDiaperView::tapStraps(Point touch, bool close)
{
    const ImageNode* tapped = firstAt(std::array{rightStrap, leftStrap}, touch);
    if (!tapped)
        return;
    const bool isRight = tapped == rightStrap;
    (isRight ? rightStrap : leftStrap)->setVisible(close);
    (isRight ? leftStrapBack : rightStrapBack)->setVisible(!close);
    playEffect("2diaper-open.mp3");
    ArrowHint(isRight ? 2 : 1, {}, false);
    if (rightStrap->isVisible() == close && leftStrap->isVisible() == close)
        nextStep();
}

void HowToWearDiaperView::rollUpDiaper(Point touch)
{
    layCloth(); // a quick hand gets here while the cloth is still sliding into place
    showOpenDiaper(false);
    movingTool->setPicture("Daiper_Bin.png");
    movingTool->setScale(1);
    take(movingTool, offStage, dustbinRest);
    drag.follow(touch);
}

void HowToWearDiaperView::showOpenDiaper(bool shown)
{
    for (ImageNode* piece : {diaperFront, diaperBack, leftStrapBack, rightStrapBack})
        piece->setVisible(shown);
}

void HowToWearDiaperView::throwAway(ImageNode* rubbish)
{
    finishWithTool();
    rubbish->run(chain(moveTo({146, 353}, 0.5f), scaleTo(0, 0.5f)));
    playEffect("1garbage-throw.mp3");
    nextStepAfter(1.5f);
}

void HowToWearDiaperView::wipe()
{
    if (bottomDirt->opacity() == 0) {
        finishWithTool();
        nextStepAfter(0);
    } else if (tissue->overlaps(bottomDirt)) {
        rubAway(bottomDirt, 1);
        rubOn(tissueDirt, 1);
        rubSound->play("tissue-rubs.mp3", rubSoundSeconds);
    }
}

void HowToWearDiaperView::layDiaper()
{
    finishWithTool();
    movingTool->run(moveTo(diaperBack->position(), 0.3f));
    playEffect(toolSound);
    nextStepAfter(0.3f);
}

void HowToWearDiaperView::squeezeCream()
{
    finishWithTool();
    creamTool->run(chain(moveTo(bottomDirt->position() + hover, 0.5f), call([this] {
                             constexpr Point nozzle{80, 33};
                             creamTool->setPicture("Diaper_CreamTool_1.png");
                             cream->setPosition(creamTool->position() + nozzle);
                             cream->run(together(moveTo(bottomDirt->position(), 0.5f), scaleTo(1, 0.5f)));
                             playEffect("5.drop.mp3");
                         })));
    nextStepAfter(1.5f);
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
    const Action shake = chain(moveBy({10, -10}, 0.5f), moveBy({-10, 10}, 0.5f));
    // The bottle is held still while the powder falls, and shaken empty as it leaves.
    powderBottle->run(chain(moveTo(powder->position() + hover, 0.5f),
                            call([this] { powder->run(fadeIn(pourSeconds)); }), sound("Baby powder pour.mp3"),
                            wait(pourSeconds), repeat(2, shake)));
    nextStepAfter(3);
}

void HowToWearDiaperView::chooseDesign(Point touch)
{
    const Point onPanel = choicePanel->fromCanvas(toCanvas(touch));
    for (std::size_t i = 0; i < designCount; ++i) {
        ImageNode* circle = choiceCircles.at(i);
        if (!circle->contains(onPanel) || circle->isBusy())
            continue;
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
