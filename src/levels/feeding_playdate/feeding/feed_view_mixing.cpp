/*
 * Runs the work at the mixing bowl, from mashing to the finished dish. food_cook() builds
 * everything in a hidden layer with the tools waiting off to the right, and startMashing() shows
 * it. Each step ends by setting the next `step`, sending its tool away or leaving it on the food,
 * and sliding in what comes next. Mashing and stirring are measured by lists of hidden spots that
 * empty as a tool's tip touches them. Butter counts by the finger's distance from the food, and
 * salt by a tilt.
 */
#include "levels/feeding_playdate/feeding/feed_view.h"

#include <algorithm>
#include <array>

namespace sunny {
namespace {

constexpr Point masherHome{461, 528};
constexpr Point overBowl{382, 706};
constexpr Point spoonHome{480, 462};
constexpr Point butterHint{438, 730};

constexpr std::array<Point, 4> mashSpots{{{260, 373}, {361, 409}, {385, 347}, {468, 374}}};
constexpr std::array<Point, 8> stirSpots{
    {{218, 365}, {267, 400}, {297, 348}, {343, 399}, {508, 389}, {411, 404}, {405, 340}, {270, 348}}};

/// Keeps the masher and the spoon from passing through the sides and the bottom of the bowl.
bool isInWorkingArea(Point touch)
{
    // The limits are for the finger, not the tip. The tip hangs 120 lower, so it goes no deeper
    // than y 330.
    return touch.x >= 237 && touch.x <= 489 && touch.y >= 450;
}

/// Takes one of the spots that the tip touches off the list, and returns whether there was one.
bool takeSpot(std::vector<ImageNode*>& spots, const Node* tip)
{
    const auto spot = std::ranges::find_if(spots, [tip](const Node* node) { return node->overlaps(tip); });
    if (spot == spots.end())
        return false;
    // Only the list entry goes; the marker itself stays in the layer.
    spots.erase(spot);
    return true;
}

} // namespace

void FeedView::food_cook()
{
    mixingLayer = add<Layer>();
    mixingLayer->setVisible(false);
    mixingLayer->addImage("SV_bowl_back_full.png", {362, 276}, 7);
    food = mixingLayer->addImage("SV_butter_bowl.png", {375, 340}, 7);
    mixingLayer->addImage("SV_bowl_front_full.png", {362, 276}, 8);

    masher = mixingLayer->addImage("SV_smash_tool.png", {1500, 528}, 7);
    masherTip = addMarker(masherHome, 0.4f);
    for (const Point spot : mashSpots)
        lumps.push_back(addMarker(spot, 0.2f));

    butter = mixingLayer->addImage("SV_butter0.png", {1500, 706}, 7);
    saltShaker = mixingLayer->addImage("SV_salt_battle.png", {1500, 706}, 7);
    fallingSalt = addEmitter(mixingLayer, "salt.plist", offStage, 8);
    fallingSalt->stop();
    saltHeap = mixingLayer->addImage("SV_salt_white.png", {363, 345}, 7);
    saltHeap->setScale(0);
    saltArrow = mixingLayer->add<TiltArrow>(25, Point{411, 684});
    saltArrow->setScale(0.6f);

    spoon = mixingLayer->addImage("SV_spoon_01.png", {1500, 465}, 7);
    spoon->setScale(0.6f);
    spoonTip = addMarker(offStage, 0.2f);
    // The spoon's tip gets no further right than 489 - 20 = 469, short of the spot at 508, so
    // these markers rely on their larger size to be touched.
    for (const Point spot : stirSpots)
        unstirred.push_back(addMarker(spot, 1));
    stirringSound = add<ThrottledSound>();
}

ImageNode* FeedView::addMarker(Point position, float scale)
{
    ImageNode* marker = mixingLayer->addImage("Common_Dummy.png", position);
    marker->setScale(scale);
    // A hidden marker still serves for overlap tests, where its place and size are what count.
    marker->setVisible(false);
    return marker;
}

void FeedView::startMashing()
{
    step = Step::Mash;
    stoveLayer->setVisible(false);
    mixingLayer->setVisible(true);
    say(1, "mix it well.mp3", 1.5f);
    masher->run(chain(wait(1), moveTo(masherHome, 0.5f)));
    // The masher arrives after 1.5 seconds, just before the hint starts.
    hintLayer->BlinkHint({510, 623}, 1.6f, -1);
}

void FeedView::pickUpTool(Point touch)
{
    if (step == Step::Mash)
        tryPickUp(masher, masherHome, touch);
    else if (step == Step::AddButter)
        tryPickUp(butter, overBowl, touch);
    else if (step == Step::Stir)
        tryPickUp(spoon, spoonHome, touch);
}

// The home is passed in because the tool may be caught while sliding in, when its own position is
// not yet where it belongs.
void FeedView::tryPickUp(ImageNode* tool, Point home, Point touch)
{
    if (!tool->contains(touch))
        return;
    playEffect("Tap button.mp3");
    tool->stopActions(); // it may still be sliding in
    drag.pickUp(tool, home);
}

void FeedView::putToolBack()
{
    const Point home = drag.home();
    drag.release()->setPosition(home);
    if (step == Step::AddButter)
        hintLayer->BlinkHint(butterHint, -1);
    // mash() and carryButter() hide the hint by shrinking it to nothing, so putting the tool back
    // has to restore its size.
    if (step != Step::Stir)
        hintLayer->setScale(1);
}

void FeedView::mash(Point touch)
{
    // Outside the area the tool stays where it was but is still held, and follows again once the
    // finger returns.
    if (!isInWorkingArea(touch))
        return;
    hintLayer->setScale(0);
    drag.follow(touch);
    masherTip->setPosition(touch - Point{0, 120});
    while (takeSpot(lumps, masherTip)) {
        soundId = playEffect("Stir In.mp3");
        // The count is tested after each spot, so it cannot skip 2 even when one move takes
        // several. Here that is half of the four.
        if (lumps.size() == 2)
            food->setPicture("SV_fs_dw_1.png");
    }
    if (lumps.empty())
        finishMashing();
}

void FeedView::finishMashing()
{
    step = Step::AddButter;
    stopEffect(soundId);
    food->setPicture("SV_fs_dw_2.png");
    reward(0.5f);
    drag.release()->run(chain(moveTo({1500, 528}, 0.5f), hide()));

    butter->run(chain(wait(1), moveTo(overBowl, 0.5f)));
    say(1.5f, "add some butter.mp3", 1.4f);
    hintLayer->HideHint();
    // The masher is released here, so lifting the finger will not call putToolBack() to restore
    // the hint's size.
    hintLayer->setScale(1);
    hintLayer->BlinkHint(butterHint, 1.6f, -1);
}

void FeedView::carryButter(Point touch)
{
    constexpr float reach = 100;
    hintLayer->setScale(0);
    drag.follow(touch);
    const Point gap = touch - food->position();
    // With the food at (375, 340), the butter drops once the finger is between x 275 and 475 and y
    // 240 and 440.
    if (std::abs(gap.x) <= reach && std::abs(gap.y) <= reach)
        dropButter();
}

void FeedView::dropButter()
{
    step = Step::AddSalt;
    hintLayer->HideHint();
    drag.release()->run(moveTo({371, 300}, 0.5f));
    reward(0.5f);

    saltShaker->run(chain(wait(1), moveTo(overBowl, 0.5f)));
    saltArrow->appear(1.5f);
    say(1.8f, "add some salt.mp3", 1.52f);
    // The shaker is in place after 1.5 seconds; the tilt is opened well after that.
    after(4, &FeedView::enable_salt);
}

void FeedView::pourSalt()
{
    // Moving on first means that further tilts cannot pour the salt again.
    step = Step::Stir;
    setAccelerometerEnabled(false);
    saltArrow->dismiss();

    saltShaker->run(rotateTo(-180, 0.5f));
    // This runs beside the turn above: the shaker stays tipped until 1.5 seconds, is upright at
    // 1.8 and gone at 2.3, which is when the spoon sets off.
    saltShaker->run(chain(wait(1.5f), rotateTo(0, 0.3f), moveTo({2000, saltShaker->y()}, 0.5f)));
    run(chain(wait(0.2f), soundFor("salt put.mp3", 1.8f)));
    // The salt falls from 0.5 to 1.6 seconds, and the heap starts growing at 1, while it is still
    // falling.
    fallingSalt->run(chain(wait(0.5f), place({374, 599}), call(fallingSalt, &ParticleEmitter::restart), wait(1.1f),
                           call(fallingSalt, &ParticleEmitter::stop)));
    saltHeap->run(chain(wait(1), scaleTo(1, 1)));
    reward(1.5f);

    say(1.8f, "mix it well.mp3", 1.52f);
    spoon->run(chain(wait(2.3f), moveTo(spoonHome, 0.5f)));
}

void FeedView::stir(Point touch)
{
    if (!isInWorkingArea(touch))
        return;
    drag.follow(touch);
    spoonTip->setPosition(touch - Point{20, 120});
    while (takeSpot(unstirred, spoonTip)) {
        stirringSound->play("Stir In.mp3", 2.48f);
        // Three left means five of the eight spots are stirred; the butter and salt now turn half
        // transparent, and finishStirring() fades them out.
        if (unstirred.size() == 3) {
            butter->run(fadeTo(150, 0.5f));
            saltHeap->run(fadeTo(150, 0.5f));
        }
    }
    if (unstirred.empty())
        finishStirring();
}

void FeedView::finishStirring()
{
    step = Step::Done;
    stirringSound->silence();
    butter->run(fadeOut(0.5f));
    saltHeap->run(fadeOut(0.5f));
    drag.release()->run(chain(wait(0.8f), moveTo({2500, 462}, 0.5f)));
    reward(1);
    // The spoon is gone after 1.3 seconds and the reward starts at 1, so both are seen before the
    // dish is served.
    after(2.5f, &FeedView::Remove_FromParent);
}

} // namespace sunny
