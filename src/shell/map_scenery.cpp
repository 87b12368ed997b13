/*
 * Puts the still pictures on the level map, sends two cars along the road and sets trees swaying.
 * The cars run endless loops of equal length, one driving first and the other waiting first, so
 * they stay in step without sharing any state. The trees are started by a repeating timer that
 * picks one at random each time.
 */
#include "shell/map_scenery.h"

#include "platform/action/actions.h"
#include "platform/random.h"
#include "platform/render/picture_cache.h"
#include "platform/scene/image_node.h"

namespace sunny {
namespace {

constexpr Point treePositions[]{{93, 947},  {78, 746},  {513, 867}, {637, 800}, {747, 741},
                                {786, 380}, {755, 132}, {400, 200}, {99, 275},  {247, 37}};

/// The car turns round at each bend.
Action drive(const std::array<Point, 5>& bends)
{
    return chain(show(), place(bends[0]), flipX(true), moveTo(bends[1], 2.5f), flipX(false), moveTo(bends[2], 4),
                 flipX(true), moveTo(bends[3], 4), flipX(false), moveTo(bends[4], 4), hide());
}

} // namespace

void addLandscape(Node* map)
{
    constexpr const char* lowerHalf = "LS_bg_new_1.png";
    constexpr const char* upperHalf = "LS_bg_new_2.png";
    for (const char* half : {lowerHalf, upperHalf})
        pictures().keep(half); // the child comes back to the map after every level
    ImageNode* lower = map->addImage(lowerHalf, canvasCentre);
    ImageNode* upper = map->addImage(upperHalf, canvasCentre);
    // The halves are stacked by their own heights: with 600 and 424, say, the centres come to 300
    // and 600 + 212 = 812.
    lower->setY(lower->height() / 2);
    upper->setY(lower->height() + upper->height() / 2);

    map->addImage("LS_shower.png", {38, 497}, 3);
    map->addImage("LS_tabal.png", {360, 390}, 3);
    map->addImage("LS_Seep_zzz.png", {567, 679}, 6);
    map->addImage("LS_board_paint.png", {346, 656}, 4);
    map->addImage("LS_brush.png", {333, 702}, 4);

    // The moves of one drive last 2.5 + 4 + 4 + 4 = 14.5 s, so this wait outlasts the other car's
    // trip by 0.3 s. It must grow with the durations in `drive`.
    const Action othersTurn = wait(14.8f);
    ImageNode* downhill = map->addImage("LS_car_1.png", {182, 173}, 5);
    downhill->run(forever(drive({{{371, 789}, {172, 669}, {563, 431}, {191, 183}, {365, 57}}}), othersTurn));
    ImageNode* uphill = map->addImage("LS_car2.png", {199, 674}, 5);
    // This loop begins with the wait, so the car would stand in view until its first drive.
    uphill->setVisible(false);
    uphill->run(forever(othersTurn, drive({{{375, 55}, {183, 167}, {545, 414}, {173, 657}, {377, 786}}})));
}

SwayingTrees::SwayingTrees()
{
    for (const Point position : treePositions)
        addImage("level_screen_tree_1.png", position)->setAnchor({0.8, 0.5});
    every(2, &SwayingTrees::tree_effect_1);
}

void SwayingTrees::tree_effect_1()
{
    Node& tree = *randomOf(childNodes());
    // The loop below never ends, so a busy tree is one that sways already. Such a pick is dropped,
    // and new trees join more rarely as time passes.
    if (tree.isBusy())
        return;
    const float pause = randomReal(0.2f, 0.3f);
    const Point left{-randomReal(0.3f, 1.6f), -randomReal(0.3f, 1.7f)};
    const Point right{randomReal(1, 3), randomReal(1, 3)};
    tree.run(forever(wait(pause), skewTo(left, 1), skewTo({0, 0}, 1), skewTo(right, 1)));
}

} // namespace sunny
