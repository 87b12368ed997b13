/*
 * Runs seven cleaning turns, each driven by its row in `chores`. A touch picks the tool up and
 * moves the marker to the row's mark. Tools with a rubbing sound work while they are dragged over
 * their dirt; the others must be dropped on the marker and then finish in an action of their own.
 * Until that action calls `nextTurn`, the used item ignores touches, so `turn()`, `item()` and
 * `slot()` in its callbacks still mean the same tool.
 */
#include "levels/feeding_playdate/play_date/baby_room_clean_view.h"

#include "platform/particles/particle_emitter.h"

#include <array>

namespace sunny {
namespace {

struct Chore {
    Point mark;
    int dirtNumber = 0; ///< 0 is none
    Point dirtPosition = {};
    int dirtOrder = 0;
    std::string_view rubbingSound = {}; ///< none for a tool that is dropped
    float soundWindow = 0;
};

// Rows stand in the order of `Tool`, as `turn()` selects both. The clock and the pinwheel have no
// dirt, while the vacuum and the spray have dirt but no sound, so they are dropped rather than
// rubbed.
constexpr std::array<Chore, 7> chores{{
    {{400, 202}, 1, {268, 128}},
    {{399, 620}, 2, {402, 622}, 2, "Brush.mp3", 0.68f}, // its box is cut to the dirt in the hair, 19 above (402, 603)
    {{568, 788}},
    {{717, 616}, 3, {706, 625}, 0, "NFI_towel.mp3", 0.71f},
    {{259, 549}},
    {{563, 429}, 4, {554, 453}, 2, "blower.mp3", 0.71f},
    {{238, 742}, 5, {246, 596}},
}};

constexpr std::string_view panelPictures = "Baby_Room_Clean_View_panel_{}.png";

// Puts the fading off until the sequence gets here, so a repeated action fades the patch once per
// round.
Action fadeBy(Node* patch, int step)
{
    return call([patch, step] { rubAway(patch, step); });
}

} // namespace

Baby_Room_Clean_View::Baby_Room_Clean_View()
    : PlayDateView("Baby_Room_Clean_View", "TWD : BabyRoomClean", "Baby_Room_Clean_View_Bg.png")
{
    for (const Chore& chore : chores) {
        const std::string picture = named("Baby_Room_Clean_View_Dust_{}.png", chore.dirtNumber);
        dirt.push_back(chore.dirtNumber == 0 ? nullptr : addImage(picture, chore.dirtPosition, chore.dirtOrder));
    }
    addImage("Baby_Room_Clean_View_Sofa.png", {397, 346});
    child = add<ClappingChild>(0, named("Baby_Room_Clean_View_Kid_{}.png", Selected_Character),
                               "Baby_Room_Clean_View_Kid{}_{}.png", Point{370, 495});
    addPanel();
    marker = addImage("dot_dummy.png", offStage, -1);
    marker->setScale(1.4f);

    for (std::size_t number = 1; number < itemCount; ++number)
        addItem(named(panelPictures, number));
    ImageNode* sprayBottle = addItem(named(panelPictures, itemCount));
    mist = addEmitter(sprayBottle, "cleaningSpray (3).plist", {2, 140});
    mist->setVisible(false);
    begin();
}

void Baby_Room_Clean_View::onItemTouched()
{
    pickUp();
    if (tool() != Tool::Vacuum && tool() != Tool::Clock)
        showWorkingPicture();
    marker->setPosition(chores[turn()].mark);
    pointFromAbove(marker->position());
}

void Baby_Room_Clean_View::onItemMoved()
{
    const Chore& chore = chores[turn()];
    // The sound is tested first, which also keeps the null entries of `dirt` away from `rub`.
    if (chore.rubbingSound.empty() || !rub(dirt[turn()], chore.rubbingSound, chore.soundWindow))
        return;
    applaud();
    playEffect("put.mp3");
    // Frees the tool from the finger before it goes home; otherwise the next move would drag it
    // off again.
    markUsed();
    putToolAway();
    awardStar();
    nextTurn();
}

void Baby_Room_Clean_View::onItemDropped()
{
    // A rubbing tool goes back whenever the finger lifts, even over the marker, and its turn goes
    // on at the next touch.
    if (!chores[turn()].rubbingSound.empty() || !item()->overlaps(marker)) {
        putBack();
        showPanelPicture();
        return;
    }
    markUsed();
    hideHint();
    showWorkingPicture();
    if (tool() == Tool::Vacuum)
        vacuumTheFloor();
    else if (tool() == Tool::Clock)
        hangTheClock();
    else if (tool() == Tool::Pinwheel)
        handOverThePinwheel();
    else
        sprayTheWindow();
}

void Baby_Room_Clean_View::vacuumTheFloor()
{
    const Action pass = chain(moveTo({420, 265}, 0.5f), moveTo({338, 251}, 0.5f), sound("vacuum cleaner.mp3"),
                              fadeBy(dirt[turn()], 50));
    item()->run(chain(repeat(5, pass), call([this] {
                          // The five steps of 50 add up to 250, below the full opacity of 255;
                          // this makes sure that nothing of the dirt remains.
                          dirt[turn()]->setOpacity(0);
                          // Has to come before `applaud`, or it would cut off the laugh.
                          stopAllEffects();
                          applaud();
                          putToolAway();
                          awardStar();
                          nextTurn();
                      })));
}

void Baby_Room_Clean_View::hangTheClock()
{
    item()->run(chain(moveTo({570, 785}, 0.5f), call([this] {
                          applaud();
                          awardStar();
                          nextTurn();
                      })));
}

void Baby_Room_Clean_View::handOverThePinwheel()
{
    item()->run(chain(moveTo({250, 573}, 0.5f), call([this] {
                          item()->run(rocking(5));
                          // There is no clap here, since that would hide the toy just handed over;
                          // the claps of the next two turns do hide it for a moment.
                          child->hold(item());
                          particles->burstAt(chores[turn()].mark);
                          awardStar();
                          nextTurn();
                      })));
}

void Baby_Room_Clean_View::sprayTheWindow()
{
    const Action puff = chain(call([this] { mist->setVisible(true); }), fadeBy(dirt[turn()], 127), sound("2.Spray.mp3"),
                              wait(0.5f), call([this] { mist->setVisible(false); }));
    item()->run(chain(moveTo({264, 663}, 0.5f), repeat(2, puff), call([this] {
                          dirt[turn()]->setOpacity(0);
                          stopAllEffects();
                          putToolAway();
                          applaud();
                          // No item follows the spray, so `nextTurn` is left out: it would step
                          // past the end of the items.
                          finishTheRoom();
                      })));
}

// Reads the current slot, so it must run before `nextTurn`. The vacuum's star lands at (82, 908) +
// (38, -34) = (120, 874).
void Baby_Room_Clean_View::awardStar()
{
    constexpr Point corner{38, -34};
    ImageNode* star = addImage("Baby_Room_Clean_View_done.png", slot() + corner, heldOrder);
    star->setScale(0);
    star->run(chain(wait(0.3f), backOut(scaleTo(1, 0.4f))));
}

void Baby_Room_Clean_View::finishTheRoom()
{
    awardStar();
    settingPanel->pulseHome();
}

void Baby_Room_Clean_View::showWorkingPicture()
{
    item()->setPicture(named("Baby_Room_Clean_View_tool_{}.png", turn() + 1));
}

void Baby_Room_Clean_View::showPanelPicture()
{
    item()->setPicture(named(panelPictures, turn() + 1));
}

void Baby_Room_Clean_View::applaud()
{
    child->ClapAnimation();
    particles->burstAt(chores[turn()].mark);
}

void Baby_Room_Clean_View::putToolAway()
{
    item()->setPosition(slot());
    showPanelPicture();
}

} // namespace sunny
