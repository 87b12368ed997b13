// What the scissors, the iron, the pins, the needle and the cotton do to the teddy.
#include "levels/toys/workshop/teddy_decoration.h"
#include "levels/toys/workshop/toy_making_view.h"

#include <algorithm>
#include <span>

namespace sunny {
namespace {

struct Seam {
    float percentage; ///< of the whole stitching, once this seam is sewn
    float seconds;
    std::span<const Point> needlePath;
};

constexpr Point rightOfHead[] = {{597, 957}, {689, 937}, {716, 860}, {675, 791}, {691, 721}};
constexpr Point rightSide[] = {{767, 699}, {733, 671}, {705, 613}, {748, 596}, {758, 512}};
constexpr Point betweenLegs[] = {{635, 523}, {569, 517}, {493, 484}};
constexpr Point leftSide[] = {{437, 543}, {493, 676}, {489, 809}, {477, 882}, {513, 939}, {585, 951}};

// seamCount indexes this table as well as pins and cornerSpots, so their orders must agree.
constexpr std::array<Seam, 4> seams{
    {{20, 2.5f, rightOfHead}, {40, 2, rightSide}, {60, 1.5f, betweenLegs}, {100, 2.5f, leftSide}}};

} // namespace

void Toy_Making_View::cutOut()
{
    putToWork();
    const auto cutTo = [](Point corner) { return chain(soleSound("scissors.mp3"), moveTo(corner, 1)); };
    constexpr Point start{631, 418};

    // The blades snip in an action of their own, because a chain never gets past a forever. The
    // path beside it takes 6.4 seconds, and its turns are absolute angles that carry on from the
    // -230 set when the scissors were taken.
    scissors->run(chain(wait(0.5f), forever(frames("Toy_Making_tool1_{}.png", 2, 1, 0.3f))));
    scissors->run(chain(moveTo(start, 0.5f), cutTo({632, 944}), rotateTo(-300, 0.3f), cutTo({104, 949}),
                        rotateTo(-380, 0.3f), cutTo({117, 407}), rotateTo(-470, 0.3f), cutTo(start),
                        backIn(moveTo(parkingSpot, 1)), call(this, &Toy_Making_View::cutDone)));
}

void Toy_Making_View::cutDone()
{
    particles->burstAt(scissors->position());
    cloth->setPicture("Toy_Making_Teddy_Shape.png");
    toolincoming(Step::Iron);
}

// A move counts only while the tip is near the cloth's centre, and 128 of them finish the job. The
// count outlasts a put-down, so ironing resumes where it stopped.
void Toy_Making_View::ironAt(Point tip)
{
    tipMarker->setPosition(tip);
    if (!tipMarker->overlaps(clothMarker))
        return;
    --ironingMovesLeft;
    // Multiplied before it is divided: 64 moves left give 255 * 64 / 128 = 127, while 64 / 128
    // alone would be 0 in whole numbers.
    creases->setOpacity(255 * ironingMovesLeft / ironingMoves);
    if (ironingMovesLeft > 0) {
        steam->play("iron_steam.mp3", 7.84f);
        return;
    }
    putToWork();
    iron->run(chain(backIn(moveTo(parkingSpot, 1)), call([this] { toolincoming(Step::Pin); })));
}

void Toy_Making_View::takePin(Point touch)
{
    for (std::size_t i = 0; i < pins.size(); ++i) {
        ImageNode* pin = pins[i].boxed;
        // Passes over pins already in their corners, which are hidden, and those with an action
        // still running, so a pin cannot be taken in mid-flight.
        if (!pin->isVisible() || pin->isBusy() || !pin->contains(touch))
            continue;
        heldPin = &pins[i];
        pickUp(pin, boxSpots[i]);
        pin->setDrawOrder(heldToolZ);
        heldPin->inCorner->setOpacity(150);
        pointAt(cornerSpots[i], atTarget);
        return;
    }
}

void Toy_Making_View::placePin()
{
    putToWork();
    // Must be set before pinPlaced() has pointAtBoxedPin() look for a pin that is not placed.
    heldPin->placed = true;
    heldPin->boxed->run(chain(moveTo(heldPin->inCorner->position(), 0.3f), hide()));
    // Waits out the 0.3 seconds of the boxed pin's flight, then turns solid in its place.
    heldPin->inCorner->run(chain(wait(0.3f), fadeIn(0), call(this, &Toy_Making_View::pinPlaced)));
}

void Toy_Making_View::returnPin()
{
    playEffect("put.mp3");
    heldPin->inCorner->setOpacity(0);
    heldPin->boxed->setDrawOrder(1);
    drag.glideHome();
    pointAtBoxedPin();
}

void Toy_Making_View::pinPlaced()
{
    if (++pinCount < pins.size()) {
        pointAtBoxedPin();
        return;
    }
    particles->burstAt(pinBox->position());
    pinBox->run(backIn(moveTo(parkingSpot, 0.5f)));
    toolincoming(Step::Sew);
}

// With pins 0 and 2 placed it points at boxSpots[1]; with all four placed it leaves the hand
// alone.
void Toy_Making_View::pointAtBoxedPin()
{
    const auto waiting = std::ranges::find(pins, false, &Pin::placed);
    if (waiting != pins.end())
        pointAt(boxSpots[static_cast<std::size_t>(waiting - pins.begin())], atTool);
}

void Toy_Making_View::sewSeam()
{
    putToWork();
    const Seam& seam = seams[seamCount];
    stitchGauge->run(fillTo(seam.percentage, seam.seconds));
    needle->run(chain(moveAlong(seam.needlePath), call(this, &Toy_Making_View::seamSewn)));
}

// Counts first, then chooses: the first two seams leave 3 and 2 and bring the needle again, the
// third leaves 1 and opens the stuffing, the fourth leaves 0 and ends the sewing.
void Toy_Making_View::seamSewn()
{
    const std::size_t seamsLeft = seams.size() - ++seamCount;
    if (seamsLeft == 0)
        sewingDone();
    else if (seamsLeft == 1)
        stuffingStart();
    else
        toolincoming(Step::Sew);
}

void Toy_Making_View::stuffingStart()
{
    // Set here and not by toolincoming(), which would bring in the needle for this step.
    step = Step::Stuff;
    needle->setPosition(parkingSpot);
    for (std::size_t i = 0; i < cottons.size(); ++i)
        cottons[i]->run(backOut(moveTo(cottonSpots[i], 0.5f)));
    hint->pressHint(0.5f, cottonSpots.front());
}

void Toy_Making_View::stuffWithTuftAt(Point touch)
{
    ImageNode* tuft = firstAt(cottons, touch);
    if (!tuft)
        return;
    playEffect("tap.mp3");
    hint->HideHandHint();
    tuft->stopActions(); // one that is still flying in would otherwise end beside the teddy
    tuft->run(backIn(moveTo(clothCentre, 0.5f)));
    // Forgotten at the tap, so it cannot be tapped twice, and the last tuft brings the needle
    // while still flying.
    std::erase(cottons, tuft);
    if (cottons.empty())
        toolincoming(Step::Sew);
}

void Toy_Making_View::sewingDone()
{
    step = Step::Decorate;
    // Reads the needle's place before it is parked.
    particles->burstAt(needle->position());
    needle->setPosition(parkingSpot);
    nextButton->run(forever(scaleTo(1.1f, 0.3f), scaleTo(1, 0.3f)));
    decorationLayer->setVisible(true);
}

} // namespace sunny
