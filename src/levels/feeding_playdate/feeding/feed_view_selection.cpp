/*
 * Builds the table scene and then either lets the baby cry or plays the meal for a dish waiting in
 * isviewcomplete. A meal is a set of action chains that run at the same time on different nodes,
 * so their waits have to agree with each other. Each meal ends in finishMeal(), which opens touch
 * and starts the recurring idle animations. A tap on the bottle, cup or bowl replaces the scene
 * with that activity, and a later hub is built from scratch and finds the result in the set.
 */
#include "levels/feeding_playdate/feeding/feed_view_selection.h"

#include "levels/feeding_playdate/feeding/feed_view.h"
#include "levels/feeding_playdate/feeding/fruit_mixer.h"
#include "levels/feeding_playdate/feeding/milk_view.h"

#include <array>
#include <utility>

namespace sunny {
namespace {

constexpr Point bottleHome{113, 312};
constexpr Point drinkingPlace{400, 475};
constexpr Point cupHome{662, 292};
constexpr Point spoonHome{443, 341};
constexpr float mouthfulTime = 2.06f;

constexpr std::array idleAnimations{"Left", "Right", "Up", "Idle_EB", "Idle"};

} // namespace

FeedView_Selection::FeedView_Selection() : LevelView("FeedView_Selection")
{
    announce("TWD : FeedView_Selection");
    settingPanel = add<SettingPanel>(50);
    ImageNode* background = addImage("FV_backgrounds_ipad.png", canvasCentre);

    input().disable();
    // std::exchange reads the old flag and sets it in one step, so later hubs skip the greeting.
    // On the first visit touch opens after about 1 + 3.78 = 4.78 s.
    if (!std::exchange(ISFeedvocal, true))
        after(1, &FeedView_Selection::Start_Vocal);

    Create_PlayArea();
    listenWithLateBackKey();
    applyTallLayout(background);
}

void FeedView_Selection::Create_PlayArea()
{
    addImage("FV_stool.png", {399, 346}, 1);
    addImage("FV_table.png", {398, 216}, 3);
    addImage("FV_maintabel .png", {384, 140}, 5);
    addBowl();
    addBottle();
    addCup();
    addBaby();

    if (isviewcomplete.empty()) {
        cry();
        return;
    }
    // Silences what is still sounding from the activity before the meal adds its own sounds.
    stopAllEffects();
    // erase() returns how many entries it removed, so one call both tests for the dish and uses it
    // up. The set outlives this scene; a dish left in it would be served again on the next visit.
    if (isviewcomplete.erase(Dish::Milk) > 0)
        drinkMilk();
    if (isviewcomplete.erase(Dish::Juice) > 0)
        drinkJuice();
    if (isviewcomplete.erase(Dish::Food) > 0)
        eat();
}

void FeedView_Selection::addBowl()
{
    bowl = addImage("FV_bowl_front.png", {359, 251}, 7);
    bowl->addImage("FV_bowl_back.png", bowl->size().centre(), -1);
    bowlFilling = bowl->addImage("FV_bowlitemicon.png", bowl->size().centre(), -1);
    bowlFilling->setOpacity(0);

    spoon = addImage("FV_Spoon_cold 2.png", spoonHome, 10);
    spoon->setVisible(false);
    spoonFilling = spoon->addImage("FV_Spoon_cold 3.png", spoon->size().centre(), 10);
}

void FeedView_Selection::addBottle()
{
    bottle = addImage("FV_iconmilk-bottel.png", bottleHome, 8);
    // Three pictures take turns: one stands on the table, this one flies to the mouth, and
    // bottleAtMouth plays the drinking frames.
    travellingBottle = addImage("FV_iconmilk-bottel 1.png", bottleHome, 8);
    travellingBottle->setVisible(false);
    bottleAtMouth = addImage("milkani1.png", drinkingPlace, 8);
    bottleAtMouth->setVisible(false);
}

void FeedView_Selection::addCup()
{
    // The parts share one layer so that drinkJuice() can move them as a whole. The layer rests at
    // {0, 0}, which lets its children use canvas coordinates.
    cupGroup = add<Layer>(7);
    cup = cupGroup->addImage("FV_cup0.png", cupHome, 9);
    cupGroup->addImage("FV_cap0.png", {662, 381}, 9);
    cupGroup->addImage("FV_cup_h.png", cupHome, 9);
    straw = cupGroup->addImage("FV_iconstraw.png", {670, 365}, 8);
    straw->setScaleY(0.8f);
    straw->setVisible(false);
    juice = cupGroup->add<ProgressGauge>(8, "FV_juiceiconDrink.png", Fill::Upwards);
    juice->setPosition(cupHome);
}

void FeedView_Selection::addBaby()
{
    baby = addSkeleton(this, forChild("Boy_Eating_view", "Girl_Eating_view"), {404, -35}, 2);
    for (const char* slot : {"Night_Dress/Leg_2", "Night_Dress/leg_1", "Night_Dress/shirt"})
        baby->setSlotAlpha(slot, 0);
}

void FeedView_Selection::Start_Vocal()
{
    // A fixed delay, not tied to the end of the sound, so it has to be kept in step with the
    // recording's length.
    after(3.78f, &FeedView_Selection::Touch_Enable);
    playEffect(named("FV_Sound{}.mp3", Selected_Character));
}

void FeedView_Selection::cry()
{
    baby->setAnimation(0, "Cry", true);
    // The loop runs on this node, and stopActions() in open() ends it.
    run(forever(soundFor(forChild("Boy_Cry (2 time repeat).mp3", "Baby_cry (2 Time Repeat).mp3"), 4.09f)));
}

void FeedView_Selection::drinkMilk()
{
    baby->addAnimation(actingTrack, "Happy", false);
    bottle->setVisible(false);
    travellingBottle->setVisible(true);
    travellingBottle->run(chain(moveTo({399, 415}, 0.5f), hide(), call(this, &FeedView_Selection::MilkAction)));
}

void FeedView_Selection::MilkAction()
{
    // Drops the Happy animation queued by drinkMilk(), so that drinking need not wait for it.
    baby->clearTracks();
    bottleAtMouth->setVisible(true);
    bottleAtMouth->run(chain(together(drinking(), frames("milkani{}.png", 1, 4, 0.3f)), hide()));
    // Runs beside the frames above and lifts the bottle by 10 for a moment, from 0.4 s to 1.5 s.
    bottleAtMouth->run(chain(wait(0.4f), moveTo({400, 485}, 0.2f), wait(0.7f), moveTo(drinkingPlace, 0.2f)));
    bottle->run(chain(wait(2), show(), smile(), call(this, &FeedView_Selection::finishMeal)));
}

void FeedView_Selection::drinkJuice()
{
    // Offsets of the whole group, not canvas points: the cup at {662, 292} comes to {415, 312}
    // under the mouth.
    constexpr Point underMouth{-247, 20};
    constexpr Point atMouth{-247, 25};
    straw->setVisible(true);
    straw->run(chain(wait(3), hide()));
    cupGroup->run(chain(moveTo(underMouth, 0.5f), wait(0.2f), moveTo(atMouth, 0.5f), wait(0.9f),
                        moveTo(underMouth, 0.5f), wait(2), moveTo({0, 0}, 0.5f)));
    // The gauge has to be full first, or fillTo(0) would have nothing to drain. It empties from
    // 0.5 s to 3.5 s.
    juice->setPercentage(100);
    juice->run(
        chain(wait(0.5f), together(drinking(), fillTo(0, 3)), smile(), call(this, &FeedView_Selection::finishMeal)));
}

void FeedView_Selection::eat()
{
    bowlFilling->setOpacity(255);
    bowlFilling->run(chain(fadeTo(150, 0.5f), wait(2.8f), fadeOut(0.5f)));
    // Timed against the spoon's chain below: the filling vanishes by 1 s, in the first mouthful,
    // and is back at 3.1 s when the spoon is home again. It fades from 4.1 s, as the second
    // mouthful reaches the mouth. A change to mouthfulTime shifts the spoon but not these waits.
    spoonFilling->run(chain(wait(0.8f), fadeOut(0.2f), wait(2), fadeIn(0.1f), wait(1), fadeOut(0.5f)));

    const Action mouthful = together(soundFor(forChild("Boy_Eat.mp3", "Baby_Eat.mp3"), mouthfulTime),
                                     queueAnimation(baby, "Eat"), moveTo({469, 505}, 0.5f));
    spoon->setVisible(true);
    spoon->run(chain(mouthful, wait(0.5f), moveTo(spoonHome, 0.5f), wait(0.5f), mouthful, wait(1.5f), smile(),
                     moveTo({15000, 505}, 0.5f), call(this, &FeedView_Selection::finishMeal)));
}

Action FeedView_Selection::drinking() const
{
    return together(queueAnimation(baby, "Drink"), soundFor(forChild("Boy_Drink.mp3", "Baby_Drink.mp3"), mouthfulTime));
}

Action FeedView_Selection::smile() const
{
    // Ends by queueing the resting animation, so a meal that finishes with a smile needs no
    // further step to calm the baby.
    return chain(together(soundFor(forChild("Boy_Smile.mp3", "Baby_Smile.mp3"), 1.41f), queueAnimation(baby, "Smile")),
                 queueAnimation(baby, "Idle_EB", true));
}

void FeedView_Selection::finishMeal()
{
    Touch_Enable();
    PlayAnimation();
}

void FeedView_Selection::PlayAnimation()
{
    every(3, &FeedView_Selection::RandomAnimation);
}

void FeedView_Selection::RandomAnimation()
{
    actOut(baby, randomOf(idleAnimations));
}

void FeedView_Selection::onTouchesBegan(Point touch)
{
    // The first match wins where the pictures overlap.
    if (bottle->contains(touch))
        open(createScene<MilkView>);
    else if (cup->contains(touch))
        open(createScene<FruitMixer>);
    else if (bowl->contains(touch))
        open(createScene<FeedView>);
}

void FeedView_Selection::open(const SceneMaker& activity)
{
    // Has to come before the tap sound, which it would otherwise cut off.
    stopAllEffects();
    stopActions();
    playEffect("Tap button.mp3");
    scenes().replace(activity);
}

void FeedView_Selection::onKeyReleased()
{
    isSubView = false;
    LevelView::onKeyReleased();
}

} // namespace sunny
