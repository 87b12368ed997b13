/*
 * Builds the level map, scrolls it under the finger and opens the level whose icon or board is
 * tapped. stopLayouts drives addStops, which fills the list that taps are tested against. The
 * start of a touch is noted, its moves shift scrollLayer, and its end tells a drag from a tap. A
 * tap goes through choose, which stores Which_level, to Navigation a second later. LSlyrY lives
 * outside the screen object, so the next map opens where the last one was left.
 */
#include "shell/level_screen.h"

#include "bridge/demo_class.h"
#include "kit/particle_setup.h"
#include "kit/string_table.h"
#include "platform/scene/label.h"
#include "shell/character_selection.h"
#include "shell/map_scenery.h"

#include <algorithm>

namespace sunny {
namespace {

/// What only some stops need: a label for the boards of other languages, and a place in front of a neighbour.
struct StopLooks {
    std::string_view textKey = {};
    int fontSize = 25;
    int iconOrder = 3;
    int boardOrder = 5;
};

// Both positions are in the scroll layer's coordinates, not the screen's; onTouchesEnded converts
// a touch before comparing.
struct StopLayout {
    int level;
    std::string_view icon;
    Point iconPosition;
    Point boardPosition;
    StopLooks looks = {};
};

/// In the order of the road, from the bottom.
constexpr StopLayout stopLayouts[]{
    {1, "LS_dressup.png", {549, 224}, {662, 103}, {.textKey = "Dressup", .fontSize = 17}},
    {2, "LS_feeding.png", {197, 423}, {160, 232}, {.textKey = "Feeding", .fontSize = 17}},
    {4, "LS_sleep.png", {637, 554}, {672, 422}, {.textKey = "Sleep", .iconOrder = 4}},
    {5, "LS_paint.png", {452, 642}, {437, 607}, {.textKey = "Paint"}},
    {3, "LS_spa.png", {228, 865}, {141, 726}, {.textKey = "Spa"}},
    {6, "LS_6.png", {555, 1221}, {563, 1068}},
    {7, "LS_7.png", {187, 1419}, {252, 1299}},
    {8, "LS_8.png", {606, 1589}, {690, 1428}, {.iconOrder = 5, .boardOrder = 6}},
    {9, "LS_9.png", {423, 1707}, {382, 1619}},
    {10, "LS_10.png", {159, 1909}, {141, 1749}},
    {11, "LS_11.png", {583, 2044}, {526, 1909}},
    {12, "LS_12.png", {160, 2283}, {280, 2120}},
    {13, "LS_13.png", {487, 2479}, {610, 2331}},
    {14, "LS_14.png", {552, 2766}, {403, 2731}},
    {15, "LS_15.png", {187, 3054}, {245, 2861}},
};

/// The scroll layer's y at the two ends of the map.
constexpr float topScroll = -2200;
constexpr float bottomScroll = 0;
/// A touch that ends this far from where it began was a drag.
constexpr float shortestDrag = 15;

/// Where the player left the map.
float LSlyrY = bottomScroll;

/// The English boards carry their names in the picture; in any other language a blank one gets a label.
ImageNode* addBoard(Node* parent, const StopLayout& layout, int number)
{
    if (LanguageID == englishId)
        return parent->addImage(named("LVBoard{}.png", number), layout.boardPosition, layout.looks.boardOrder);

    ImageNode* board = parent->addImage("LS_board_1.png", layout.boardPosition, layout.looks.boardOrder);
    // The label is a child of the board, so it swings along when the stop is chosen.
    auto* label = board->add<Label>(0, VynMultiLanguageString(layout.looks.textKey), systemFont("comicbd_1.ttf"),
                                    layout.looks.fontSize);
    label->setBox({80, 50});
    label->setPosition({board->width() - 40, board->height() - 30});
    return board;
}

} // namespace

void goToLevelMap()
{
    scenes().replace(createScene<LevelScreen>, roundFade());
}

LevelScreen::LevelScreen() : Screen("LevelScreen")
{
    announce("TWD : LevelScreen");
    ISFeedvocal = false;
    isSubView = false;
    ispaintviewopen = false;
    demoClass::ShowFullScreenAd();

    audio().playMusic("level screen.mp3");
    if (music)
        audio().setMusicVolume(1);

    scrollLayer = add<Layer>();
    scrollLayer->setY(topScroll);
    // The map opens at its upper end and glides to the saved place in 2 s. Touch_Enable is due
    // after 1 s, so drags and taps on stops also check isBusy, which holds them off until the
    // glide is over.
    scrollLayer->run(moveTo({0, LSlyrY}, 2));
    particles = scrollLayer->add<ParticleSetup>(5000);
    addLandscape(scrollLayer);
    addStops();
    scrollLayer->addImage("LS_ComingSoon.png", {542, 3127}, 3);
    scrollLayer->add<SwayingTrees>(5);
    addHomeButton();

    input().disable();
    after(1, &LevelScreen::Touch_Enable);
    after(1, &LevelScreen::EnabledKeyBack);
    listenForTouches();
}

void LevelScreen::addStops()
{
    // MainScreen sets LanguageID to English, so it has to be refreshed before addBoard chooses
    // between the two kinds of board.
    refreshLanguageID();
    for (const StopLayout& layout : stopLayouts) {
        ImageNode* icon = scrollLayer->addImage(layout.icon, layout.iconPosition, layout.looks.iconOrder);
        // The board's picture number follows the place on the road, not the level: the fifth stop
        // is level 3 and shows LVBoard5.png in English.
        ImageNode* board = addBoard(scrollLayer, layout, static_cast<int>(stops.size()) + 1);
        // The swing in choose turns about this point, to the right of the board's middle.
        board->setAnchor({0.8, 0.5});
        stops.push_back({layout.level, icon, board});
    }
}

void LevelScreen::addHomeButton()
{
    homeButton = addImage("Setting_7.png", {-500, 964}, 10);
    homeButton->run(chain(wait(0.5f), moveTo({56, 964}, 0.5f)));
    homeButton->run(forever(scaleTo({0.9, 0.7}, 0.5f), scaleTo({1, 0.8}, 0.5f), wait(randomReal(1, 2))));
}

void LevelScreen::onTouchesBegan(Point touch)
{
    touchStart = lastTouch = touch;
    if (!homeButton->contains(touch))
        return;
    demoClass::VYNPromotion_HideMoreButton();
    homeButton->run(rotateBy(360, 1));
    TapSound();
    leave();
}

void LevelScreen::onTouchesMoved(Point touch)
{
    const float rise = touch.y - lastTouch.y;
    // Updated even while the layer is busy; otherwise the first move after the glide would make
    // the map jump by all the distance gathered meanwhile.
    lastTouch = touch;
    if (scrollLayer->isBusy())
        return;
    // A move past an end takes the map to that end, however quick the swipe.
    scrollLayer->setY(std::clamp(scrollLayer->y() + rise, topScroll, bottomScroll));
    LSlyrY = scrollLayer->y();
}

void LevelScreen::onTouchesEnded(Point touch)
{
    LSlyrY = scrollLayer->y();
    // Only the two ends of the touch are compared, so a finger that wanders off and returns still
    // taps. From (100, 100) to (109, 112) is exactly 15 and counts as a drag.
    if (distance(touchStart, touch) >= shortestDrag || scrollLayer->isBusy())
        return;
    // With the layer at y -1000, a touch at (187, 419) becomes (187, 1419) on the map, where the
    // icon of level 7 stands.
    const Point onMap = touch - scrollLayer->position();
    // Where stops overlap, the one earlier on the road wins, whatever the drawing order.
    const auto hit = std::ranges::find_if(
        stops, [onMap](const Stop& stop) { return stop.icon->contains(onMap) || stop.board->contains(onMap); });
    if (hit != stops.end())
        choose(*hit);
}

void LevelScreen::onKeyReleased()
{
    // A Navigation timer that choose has set would otherwise replace the scene a second time.
    stopTimers();
    leave();
}

void LevelScreen::choose(const Stop& stop)
{
    stop.icon->run(pressBounce(0.9f, 0.2f));
    // The last step takes no time and sets the board straight at once.
    stop.board->run(chain(rotateTo(-10, 0.2f), rotateTo(10, 0.2f), rotateTo(0, 0)));
    demoClass::VYNPromotion_HideMoreButton();
    // Keeps a second tap from changing Which_level or starting another timer in the second before
    // Navigation.
    input().disable();

    Which_level = stop.level;
    particles->ResetParticle(false, stop.icon->position(), 0.1f);
    after(1, &LevelScreen::Navigation);
}

void LevelScreen::Navigation()
{
    // at throws if the number has no entry, so levelTable must cover every level in stopLayouts
    // before a stop can be chosen.
    scenes().replace(levelTable.at(Which_level), roundFade());
}

void LevelScreen::leave()
{
    input().disable();
    scenes().replace(createScene<CharacterSelection>, roundFade());
}

} // namespace sunny
