/*
 * Shows the two children, takes the player's pick and leads on to the level map or back to
 * MainScreen. The constructor places the pictures and candidates, then sets the timers. A touch
 * leads to goHome or pick; both set isLeaving, so further touches are ignored while the farewell
 * plays out before the scene changes. The choice itself is handed on in Selected_Character.
 */
#include "shell/character_selection.h"

#include "bridge/demo_class.h"
#include "kit/children.h"
#include "kit/particle_setup.h"
#include "kit/string_table.h"
#include "platform/scene/label.h"
#include "shell/level_screen.h"
#include "shell/main_screen.h"

namespace sunny {
namespace {

constexpr float tallShift = 2 * I5_Height;

} // namespace

CharacterSelection::CharacterSelection() : Screen("CharacterSelection")
{
    announce("TWD : CharacterSelection");

    ImageNode* background = addImage("CS_bg.png", canvasCentre);
    homeButton = addImage("Setting_7.png", {-434, 962 + tallShift});
    // Slides in from beyond the left edge: -434 + 500 ends at x 66. onTouchesBegan reads the sign
    // of this x to tell how far the entry has come.
    homeButton->run(chain(wait(0.5f), backOut(moveBy({500, 0}, 1))));
    addHeading();
    addCandidate(boy, {585, -140 - tallShift}, "CS_char2.png", {578, 404 - tallShift});
    addCandidate(girl, {215, -140 - tallShift}, "CS_char1.png", {198, 395 - tallShift});
    PrintAllAnimation(boy.skeleton);
    PrintAllSlots(girl.skeleton);
    squashForTallWindow(background);

    every(2, &CharacterSelection::Random_animation);
    after(1.5f, &CharacterSelection::Start_Vocal);
    after(1, &CharacterSelection::EnabledKeyBack);
    listenForTouches();
}

void CharacterSelection::addHeading()
{
    // The title screen resets the language and the look-up restores it, so the two tests can differ.
    const int fontSize = LanguageID == englishId ? 40 : 35;
    auto* heading = add<Label>(0, VynMultiLanguageString("Choose Character"), "comicbd_1.ttf", fontSize);
    heading->setPosition({462, (LanguageID == englishId ? 858 : 840) + tallShift});
    heading->setTint(black);
    heading->setBox({275, 200});
    heading->setRotation(-20);
}

void CharacterSelection::addCandidate(Candidate& candidate, Point position, std::string_view hitPicture,
                                      Point hitPosition)
{
    candidate.skeleton = addChild(this, candidate.child, position);
    candidate.skeleton->setScale(1.1f);
    candidate.skeleton->setAnimation(actingTrack, "Idle", false);
    candidate.skeleton->addImage("ph4_v1_sahdow.png", {-10, 180}, -1);
    Hide_Slots(candidate.skeleton, candidate.child, Outfit::Everyday);

    // This picture stays hidden and only marks where a touch counts as a touch on the child; pick
    // also places its particle burst there.
    candidate.hitArea = addImage(hitPicture, hitPosition);
    candidate.hitArea->setVisible(false);
}

void CharacterSelection::Start_Vocal()
{
    demoClass::VYNPromotion_ShowMoreButton();
}

void CharacterSelection::Random_animation()
{
    for (SkeletonAnimator* child : {boy.skeleton, girl.skeleton})
        child->addAnimation(actingTrack, randomIdleAnimation(), false);
}

void CharacterSelection::onTouchesBegan(Point touch)
{
    if (isLeaving)
        return;
    // True once the home button has crossed x 0 near the end of its slide. Until then the children
    // cannot be picked, though the home button itself already answers.
    const bool isSettled = homeButton->x() > 0;
    if (homeButton->contains(touch))
        goHome();
    else if (isSettled && girl.hitArea->contains(touch))
        pick(girl);
    else if (isSettled && boy.hitArea->contains(touch))
        pick(boy);
}

void CharacterSelection::onKeyReleased()
{
    // Start_Vocal is due at 1.5 s and the back key may come sooner, so the timers are stopped
    // before the scene is replaced.
    stopTimers();
    input().disable();
    Replace_Level();
}

void CharacterSelection::goHome()
{
    isLeaving = true;
    demoClass::VYNPromotion_HideMoreButton();
    TapSound();
    // The scene change is the last link of the chain, so the press is seen before the screen goes.
    homeButton->run(chain(pressBounce(0.9f, 0.1f), call(this, &CharacterSelection::Replace_Level)));
}

void CharacterSelection::pick(const Candidate& candidate)
{
    isLeaving = true;
    Selected_Character = candidate.child;
    // Otherwise the next round, at most 2 s away, could put an idle movement on the child that is
    // smiling.
    cancel(&CharacterSelection::Random_animation);
    demoClass::VYNPromotion_HideMoreButton();

    TapSound();
    actOut(candidate.skeleton, "Smile");
    playEffect(candidate.voice);
    add<ParticleSetup>(10000)->burstAt(candidate.hitArea->position());
    // The second's delay lets the smile, the voice and the particles be noticed before the map
    // opens.
    after(1, &CharacterSelection::Replace_View);
}

void CharacterSelection::Replace_View()
{
    goToLevelMap();
}

// In spite of its name this opens MainScreen; the way to the levels is Replace_View.
void CharacterSelection::Replace_Level()
{
    scenes().replace(createScene<MainScreen>, roundFade());
}

} // namespace sunny
