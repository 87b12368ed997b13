// How each step begins: what comes and goes, and where the arrows point.
#include "levels/bedtime_health/diaper/how_to_wear_diaper_view.h"

namespace sunny {
namespace {

Action slideLeft()
{
    return moveBy({-500, 0}, 0.5f);
}

Action slideRight()
{
    return moveBy({500, 0}, 0.5f);
}

} // namespace

void HowToWearDiaperView::LevelFunction()
{
    switch (stepNo) {
    case Step::Cry: cry(); break;
    case Step::OpenStraps:
        startBlinking();
        pointAtStraps();
        break;
    case Step::SpreadCloth: offerLinen("Daiper_GreenCloth.png", 0.5f); break;
    case Step::BinDiaper: askForOldDiaper(); break;
    case Step::Wipe: offerTissues(); break;
    case Step::BinTissue: askForTissue(); break;
    case Step::LayDiaper:
        dustbin->run(slideLeft());
        offerLinen("Daiper_Back.png", 1);
        break;
    case Step::SqueezeCream: offerCream(); break;
    case Step::RubCream:
        creamTool->run(slideLeft());
        pointLater(0.5f, cream);
        break;
    case Step::Powder:
        powderBottle->run(slideLeft());
        pointLater(0.5f, powderBottle);
        break;
    case Step::FoldFront:
        powderBottle->run(slideLeft());
        pointAt(diaperFront->position());
        break;
    case Step::CloseStraps: pointAtStraps(); break;
    case Step::ChooseDesign:
        particles->ResetParticle(true, background->position(), 1);
        choicePanel->run(chain(wait(2), moveBy({150, 0}, 0.5f)));
        break;
    }
}

void HowToWearDiaperView::nextStep()
{
    stepNo = static_cast<Step>(static_cast<int>(stepNo) + 1);
    LevelFunction();
}

void HowToWearDiaperView::nextStepAfter(float seconds)
{
    after(seconds, &HowToWearDiaperView::nextStep);
}

void HowToWearDiaperView::cry()
{
    mouth->run(chain(wait(0.5f), repeat(2, frames({mouthPicture(1), mouthPicture(3), mouthPicture(2)}, 1))));
    wetSpot->run(chain(wait(5), fadeIn(2), call([this] {
                           mouth->setPicture(mouthPicture(3));
                           mouth->setY(mouth->y() + 5);
                           nextStep();
                       })));
}

void HowToWearDiaperView::startBlinking()
{
    eyeBlink->setVisible(false);
    eyeBlink->run(forever(wait(5), show(), wait(0.5f), hide()));
}

void HowToWearDiaperView::offerLinen(std::string_view picture, float scale)
{
    movingTool->setPicture(picture);
    movingTool->setScale(scale);
    movingTool->setPosition(linenWings);
    movingTool->run(moveTo(linenRest, 1));
    pointLater(1, movingTool);
}

void HowToWearDiaperView::askForOldDiaper()
{
    movingTool->run(chain(moveTo(greenCloth->position(), 0.5f), call(this, &HowToWearDiaperView::layCloth)));
    dustbin->run(chain(wait(1), slideRight()));
    pointLater(1, diaperFront);
}

void HowToWearDiaperView::layCloth()
{
    greenCloth->setVisible(true);
    park(movingTool);
}

void HowToWearDiaperView::offerTissues()
{
    dustbin->run(slideLeft());
    tissueBox->run(chain(wait(1), slideLeft()));
    pointLater(1.5f, tissueBox);
}

void HowToWearDiaperView::askForTissue()
{
    wetSpot->setVisible(false);
    dustbin->run(slideRight());
    tissue->run(moveTo(toolRest, 0.5f));
    tissueBox->run(moveTo(toolWings, 0.5f));
    pointLater(0.5f, tissue);
}

void HowToWearDiaperView::offerCream()
{
    park(movingTool);
    for (ImageNode* piece : {diaperBack, leftStrapBack, rightStrapBack})
        piece->setVisible(true);
    creamTool->run(chain(wait(0.5f), slideLeft()));
    pointLater(1, creamTool);
}

void HowToWearDiaperView::ArrowHint(int index, Point position, bool show)
{
    BobbingArrow* arrow = arrows.at(static_cast<std::size_t>(index - 1));
    if (show)
        arrow->pointAt(position + Point{0, arrow->height() / 2});
    else
        arrow->putAway();
}

void HowToWearDiaperView::pointAt(Point position)
{
    cancel(&HowToWearDiaperView::showWaitingHint);
    ArrowHint(1, position, true);
}

void HowToWearDiaperView::pointLater(float seconds, const Node* target)
{
    waitingHint = target;
    after(seconds, &HowToWearDiaperView::showWaitingHint);
}

void HowToWearDiaperView::stopPointing()
{
    cancel(&HowToWearDiaperView::showWaitingHint);
    ArrowHint(1, {}, false);
}

void HowToWearDiaperView::showWaitingHint()
{
    ArrowHint(1, waitingHint->position(), true);
}

void HowToWearDiaperView::pointAtStraps()
{
    ArrowHint(1, leftStrap->position(), true);
    ArrowHint(2, rightStrap->position(), true);
}

} // namespace sunny
