/*
 * Runs the bath: it builds the scene, then turns touches into page turns, showering or the use of
 * a shelf tool. A touch that begins chooses what happens, moves go to the handler of
 * `currentTool`, and the end of the touch puts the tool back and restores the idle state. Page
 * turns and start-up block new touches for a while. `Phase_Complete` gives the final reward once
 * every shelf tool is done.
 */
#include "levels/bath_grooming/bath/bath_screen.h"

#include <algorithm>

namespace sunny {
namespace {

// Icons are laid out across two pages. The last two, at x 1025 and 1375, lie beyond the first page
// and come to 225 and 575 when the shelf moves left by 800.
constexpr float pageWidth = 800;
constexpr float pageButtonScale = 0.5f;
constexpr Point iconPlaces[]{{157, 106}, {360, 160}, {572, 101}, {1025, 142}, {1375, 180}};
constexpr Point rubSpotPlaces[]{{393, 610}, {260, 500}, {391, 481}, {527, 465}, {394, 389}};

Action ripple(std::string_view pattern)
{
    return forever(frames(pattern, 1, 20, 0.08f));
}

// Full opacity doubles as the enabled state: dimming a page button also switches it off.
bool isPressed(const Node* button, Point touch)
{
    return button->opacity() == 255 && button->contains(touch);
}

} // namespace

BathScreen::BathScreen(const BathVariant& variant) : LevelView(variant.className), variant(variant)
{
    announce(named("TWD : {}", variant.className));
    settingPanel = add<SettingPanel>(50);
    particles = add<ParticleSetup>(50);

    addTub();
    addTools();
    addShower();
    addPageButtons();
    addMarkers();
    applyTallLayout(background);

    listenWithLateBackKey();
    // Touches are held back twice: input is off for 2 seconds, and `onTouchesBegan` also refuses
    // them while the background runs its otherwise empty wait of `startUpSeconds`.
    input().disable();
    after(1, &BathScreen::Start_Vocal);
    after(2, &BathScreen::Touch_Enable);
    background->run(wait(startUpSeconds));
}

void BathScreen::addTub()
{
    background = addImage("Bath_backgrounds_ipad.png", canvasCentre);
    addImage("Bath_woter.png", {384, 306})->run(ripple("Bath_wateranimation{}.png"));
    child = add<BathingChild>(0, variant);
    addEmitter(this, "Z_bubbles0.plist", {384, 200});

    ImageNode* upperWater = addImage("Bath_waterup.png", {372, 250});
    upperWater->setOpacity(150);
    upperWater->run(ripple("Bath_Upperwateranimation{}.png"));
    addImage("Bath_shalf.png", {384, 84});
}

void BathScreen::addTools()
{
    // Picture numbers start at 1 and follow the order of `shelfTools`, as does `iconPlaces`, which
    // needs a place for every tool.
    for (std::size_t i = 0; i < shelfTools.size(); ++i) {
        shelfTools[i].inHand = addImage(named("Bath_Use_Item{}.png", i + 1), offStage, 10);
        shelfTools[i].icon = addImage(named("Bath_Panel_Item{}.png", i + 1), iconPlaces[i]);
    }
    shelf(Tool::Shampoo).inHand->setRotation(-90);
    shelf(Tool::Towel).icon->setOpacity(dimmed);

    const auto fit = [](ShelfTool& tool, const std::string& definition, Point position, int drawOrder) {
        // The emitter is a child of the picture in the hand, so it follows the tool without
        // further code. It is stopped at once, as nothing should spray before the tool is in use.
        tool.emitter = addEmitter(tool.inHand, definition, position, drawOrder);
        tool.emitter->stop();
    };
    fit(shelf(Tool::Soap), "bubblesSoap.plist", {60, 50}, 0);
    fit(shelf(Tool::Powder), "powder.plist", {30, 80}, -1);
    fit(shelf(Tool::Spray), "spray.plist", {4, 226}, -1);
    shelf(Tool::Spray).emitter->setScaleX(-1);
}

void BathScreen::addPageButtons()
{
    nextPage = addImage("Bath_next.png", {727, 110});
    nextPage->setScale(pageButtonScale);
    previousPage = addImage("Bath_pre.png", {40, 110});
    previousPage->setScale(pageButtonScale);
    previousPage->setOpacity(dimmed);
}

// Markers are invisible nodes that give positions and areas a place in the scene; their scale sets
// the size of the area.
void BathScreen::addMarkers()
{
    contactMarker = addMarker("fire.png", offStage, {variant.markerScale, variant.markerScale});
    splashBox = addMarker("Shower_Dummy.png", offStage, {0.4, 2});
    for (const Point place : rubSpotPlaces)
        rubSpots.push_back({addMarker("fire.png", place, {3, 3})});
}

Node* BathScreen::addMarker(std::string_view picture, Point position, Point scale)
{
    Node* marker = addImage(picture, position);
    marker->setScale(scale);
    marker->setVisible(false);
    return marker;
}

void BathScreen::Start_Vocal()
{
    playEffect("its bathing time.mp3");
}

void BathScreen::onTouchesBegan(Point touch)
{
    // Checked only when a touch begins, so a touch already under way can still move and end while
    // the page is locked.
    if (pageLock || background->isBusy())
        return;
    if (isPressed(nextPage, touch)) {
        // The shower and the drops belong to the first page and are hidden when the shelf turns.
        // The hidden shower head also fails the visibility test below, so it can't be picked up
        // there.
        child->drops.setVisible(false);
        showerHead->setVisible(false);
        turnPage(nextPage, previousPage, -pageWidth);
    } else if (isPressed(previousPage, touch)) {
        showerHead->setVisible(true);
        shelf(Tool::Towel).icon->setOpacity(dimmed);
        turnPage(previousPage, nextPage, pageWidth);
    } else if (showerHead->isVisible() && showerHead->contains(touch)) {
        takeShower();
    } else {
        pickFromShelf(touch);
    }
}

void BathScreen::onTouchesMoved(Point touch)
{
    switch (currentTool) {
    case Tool::None: break;
    case Tool::Soap: rubSoap(touch); break;
    case Tool::Shampoo: rubShampoo(touch); break;
    case Tool::Towel: rubTowel(touch); break;
    case Tool::Powder: rubPowder(touch); break;
    case Tool::Spray: rubSpray(touch); break;
    case Tool::Shower: rinse(touch); break;
    }
}

void BathScreen::onTouchesEnded(Point /*touch*/)
{
    // The shower has its own way back, while shelf tools first end the child's acting and its
    // sound loop and then return to their icons.
    if (currentTool == Tool::Shower) {
        hangUpShower();
    } else if (currentTool != Tool::None) {
        Tool_Idel();
        returnToShelf();
    }
    // The towel is lit only while drops are showing on the child, so there is something to dry.
    shelf(Tool::Towel).icon->setOpacity(child->drops.shown() > 0 ? 255 : dimmed);
    settingPanel->setVisible(true);
    stopEffect(runningLoop);
}

void BathScreen::turnPage(Node* pressed, Node* other, float distance)
{
    TapSound();
    // The bounce takes 0.1 seconds each way and the wait 0.2, so this button dims at 0.4, just as
    // the other lights up and the icons arrive. The lock of 0.5 seconds outlasts them all, which
    // keeps a second tap from shifting icons that are still moving.
    pressed->run(chain(pressBounce(0.4f, 0.1f, pageButtonScale), wait(0.2f), fadeTo(dimmed, 0)));
    other->run(chain(wait(0.4f), fadeTo(255, 0)));
    lockFor(0.5f);
    for (const ShelfTool& tool : shelfTools)
        tool.icon->run(moveBy({distance, 0}, 0.4f));
}

void BathScreen::lockFor(float seconds)
{
    pageLock = true;
    after(seconds, &BathScreen::Tap_management);
}

// The loop's id is kept in `toolLoop` for `Tool_Idel` to stop when the touch ends. The spray
// starts no loop and merely holds the child still.
void BathScreen::Tool_Animation()
{
    if (currentTool == Tool::Spray) {
        child->stopFidgeting();
    } else if (currentTool == Tool::Powder) {
        child->keepActing("Happy");
        toolLoop = loopEffect(variant.happyVoice);
    } else {
        child->keepActing("Aply_Soap");
        toolLoop = loopEffect("Girl_Apply_Soap.mp3");
    }
}

void BathScreen::Tool_Idel()
{
    stopEffect(toolLoop);
    child->actOnce("Idle_EB");
}

void BathScreen::Phase_Complete()
{
    // `bathIsOver` lets the reward through once, however often this is called after the last tool
    // is done.
    if (bathIsOver || !std::ranges::all_of(shelfTools, &ShelfTool::done))
        return;
    bathIsOver = true;
    playEffect(randomOf(std::array{"thank you so much.mp3", "thank you for help.mp3"}));
    // The confetti follows the spoken thanks by a second; as this is a phase burst, the position
    // given has no effect.
    particles->ResetParticle(true, {503, 632}, 1);
    settingPanel->pulseHome();
}

} // namespace sunny
