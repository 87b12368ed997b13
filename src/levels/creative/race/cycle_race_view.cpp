#include "levels/creative/race/cycle_race_view.h"

namespace sunny {
namespace {

constexpr int endlessly = -1;
/// How long a rider rolls on after reaching the finish.
constexpr float runOutSeconds = 1;

/// One turn of the pedals takes a second. The two children are half a turn apart.
Action boyPedals(int turns)
{
    return repeat(turns, frames("CRV_BoyChar_{}.png", 1, 2, 0.5f));
}

Action girlPedals(int turns)
{
    return repeat(turns, frames("CRV_Girl_Char_{}.png", 2, 1, 0.5f));
}

} // namespace

CycleRaceView::CycleRaceView() : LevelView("CycleRaceView")
{
    announce("TWD : CycleRace");
    storeRectAds();
    addKit();
    guardedSound = add<ThrottledSound>(0, ThrottledSound::AtWindowEnd::Cut);
    pedalButton = addImage("CRV_Next_Prev.png", {618, 824}, 20);
    buildTrack();
    buildPopup();
    squashPanelOnly();
    listen();
}

void CycleRaceView::buildTrack()
{
    addImage("CRV_Sky.png", canvasCentre); // behind the track, and still while it scrolls
    track = add<RaceTrack>();
    finish = track->addImage("CycleRaceView_Finish.png", {});
    finish->setPosition({track->lapLength() + 2000, finish->height() / 2});

    // The boy rides in the far lane, so he is the smaller; both are small enough that his face shows over her helmet
    // when the two are side by side.
    constexpr float farLaneScale = 0.8f;
    constexpr float nearLaneScale = 0.9f;
    boy.image = track->addImage("CRV_BoyChar_1.png", {181, 485}, 1);
    girl.image = track->addImage("CRV_Girl_Char_1.png", {432, 340}, 5);
    boy.image->setScale(farLaneScale);
    girl.image->setScale(nearLaneScale);
    looseChain = girl.image->addImage("CRV_ChainOutSide.png", {146, 41});
    looseChain->setVisible(false);

    // The chips fall onto the road in front of the girl's lane, where they can be seen.
    constexpr int inFrontOfGirl = 6;
    for (std::size_t i = 0; i < helmetChips.size(); ++i) {
        helmetChips[i] = track->addImage(named("CRV_Helmet_Crack_{}.png", i + 1), {}, inFrontOfGirl);
        helmetChips[i]->setVisible(false);
    }
    stone = track->addImage("CRV_Stone.png", {track->lapLength() - 3000, 128}, 3);
}

void CycleRaceView::onTouchesBegan(Point touch)
{
    if (phase == Phase::Halted)
        touchWhileHalted(touch);
    else if (pedalButton->contains(touch) && !pedalButton->isBusy())
        pedal();
}

void CycleRaceView::update(float /*seconds*/)
{
    if (!boy.hasFinished && boy.image->overlaps(finish))
        stopBoyAtFinish();
    if (!girl.hasFinished && girl.image->overlaps(finish))
        stopGirlAtFinish();
    if (phase == Phase::Pedalling && girl.image->overlaps(stone))
        crash();
}

void CycleRaceView::pedal()
{
    guardedSound->play("BibycleWheel.mp3", 2.9f);
    if (phase == Phase::Pedalling) {
        constexpr float length = 800;
        constexpr float seconds = 3;
        boy.image->run(together(boyPedals(3), moveBy({length, 0}, seconds)));
        girl.image->run(girlPedals(3));
        rideGirl(length, seconds);
        pedalButton->run(wait(seconds));
        return;
    }

    if (phase == Phase::Ready)
        AutomoveFunc();
    constexpr float pushSeconds = 1.5f;
    rideGirl(420, pushSeconds);
    pedalButton->run(wait(pushSeconds));
}

void CycleRaceView::rideGirl(float length, float seconds, int times)
{
    girl.image->run(repeat(times, moveBy({length, 0}, seconds)));
    track->run(repeat(times, moveBy({-length, 0}, seconds)));
}

void CycleRaceView::AutomoveFunc()
{
    phase = Phase::Racing;
    boy.image->run(boyPedals(endlessly));
    boy.image->run(forever(moveBy({1000, 0}, 3)));
    girl.image->run(girlPedals(endlessly));
    rideGirl(300, 3, endlessly);
}

void CycleRaceView::crash()
{
    phase = Phase::Halted;
    guardedSound->reset();
    pedalButton->run(wait(10));
    boy.image->stopActions();
    girl.image->stopActions();
    track->stopActions();

    girl.image->setPicture("CRV_Girl_Char_4.png");
    playEffect("AirPuncture.mp3");
    looseChain->setVisible(true);
    throwStone();

    const auto pointOut = [](BobbingArrow* arrow, Point damage) {
        arrow->pointAt(damage, 0, {0, 20});
        arrow->setVisible(false);
        arrow->run(chain(wait(2), show()));
    };
    pointOut(tyreRepair.arrow, {520, 189});
    pointOut(helmetRepair.arrow, {177, 627});
    pointOut(chainRepair.arrow, {424, 199});
}

void CycleRaceView::throwStone()
{
    constexpr float flightSeconds = 1;
    const Point helmet = boy.image->position() + Point{0, 145};
    stone->run(
        chain(together(moveTo(helmet, flightSeconds), rotateBy(500, flightSeconds)), moveBy({-100, -400}, 0.5f)));

    // Each chip sounds the knock, which makes it twice as loud.
    for (ImageNode* chip : helmetChips) {
        chip->run(chain(wait(flightSeconds), place(helmet), show(),
                        call([this] { boy.image->setPicture("CRV_BoyChar_3.png"); }), sound("StoneImpact.mp3"),
                        moveBy({randomInt(100, 200), -400}, 0.5f)));
    }
}

void CycleRaceView::stopBoyAtFinish()
{
    boy.hasFinished = true;
    run(later(runOutSeconds, [this] { boy.image->stopActions(); }));
}

void CycleRaceView::stopGirlAtFinish()
{
    girl.hasFinished = true;
    pedalButton->setScale(0);
    run(later(runOutSeconds, [this] {
        girl.image->stopActions();
        track->stopActions();
    }));
    particles->ResetParticle(true, canvasCentre, 0.5f);
}

} // namespace sunny
