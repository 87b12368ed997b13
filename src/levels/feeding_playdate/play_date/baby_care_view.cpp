/*
 * Runs a screen on which a thing put in its place may start to move or sound. The base class
 * reports the placing through `onPlaced`, which animates the thing at once and, after `turnGap`,
 * lets `endTurn` light the lamp and either move on or offer the next screen. The turn number
 * serves both as the `Thing` value and as the index into `inPlace`, so the pictures must keep the
 * order of that enum.
 */
#include "levels/feeding_playdate/play_date/baby_care_view.h"

#include "levels/feeding_playdate/play_date/baby_room_clean_view.h"

namespace sunny {
namespace {

constexpr Point squeezed{0.9f, 1};

Action sucking()
{
    return repeat(5, chain(scaleTo(squeezed, 0.5f), scaleTo(1, 0.5f)));
}

Action hop(float tilt)
{
    return together(rotateTo(tilt, 0.5f), jumpBy({}, 10, 1, 0.5f));
}

/// The loop lasts until a finger is lifted.
void loopAlone(std::string_view effect)
{
    // Without this the mobile's tune would go on under the teddy's or the drum's loop.
    stopAllEffects();
    loopEffect(effect);
}

} // namespace

Baby_Care_View::Baby_Care_View() : SetOutView("Baby_Care_View", "TWD : BabyCare", "Baby_Care_View_Bg.png")
{
    constexpr Places places{{{445, 492}, {461, 289}, {630, 287}, {460, 465}, {223, 557}, {259, 260}, {679, 931}}};
    addNextButton(createScene<Baby_Room_Clean_View>);
    addWavingChild({466, 418}, "Baby_Care_View_Kid{}_eye.png", {472, 410})->setScale({0.841f, 0.882f});
    addImage("Baby_Care_View_Board.png", {680, 938});
    addPanel();
    addPlaces("Baby_Care_View_table_{}.png", places);
    light = addImage("Baby_Care_View_Light.png", {532, 952});
    // Out of sight until the first `endTurn`, and lit from then on.
    light->setOpacity(0);
    addItems("Baby_Care_View_panel_{}.png");
    lowerMobile();
    begin();
}

void Baby_Care_View::lowerMobile()
{
    constexpr Point hook{421, 829};
    constexpr std::string_view turning = "Baby_Care_View_Toy_anim_{}.png";
    loopAlone("toysound.mp3");
    // Starts 2000 above its hook, and begins to turn once it hangs there.
    addImage(named(turning, 1), hook + Point{0, 2000})
        ->run(chain(moveTo(hook, 1), forever(frames(turning, 1, 31, 0.1f))));
}

void Baby_Care_View::onPlaced()
{
    comeAlive(inPlace[turn()]);
    after(turnGap, &Baby_Care_View::endTurn);
}

void Baby_Care_View::comeAlive(ImageNode* thing)
{
    switch (static_cast<Thing>(turn())) {
    case Thing::Dummy: thing->run(sucking()); break;
    case Thing::Teddy:
        loopAlone("teddybear_sound.mp3");
        inPlace.front()->setOpacity(0); // the dummy makes way for the bottle
        thing->run(forever(scaleTo(squeezed, 0.5f), elasticOut(scaleTo(1, 0.5f), 0.5f), wait(0.5f)));
        break;
    // Five squeezes of one second each, then the bottle vanishes at once.
    case Thing::Bottle: thing->run(chain(sucking(), fadeOut(0))); break;
    case Thing::RockingHorse: thing->run(rocking(5)); break;
    case Thing::Drum:
        loopAlone("drum1.mp3");
        thing->run(forever(hop(-5), hop(5)));
        break;
    case Thing::Book:
    case Thing::Drawing: break;
    }
}

void Baby_Care_View::endTurn()
{
    light->setOpacity(255);
    if (isLastTurn())
        offerNextScreen();
    else
        rewardAndMoveOn();
}

} // namespace sunny
