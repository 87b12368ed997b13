/*
 * Runs the cooking stage of FeedView, from lighting the stove through water and cheese to the
 * hand-over to startMashing(). Each pour waits for the accelerometer, which is switched on by a
 * delayed call and off again as soon as the pour begins. Both pours start the same countdown, and
 * when it runs out, step tells time_count() which of them has just been cooked.
 */
#include "levels/feeding_playdate/feeding/feed_view.h"

namespace sunny {
namespace {

constexpr int cookingSeconds = 25;
constexpr float boilingTime = 7.53f;
constexpr Point cheeseBowlLip{455, 593};

std::string clockFace(int seconds)
{
    // Pads to two digits, so 5 gives 00:05. The minutes are fixed, which holds as long as
    // cookingSeconds stays below 60.
    return named("00:{:02}", seconds);
}

} // namespace

void FeedView::addStove()
{
    stoveLayer = add<Layer>();
    stoveLayer->addImage("SV_stove-body.png", {377, 212}, 5);
    knob = stoveLayer->addImage("SV_ON_button.png", {487, 202}, 5);
    knob->setRotation(-145);
    flame = stoveLayer->addImage("SV_start_stove.png", {382, 277}, 5);
    flame->setScale(0);

    // Back, contents and front are layered at 7, 7 and 8, so that water and cheese appear inside
    // the pot. Both start unseen, one by scale and one by opacity.
    stoveLayer->addImage("SV_bowl_back.png", {388, 413}, 7);
    potCheese = stoveLayer->addImage("SV_butter.png", {404, 432}, 7);
    potCheese->setScale(0);
    potWater = stoveLayer->addImage("fs_water_1.png", {391, 421}, 7);
    potWater->setOpacity(0);
    stoveLayer->addImage("SV_bowl_front.png", {387, 409}, 8);

    countdown = stoveLayer->add<Label>(20, clockFace(cookingSeconds), systemFont("calibrib"), 38);
    countdown->setPosition({300, 193});
    countdown->setTint({255, 0, 0});
    countdown->setScale(0);
}

void FeedView::Create_PlayArea()
{
    // Needs stoveLayer, so addStove() has to run first.
    jug = stoveLayer->add<WaterJug>(10);
    stream = stoveLayer->addImage("FV_wateranimation1.png", {390, 540}, 11);
    stream->setVisible(false);
    pourArrow = stoveLayer->add<TiltArrow>(25, Point{617, 619});

    cheeseBowl = stoveLayer->addImage("SV_bowl_front_full.png", {1500, 654}, 6);
    cheeseBowl->setScale(0.75f);
    cheeseBowl->addImage("SV_bowl_back_full.png", {222, 190}, -1);
    bowlCheese = cheeseBowl->addImage("SV_butter_bowl.png", {233, 242}, -1);
    fallingCheese = stoveLayer->addImage("SV_butter_fall.png", cheeseBowlLip, 7);
    fallingCheese->setScale(0.75f);
    fallingCheese->setVisible(false);

    food_cook();
}

void FeedView::lightStove()
{
    step = Step::PourWater;
    playEffect("switch on off.mp3");
    hintLayer->HideHint();
    hintLayer->setScale(1); // the later hands stand where they are asked to, and keep their place after a release
    knob->run(chain(wait(0.2f), rotateTo(1, 0.2f)));
    flame->run(chain(wait(0.2f), scaleTo(1, 0.3f)));

    say(0.4f, "add some water in to bowl.mp3", 2.03f);
    jug->arrive(1);
    pourArrow->appear(2);
    after(2, &FeedView::enable_accelometer);
}

void FeedView::pourWater(float tilt)
{
    // Switched off before anything else, so that further tilting cannot start a second pour and a
    // second countdown.
    setAccelerometerEnabled(false);
    pourArrow->dismiss();
    run(soundFor("Boiling water.mp3", boilingTime));

    jug->holdAt({540, 683}, tilt, 2);
    JugAnimation();
    potWater->run(chain(wait(0.5f), fadeIn(2)));
    // Runs beside the fade above, which is over at 2.5 s; the ripple frames start at 3 s.
    potWater->run(chain(wait(3), forever(frames("fs_water_{}.png", 1, 2, 0.2f))));
    reward(2.5f);

    countdown->run(chain(wait(1), scaleTo(1, 0.3f)));
    startCountdown();
}

void FeedView::JugAnimation()
{
    jug->pour(stream, stoveLayer, {.secondsPerJugFrame = 0.15f, .ripples = 5, .secondsPerRipple = 0.1f});
}

void FeedView::bringCheese()
{
    step = Step::PourCheese;
    cheeseBowl->run(chain(wait(2), moveTo({611, 654}, 0.45f)));
    pourArrow->setY(pourArrow->y() + 50);
    pourArrow->appear(2.5f);
    say(2.5f, "add some cheese.mp3", 1.5f);
    after(3.5f, &FeedView::set_butter_acce);
}

void FeedView::pourCheese(float tilt)
{
    setAccelerometerEnabled(false);
    pourArrow->dismiss();
    run(loopFor("Put In Bowl.mp3", 1.2f));
    run(chain(wait(3), soundFor("Boiling water.mp3", boilingTime)));

    // The bowl tips by the tilt that set off the pour: 0.5 gives 50 degrees, and the sign decides
    // the direction.
    cheeseBowl->run(rotateBy(100 * tilt, 0.01f));
    cheeseBowl->run(chain(wait(4), moveTo({2000, cheeseBowl->y()}, 0.5f)));
    bowlCheese->run(chain(wait(1), scaleTo({1, 0}, 2.5f)));
    fallingCheese->run(chain(show(), repeat(3, chain(place(cheeseBowlLip), moveTo({375, 414}, 1))), hide()));
    // Grows from 1 s to 3.5 s, just as bowlCheese shrinks, so the cheese seems to pass from bowl
    // to pot.
    potCheese->run(chain(wait(1), scaleTo(1, 2.5f)));
    reward(4);

    startCountdown();
}

void FeedView::startCountdown()
{
    secondsLeft = cookingSeconds;
    every(1, &FeedView::time_count);
}

void FeedView::time_count()
{
    // Decrements before showing: the first tick reads 00:24 and the twenty-fifth 00:00.
    countdown->setText(clockFace(--secondsLeft));
    stopEffect(soundId);
    soundId = playEffect("Stove Timer.mp3");
    if (secondsLeft > 0)
        return;

    // Without this the clock would run on below zero. It precedes the next step, which may lead to
    // a new countdown.
    cancel(&FeedView::time_count);
    // bringCheese() moves step on to PourCheese, so the second countdown takes the other branch.
    if (step == Step::PourWater)
        bringCheese();
    else
        startMashing();
    reward(0.3f);
}

} // namespace sunny
