// How each step begins: what comes and goes, and where the arrows point.
#include "levels/bedtime_health/diaper/how_to_wear_diaper_view.h"

namespace sunny {
namespace {

// Relative, so the end depends on where the node stands: a tool goes from 1149 to its rest at 649,
// while the cream tool, left at 287 by squeezeCream, goes to -213 and out of sight.
Action slideLeft()
{
    return moveBy({-500, 0}, 0.5f);
}

Action slideRight()
{
    return moveBy({500, 0}, 0.5f);
}

} // namespace

const HowToWearDiaperView::StepPlay& HowToWearDiaperView::playOf(Step step)
{
    // The rows must keep the order of Step, whose first value is 1: Wipe is 5 and finds row 4,
    // offerTissues. A missing row would still compile, but as an empty play whose null `begin`
    // LevelFunction would call.
    static constexpr std::array<StepPlay, static_cast<std::size_t>(Step::ChooseDesign)> steps{{
        {.begin = &V::cry},
        {.begin = &V::askToUnstrap, .touch = &V::openStrap},
        {.begin = &V::offerCloth,
         .pickNode = &V::movingTool,
         .touch = &V::takeCloth,
         .target = &V::greenCloth,
         .reached = &V::spreadCloth,
         .letGo = &V::putClothBack},
        {.begin = &V::askForOldDiaper,
         .pickNode = &V::diaperFront,
         .touch = &V::rollUpDiaper,
         .target = &V::dustbin,
         .reached = &V::binHeld,
         .letGo = &V::unrollDiaper},
        {.begin = &V::offerTissues,
         .pickNode = &V::tissueBox,
         .touch = &V::takeTissue,
         .rub = &V::wipe,
         .letGo = &V::putTissueBack},
        {.begin = &V::askForTissue,
         .pickNode = &V::tissue,
         .touch = &V::pickUpTissue,
         .target = &V::dustbin,
         .reached = &V::binHeld,
         .letGo = &V::dropTissue},
        {.begin = &V::offerNewDiaper,
         .pickNode = &V::movingTool,
         .touch = &V::takeNewDiaper,
         .target = &V::bottomDirt,
         .reached = &V::layDiaper,
         .letGo = &V::sendHome},
        {.begin = &V::offerCream,
         .pickNode = &V::creamTool,
         .touch = &V::takeToBottom,
         .target = &V::bottomDirt,
         .reached = &V::squeezeCream,
         .letGo = &V::sendHome},
        {.begin = &V::askToRubIn, .pickNode = &V::diaperFront, .touch = &V::startRubbing, .rub = &V::rubCream},
        {.begin = &V::offerPowder,
         .pickNode = &V::powderBottle,
         .touch = &V::takeToBottom,
         .target = &V::powder,
         .reached = &V::sprinklePowder,
         .letGo = &V::sendHome},
        {.begin = &V::askToFold, .pickNode = &V::diaperFront, .touch = &V::foldFront},
        {.begin = &V::pointAtStraps, .touch = &V::closeStrap},
        {.begin = &V::offerDesigns, .touch = &V::chooseDesign},
    }};
    return steps.at(static_cast<std::size_t>(step) - 1);
}

void HowToWearDiaperView::LevelFunction()
{
    (this->*playOf(stepNo).begin)();
}

void HowToWearDiaperView::nextStep()
{
    stepNo = static_cast<Step>(static_cast<int>(stepNo) + 1);
    LevelFunction();
}

void HowToWearDiaperView::nextStepAfter(float seconds)
{
    // While this timer runs onTouchesBegan ignores touches, so the delay gives the last tool's
    // animation time to play.
    after(seconds, &HowToWearDiaperView::nextStep);
}

void HowToWearDiaperView::cry()
{
    mouth->run(chain(wait(0.5f), repeat(2, frames({mouthPicture(1), mouthPicture(3), mouthPicture(2)}, 1))));
    // The crying step takes no touch and ends by itself after 5 + 2 seconds. The mouth's two
    // rounds are over by then, so the picture set here stays.
    wetSpot->run(chain(wait(5), fadeIn(2), call([this] {
                           mouth->setPicture(mouthPicture(3));
                           mouth->setY(mouth->y() + 5);
                           nextStep();
                       })));
}

void HowToWearDiaperView::askToUnstrap()
{
    eyeBlink->setVisible(false);
    eyeBlink->run(forever(wait(5), show(), wait(0.5f), hide()));
    pointAtStraps();
}

void HowToWearDiaperView::offerLinen(std::string_view picture, float scale)
{
    // Picture, scale and place are all set anew because movingTool is shared: binHeld leaves it
    // shrunk to nothing at the dustbin, and the new diaper would otherwise come in unseen.
    movingTool->setPicture(picture);
    movingTool->setScale(scale);
    movingTool->setPosition(linenWings);
    movingTool->run(moveTo(linenRest, 1));
    pointLater(1, movingTool);
}

void HowToWearDiaperView::askForOldDiaper()
{
    // The cloth goes the rest of the way by itself, and layCloth then swaps it for greenCloth,
    // which frees movingTool for the rolled-up diaper.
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
    // The spot is a child of diaperFront, which is hidden now. foldFront shows that node again as
    // the new diaper, and it must come back without the spot.
    wetSpot->setVisible(false);
    dustbin->run(slideRight());
    tissue->run(moveTo(toolRest, 0.5f));
    tissueBox->run(moveTo(toolWings, 0.5f));
    pointLater(0.5f, tissue);
}

void HowToWearDiaperView::offerNewDiaper()
{
    dustbin->run(slideLeft());
    offerLinen("Daiper_Back.png", 1);
}

void HowToWearDiaperView::offerCream()
{
    park(movingTool);
    for (ImageNode* piece : {diaperBack, leftStrapBack, rightStrapBack})
        piece->setVisible(true);
    creamTool->run(chain(wait(0.5f), slideLeft()));
    pointLater(1, creamTool);
}

void HowToWearDiaperView::askToRubIn()
{
    creamTool->run(slideLeft());
    pointLater(0.5f, cream);
}

void HowToWearDiaperView::offerPowder()
{
    powderBottle->run(slideLeft());
    pointLater(0.5f, powderBottle);
}

void HowToWearDiaperView::askToFold()
{
    powderBottle->run(slideLeft());
    pointAt(diaperFront->position());
}

void HowToWearDiaperView::offerDesigns()
{
    particles->ResetParticle(true, background->position(), 1);
    // chooseDesign never calls nextStep, so the level stays in this step.
    choicePanel->run(chain(wait(2), moveBy({150, 0}, 0.5f)));
}

void HowToWearDiaperView::ArrowHint(int index, Point position, bool show)
{
    // Index 1 is the first arrow of the array. Half the arrow's height is added so that its lower
    // end, not its middle, meets the position.
    BobbingArrow* arrow = arrows.at(static_cast<std::size_t>(index - 1));
    if (show)
        arrow->pointAt(position + Point{0, arrow->height() / 2});
    else
        arrow->putAway();
}

void HowToWearDiaperView::pointAt(Point position)
{
    // A hint still waiting would later pull the arrow away to an older target.
    cancel(&HowToWearDiaperView::showWaitingHint);
    ArrowHint(1, position, true);
}

void HowToWearDiaperView::pointLater(float seconds, const Node* target)
{
    // Keeps the node and not its position, which is read when the time is up: a tool that is still
    // sliding in now is pointed at where it has arrived.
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
    // tapStraps puts away arrow 1 for the left strap and arrow 2 for the right, so this pairing
    // has to match.
    ArrowHint(1, leftStrap->position(), true);
    ArrowHint(2, rightStrap->position(), true);
}

} // namespace sunny
