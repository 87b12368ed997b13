/*
 * Leads through making a bottle of milk: two scoops of powder, water poured by tilting the device,
 * then a tap that shakes the bottle and closes it. step holds the stage and scoopState what a
 * finger can do with the scoop; touch handlers check them, and timed chains move them on. The
 * screen works as a scene of its own, which serves Dish::Milk to the hub, or as a layer for an
 * Owner, whose callback is told when the milk is ready.
 */
#include "levels/feeding_playdate/feeding/milk_view.h"

namespace sunny {
namespace {

constexpr Point bottlePlace{355, 438};
constexpr Point scoopHome{749, 679};
constexpr int scoopRestingOrder = 10;

} // namespace

MilkView::MilkView() : FeedingActivity("MilkView")
{
    setStage();
    listenWithLateBackKey();
    applyTallLayout(background);
}

MilkView::MilkView(Owner owner) : FeedingActivity("MilkView"), onMilkReady(std::move(owner.onMilkReady))
{
    setStage();
    // settingPanel is created within setStage(), so this has to follow it.
    settingPanel->closeSubLayer(std::move(owner.onHomeTapped), std::move(owner.onClosedByHome));
    listenForTouches();
    background->setScaleY(1.3f);
}

void MilkView::setStage()
{
    announce("TWD : MilkView");
    addHomeButton();
    hintLayer = add<HintAnimation>(100);
    particles = add<ParticleSetup>(100);
    background = addImage("FV_backgrounds_ipad.png", canvasCentre);
    playEffect("take some powder.mp3");
    Create_PlayArea();
}

void MilkView::Create_PlayArea()
{
    bottleBack = addImage("FV_milkbottel_down.png", bottlePlace, 1);
    bottleFront = addImage("FV_milkbottel_up.png", bottlePlace, 2);
    bottleNeck = addImage("FV_milkcap.png", bottlePlace, 2);
    // Lies above the powder and the water stream, both at order 6, so that they seem to fall into
    // the bottle. It takes no part in the shaking, which is why shakeBottle() hides it.
    neckOverlay = addImage("FV_dummybottel_up.png", bottlePlace, 7);
    teat = addImage("FV_milkup.png", {635, 246}, 10);

    milk = addImage("FV_milk.png", {355, 143}, 1);
    milk->setAnchor({0.5, 0});
    milk->setOpacity(0);
    water = add<ProgressGauge>(1, "FV_milkwoter.png", Fill::Upwards);
    water->setPosition({355, 321});
    powderInBottle = addImage("FV_milkpawdoer.png", {350, 221}, 1);
    powderInBottle->setOpacity(0);

    powderBox = addImage("FV_milkBox  changes.png", {94, 729}, 5);
    powderBox->setRotation(63);
    scoop = addImage("FV_milkpowderS1.png", scoopHome, scoopRestingOrder);
    scoop->setAnchor({0.95, 0.45});
    powderInScoop = scoop->addImage("FV_nmilk-powder.png", scoop->size().centre(), 5);
    powderInScoop->setOpacity(0);
    // Serves as the area the scoop has to touch to be filled; see onTouchesMoved().
    fillTarget = addImage("Setting_1_1.png", {254, 816}, -5);
    fillTarget->setScale(0.5f);

    jug = add<WaterJug>(5);
    stream = addImage("FV_wateranimation1.png", {379, 503}, 6);
    stream->setVisible(false);
    addShakeArrows();
    tiltArrow = add<TiltArrow>(6, Point{617, 619});

    pointAtPowderBox();
}

void MilkView::addShakeArrows()
{
    for (const Point place : {Point{189, 301}, {212, 302}, {512, 316}, {538, 320}}) {
        ImageNode* arrow = addImage("Common_ArrowIndication.png", place, 10);
        arrow->setScale(0.5f);
        // The size is read before the arrow is added, so the second and fourth arrows are flipped.
        arrow->setFlippedY(shakeArrows.size() % 2 == 1);
        arrow->setVisible(false);
        arrow->run(forever(jumpTo(place, 10, 1, 1)));
        shakeArrows.push_back(arrow);
    }
}

void MilkView::pointAtPowderBox()
{
    hintLayer->ShowArrowHint({329, 830}, 90, 0, Bob::Left);
}

void MilkView::onTouchesBegan(Point touch)
{
    if (scoopState == Scoop::Resting && scoop->contains(touch))
        pickUpScoop();
    else if (step == Step::TapBottle && bottleBack->contains(touch))
        shakeBottle();
}

void MilkView::onTouchesMoved(Point touch)
{
    if (scoopState != Scoop::Held && scoopState != Scoop::HeldFull)
        return;
    scoop->setPosition(touch);
    settingPanel->setVisible(false);

    // Releasing a full scoop turns HeldFull into Held while the powder stays in it. The opacity
    // test lets such a scoop still be poured; during the short fade-in, HeldFull covers the case.
    const bool hasPowder = scoopState == Scoop::HeldFull || powderInScoop->opacity() == 255;
    if (scoopState == Scoop::Held && scoop->overlaps(fillTarget))
        fillScoop();
    else if (hasPowder && scoop->overlaps(hintLayer->arrow()))
        pourPowder();
}

void MilkView::onTouchesEnded(Point /*touch*/)
{
    if (scoopState == Scoop::Held || scoopState == Scoop::HeldFull) {
        scoopState = scoopState == Scoop::HeldFull ? Scoop::Held : Scoop::Resting;
        scoop->setPosition(scoopHome);
    }
    settingPanel->setVisible(true);
}

void MilkView::pickUpScoop()
{
    scoopState = Scoop::Held;
    playEffect("Tap button.mp3");
    scoop->run(pressBounce(0.9f, 0.2f));
    // Above the hint layer at 100, so the scoop is not covered by the arrow while it is dragged.
    scoop->setDrawOrder(101);
}

void MilkView::fillScoop()
{
    scoopState = Scoop::HeldFull;
    playEffect("scoop.mp3");
    powderInScoop->run(fadeIn(0.2f));
    hintLayer->HideArrowHint();
    // The arrow is more than a hint: pouring starts when the full scoop overlaps it, so moving it
    // moves the target.
    hintLayer->ShowTapHintArrow({350, 630}, 0, 0);
}

void MilkView::pourPowder()
{
    // Neither resting nor held, so the touch handlers leave the scoop alone while the chain below
    // moves it.
    scoopState = Scoop::Poured;
    input().disable();
    hintLayer->HideArrowHint();
    run(soundFor("Baby powder pour.mp3", 1));
    addEmitter(this, "milkPowder.plist", {349, 538}, 6);

    scoop->setDrawOrder(5);
    scoop->setPosition({374, 869});
    scoop->setRotation(270);
    // The scoop stays tipped for 2 s, as long as its powder takes to fade, and needs another
    // second to get home. Touch comes back only then.
    scoop->run(chain(wait(2), reorder(scoopRestingOrder), together(moveTo({749, 579}, 0.5f), rotateTo(0, 0.5f)),
                     moveTo(scoopHome, 0.5f), call(this, &MilkView::Touch_Enable), call(this, &MilkView::Reset_Value)));
    powderInScoop->run(fadeOut(2));
    powderInBottle->run(fadeIn(1.5f));
    particles->ResetParticle(false, powderInBottle->position(), 1);
}

void MilkView::Reset_Value()
{
    settingPanel->setVisible(true);
    // Runs after each scoop. The first time it sets the stage for the second and frees the scoop;
    // the second time it goes on to the water, and scoopState stays Poured, so the scoop cannot be
    // picked up again.
    if (step == Step::SecondScoop) {
        bringJug();
        return;
    }
    step = Step::SecondScoop;
    scoopState = Scoop::Resting;
    pointAtPowderBox();
}

void MilkView::bringJug()
{
    step = Step::PourWater;
    powderBox->run(moveTo({-3000, 729}, 0.5f));
    scoop->run(moveTo({3000, 679}, 0.5f));
    jug->arrive(0.5f);
    tiltArrow->appear(1);
    setAccelerometerEnabled(true);
    playEffect("add some water.mp3");
}

void MilkView::onAcceleration(float x)
{
    if (jug->lean(x))
        pourWater(x);
}

void MilkView::pourWater(float tilt)
{
    constexpr float pouringTime = 1.6f;
    // The stage changes at once, but a tap on the bottle has to wait until the jug's callback
    // enables touch.
    step = Step::TapBottle;
    setAccelerometerEnabled(false);
    input().disable();
    tiltArrow->dismiss();

    jug->holdAt({540, 663}, tilt, pouringTime, [this] { Touch_Enable(); });
    JugAnimation();
    water->run(fillTo(100, 2));

    particles->ResetParticle(false, canvasCentre, pouringTime);
    for (ImageNode* arrow : shakeArrows)
        arrow->run(chain(wait(pouringTime), show()));
    say(1.7f, "shake it well.mp3", 1.49f);
}

void MilkView::JugAnimation()
{
    jug->pour(stream, this, {.secondsPerJugFrame = 0.22f, .ripples = 3, .secondsPerRipple = 0.22f});
}

void MilkView::shakeBottle()
{
    step = Step::Shake;
    playEffect("Tap button.mp3");
    neckOverlay->setVisible(false);
    for (ImageNode* arrow : shakeArrows)
        arrow->setVisible(false);

    // Each round nets 2 to the right and nothing in height, so three rounds take 3 s and shift a
    // part by 6.
    const Action shake = repeat(3, chain(moveBy({1, 30}, 0.5f), moveBy({1, -30}, 0.5f)));
    // Bottle parts and contents get the same movement, which keeps them together.
    for (ImageNode* part : {bottleBack, bottleFront, bottleNeck})
        part->run(shake);
    water->run(together(shake, fadeOut(3.5f)));
    powderInBottle->run(together(shake, fadeOut(3.5f)));
    // Fades in over the same 3.5 s in which water and powder fade out, so they seem to turn into
    // milk.
    milk->run(together(shake, fadeIn(3.5f)));
    run(repeat(4, soundFor("bottle shake.mp3", 1)));

    say(2.9f, "close the liid.mp3", 1.22f);
    teat->run(chain(wait(3), together(moveTo({356, 618}, 0.5f), soundFor("Lid close.mp3", 0.3f))));
    particles->ResetParticle(false, canvasCentre, 3.2f);
    // The voice line ends at 2.9 + 1.22 = 4.12 s and the teat is in place by 3.5 s, so the thanks
    // cut into neither.
    after(4.42f, &MilkView::Endvocal);
}

void MilkView::Endvocal()
{
    playEffect("thank you for your help.mp3");
    after(1.8f, &MilkView::Remove_FromParent);
}

void MilkView::Remove_FromParent()
{
    // An empty callback means that the screen runs as its own scene.
    if (!onMilkReady) {
        serve(Dish::Milk);
        return;
    }
    isSubView = false;
    // The callback is a member, so it has to run before removal, which may destroy this object.
    // Nothing should use members after that.
    onMilkReady();
    removeFromParent();
}

} // namespace sunny
