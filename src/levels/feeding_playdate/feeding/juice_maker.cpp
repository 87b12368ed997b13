/*
 * Builds the juicer and waits for one tap on its switch. blend() then starts the sounds, the
 * pictures and the filling glass side by side, and a timer serves the juice to the hub when the
 * closing line is over. The parts are matched only by their durations, so changing one means
 * checking the others.
 */
#include "levels/feeding_playdate/feeding/juice_maker.h"

namespace sunny {

JuiceMaker::JuiceMaker() : FeedingActivity("JuiceMaker")
{
    constexpr Point jarPlace{370, 594};
    constexpr Point glassPlace{374, 242};

    announce("TWD : JuiceMaker");
    hintLayer = add<HintAnimation>(100);
    particles = add<ParticleSetup>(100);
    input().disable();

    ImageNode* background = addImage("FV_backgrounds_ipad.png", canvasCentre);
    addImage("FV_juiceblender-machine.png", {374, 337}, 2);
    addImage("FV_juiceblender_cup.png", jarPlace, 4);
    addImage("FV_juiceblender_cup_Down.png", jarPlace, 3);
    addImage("FV_juiceblender_cup_cover.png", jarPlace, 5);
    powerSwitch = addImage("FV_ON OFFbutton.png", {372, 395}, 5);
    addImage("FV_strip0.png", {372, 338}, 5);
    stream = addImage("FV_juicepourani1.png", {369, 279}, 4);
    stream->setOpacity(0);
    strawberries = addImage("FV_bowlstrawberry.png", {370, 578}, 3);
    glass = addImage("FV_juiceglass.png", glassPlace, 6);
    addImage("FV_juicebackpart.png", glassPlace, 5);
    juice = add<ProgressGauge>(5, "FV_juiceDrink.png", Fill::Upwards);
    juice->setPosition(glassPlace);

    hintLayer->ShowTapHintArrow(powerSwitch->position() + Point{0, 100}, 0, 0);
    after(1, &JuiceMaker::Start_Vocal);
    listenWithLateBackKey();
    applyTallLayout(background);
}

void JuiceMaker::Start_Vocal()
{
    // Counted from the start of the voice, which itself waits 1 s, so the switch responds after
    // about 3.16 s.
    after(2.16f, &JuiceMaker::Touch_Enable);
    playEffect("lets make some fruit  juice.mp3");
}

void JuiceMaker::onTouchesBegan(Point touch)
{
    // Without the flag a second tap would start the chains again and schedule a second serve().
    if (!isRunning && powerSwitch->contains(touch))
        blend();
}

void JuiceMaker::blend()
{
    isRunning = true;
    hintLayer->HideArrowHint();
    playEffect("switch on off.mp3");

    powerSwitch->run(pressBounce(0.9f, 0.2f));
    strawberries->run(
        together(soundFor("Juicer Mixer Sound.mp3", 4.22f), frames("FV_bowlstrawberry{}.png", 1, 7, 0.3f)));
    const Action ripples = repeat(3, frames("FV_juicepourani{}.png", 1, 2, 0.2f));
    // The stream shows for 0.3 + 2.7 = 3 s, the length of the pouring sound plus the fade, and is
    // gone when the closing line begins.
    stream->run(chain(fadeIn(0.3f), together(soundFor("juice pour in glass.mp3", 2.7f), ripples), fadeOut(0)));
    juice->run(fillTo(100, 4));

    particles->ResetParticle(false, glass->position(), 3);
    say(3, "juice is ready.mp3", 1.6f);
    // The line starts at 3 s and lasts 1.6 s, hence 4.6.
    after(4.6f, &JuiceMaker::Remove_FromParent);
}

} // namespace sunny
