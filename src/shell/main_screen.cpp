/*
 * Puts up the title screen, plays its entry and leads on to CharacterSelection. The constructor
 * lays out title, play button, children, table and menu, each with its own entry animation, and
 * then sets timers that bring in the music, the menu and the children's movements. Touches are
 * ignored while the screen is locked; otherwise they go to the play button, the title or the boy.
 * The menu calls back into share, which paints the screen into a picture file and opens the share
 * sheet.
 */
#include "shell/main_screen.h"

#include "bridge/demo_class.h"
#include "bridge/google_analytics.h"
#include "kit/children.h"
#include "kit/particle_setup.h"
#include "platform/log.h"
#include "platform/particles/particle_emitter.h"
#include "platform/platform.h"
#include "platform/render/offscreen_canvas.h"
#include "shell/character_selection.h"
#include "shell/title_menu.h"

namespace sunny {
namespace {

// clang-format off
constexpr Point letterPositions[]{
    {317, 928}, {367, 923}, {398, 927}, {434, 930}, {482, 931},
    {118, 820}, {205, 843}, {287, 844}, {365, 849}, {453, 847}, {504, 851}, {546, 845}, {592, 849}, {640, 838}, {697, 833}};
// clang-format on
constexpr Point tableItemPositions[]{{526, 183}, {106, 192}, {200, 185}, {393, 193},
                                     {618, 202}, {417, 247}, {371, 232}};

// The piece starts at scale 0 and stays unseen until the caller runs an animation that grows it.
ImageNode* addTitlePiece(Layer* letters, int number, Point position)
{
    ImageNode* piece = letters->addImage(named("main_{}.png", number), position, 2);
    piece->setAnchor({0.5, 0.2});
    piece->setScale(0);
    return piece;
}

// Runs growth, turn and wobble side by side, each with a wait that rises with the letter's number,
// so the title fills in letter by letter. Letter 15 waits 0.75, 0.9 and 1.05 s.
void spinIn(Node* letter, float turn)
{
    letter->setRotation(-180);
    letter->run(chain(wait(0.05f * turn), scaleTo(1, 0.2f)));
    letter->run(chain(wait(0.06f * turn), rotateTo(0, 0.3f)));
    letter->run(chain(wait(0.07f * turn), rotateTo(-10, 0.1f), rotateTo(10, 0.1f), rotateTo(-5, 0.1f),
                      rotateTo(5, 0.1f), rotateTo(0, 0.1f)));
}

void giggle(SkeletonAnimator* child, std::string_view voice)
{
    playEffect(voice);
    // Clearing the tracks first means that the Tap added next has nothing in front of it.
    child->clearTracks();
    child->addAnimation(actingTrack, "Tap", false);
    child->addAnimation(actingTrack, "Idle", true);
}

// The short movement goes on track 0 and the looping Idle on the given track, which is 0 for the
// boy and actingTrack for the girl.
void fidget(SkeletonAnimator* child, int idleTrack)
{
    child->setAnimation(0, randomOf(std::array{"Left", "Idle_EB", "Happy", "Happy_EB"}), false);
    child->addAnimation(idleTrack, "Idle", true);
}

} // namespace

MainScreen::MainScreen() : Screen("MainScreen")
{
    GoogleAnalytics::sendScreen("TWD : MainScreen");
    demoClass::VYNPromotion_HideMoreButton();
    // English holds until the language is refreshed, as LevelScreen does before it builds its
    // boards.
    LanguageID = englishId;
    input().disable();

    particles = add<ParticleSetup>(100);
    background = addImage("MS_bg.png", canvasCentre);
    addTitle();
    addPlayButton();
    girl = addArrivingChild("girl", {1500, 9}, {632, 9});
    boy = addArrivingChild("boy", {-1500, 6}, {140, 6});
    addTable();
    menu = add<TitleMenu>(50, [this] { share(); });
    squashForTallWindow(background);

    lock();
    after(1, &MainScreen::Start_Vocal);
    after(1, &MainScreen::EnabledKeyBack);
    after(1.5f, &MainScreen::ShowPopup);
    after(1.5f, &MainScreen::Tap);
    after(1.5f, &MainScreen::Tap1);
    fidgetAfter(5.5f);
    listenForTouches();
}

void MainScreen::addTitle()
{
    letters = add<Layer>();
    // The anchor at the top middle makes the pulse swell and shrink about the title's upper edge.
    letters->setAnchor({0.5, 1});
    letters->addImage("main_title_bg.png", {395, 1500}, 1)->run(moveTo({395, 849}, 0.2f));
    // Its box is its hit area, so it is cut to the cloud and stands where the cloud's centre is.
    titlePlate = letters->addImage("title-bg.png", {420, 1541}, 1);
    titlePlate->run(moveTo({420, 929}, 0.2f));

    int number = 0;
    for (const Point position : letterPositions) {
        ++number;
        spinIn(addTitlePiece(letters, number, position), static_cast<float>(number));
    }
    // The wait equals that of letter 15, 0.05 * 15 = 0.75 s, so this last piece starts to grow
    // together with the last letter.
    addTitlePiece(letters, 16, {406, 795})
        ->run(chain(wait(0.75f), scaleTo(1.1f, 0.2f), scaleTo(1, 0.15f), scaleTo(0.9f, 0.15f), scaleTo(1, 0.2f)));
    pulseTitle();
}

void MainScreen::addPlayButton()
{
    playButton = addImage("MS_btnplay.png", {423, 1500}, 2);
    playButton->setScaleX(0);
    // The entry is over at 3 s: 1 s of waiting, then 2 s of growth with the 1.5 s drop inside it.
    playButton->run(chain(wait(1), together(scaleTo(1, 2), backInOut(moveTo({423, 636}, 1.5f)))));
    // The 4 s wait keeps the first bounce clear of the entry, which also changes the button's
    // scale and position.
    playButton->run(forever(wait(4), pressBounce(0.95f, 0.1f), moveBy({-20, 0}, 0.1f), moveBy({20, 0}, 0.1f)));
}

SkeletonAnimator* MainScreen::addArrivingChild(std::string_view files, Point from, Point to)
{
    SkeletonAnimator* child = addSkeleton(this, files, from, 2);
    child->setAnimation(0, "Idle_EB", true);
    child->addImage("ph4_v1_sahdow.png", {-10, 0}, -1)->setScale(2);
    child->run(backInOut(moveTo(to, 1.5f)));
    return child;
}

void MainScreen::addTable()
{
    auto* table = add<Layer>(2);
    table->addImage("MS_table.png", {386, 119}, 2);
    int number = 0;
    for (const Point position : tableItemPositions) {
        ++number;
        // The first item gets a higher order than the table and the other items, so it is drawn in
        // front of them.
        table->addImage(named("MS_tblitem{}.png", number), position, number == 1 ? 3 : 2);
    }
    table->setY(-2500);
    table->run(easeOut(moveTo({0, 0}, 1.5f), 0.5f));

    // The steam belongs to the screen and not to the table's layer, so it does not take part in
    // the table's slide.
    addEmitter(this, "p5_steam.plist", {402, 242}, 4)->setScale({0.5, 0.3});
}

void MainScreen::Start_Vocal()
{
    // Start_Vocal itself runs at 1 s, so touches come on about 3.43 s after the screen is built,
    // when the play button has landed.
    after(2.43f, &MainScreen::Touch_Enable);
}

void MainScreen::ShowPopup()
{
    menu->appear();
    demoClass::VYNPromotion_ShowHomeScreenPopup(true);
    demoClass::VYNPromotion_ShowMoreButton();
    audio().playMusic("MAIN  SCREEN.mp3");
    if (music)
        audio().setMusicVolume(1);
}

void MainScreen::Tap()
{
    giggle(boy, "Boy_Happy.mp3");
}

void MainScreen::Tap1()
{
    giggle(girl, "Baby_Eat.mp3");
}

void MainScreen::RandomanimationBoy()
{
    fidget(boy, 0);
}

void MainScreen::RandomanimationGirl()
{
    fidget(girl, actingTrack);
}

void MainScreen::fidgetAfter(float seconds)
{
    // The periods differ by half a second so that the children drift out of step; after four
    // rounds they are 2 s further apart.
    every(5, &MainScreen::RandomanimationBoy, seconds);
    every(5.5f, &MainScreen::RandomanimationGirl, seconds);
}

void MainScreen::pulseTitle()
{
    letters->run(forever(wait(3), scaleTo(1.05f, 0.3f), scaleTo(0.9f, 0.2f), scaleTo(1, 0.3f)));
}

void MainScreen::onTouchesBegan(Point touch)
{
    // The lock holds back the play button as well as the title and the children.
    if (isLocked())
        return;
    if (playButton->contains(touch)) {
        play();
    } else if (titlePlate->contains(touch)) {
        lock();
        pulseTitle();
    } else if (boy->contains(touch)) {
        // A touch on the boy sets off both children, and the lock keeps quick repeats from
        // restarting their voices.
        lock();
        Tap();
        Tap1();
        fidgetAfter(3);
    }
}

void MainScreen::onKeyReleased()
{
    if (!isLocked())
        demoClass::getInstance();
}

void MainScreen::play()
{
    // Input goes off first, so a second touch cannot set another timer during the 0.4 s in which
    // the button bounces.
    input().disable();
    demoClass::VYNPromotion_HideMoreButton();
    playButton->run(pressBounce(0.9f, 0.2f));
    particles->ResetParticle(false, playButton->position(), 0);
    after(0.4f, &MainScreen::ReplaceScene);
}

void MainScreen::ReplaceScene()
{
    scenes().replace(createScene<CharacterSelection>, roundFade(1.5f));
}

void MainScreen::share()
{
    lock();
    pictures().clear();

    // The screen is drawn without its scene, so the banner's squash is not in the picture; it has the shape that the
    // player sees, so faces are not flattened.
    OffscreenCanvas photo(surfaceShape);
    // The menu and the play button are hidden for the picture only. Painting happens right here,
    // before the next frame, so the player does not see them vanish; a return added before they
    // are restored would leave them hidden.
    menu->setOpacity(0);
    playButton->setVisible(false);
    photo.paint(*this);
    menu->setOpacity(255);
    playButton->setVisible(true);

    const std::string path = named("{}/{}", platform().writableFolder, demoClass::sharedPictureName);
    // The share sheet opens only once the picture has been written; a failed save is logged and
    // nothing is offered.
    if (photo.savePng(path))
        demoClass::Open_Share_Sheet();
    else
        logError("cannot save the picture " + path);
}

} // namespace sunny
