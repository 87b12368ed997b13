/*
 * Builds the child in the tub and keeps track of what sticks to it. The constructor fixes the
 * dirt, bubbles and drops to bones of the skeleton and hides all but the dirt; soaping, rinsing
 * and wiping then only switch their visibility, from which the counts are read. An overlay's
 * number is its place in the order of adding, and the tools rely on it. Meanwhile a timer queues
 * small idle movements, with glances around only while no bubble or drop is shown.
 */
#include "levels/bath_grooming/bath/bathing_child.h"

#include "kit/children.h"
#include "kit/game_state.h"
#include "platform/action/actions.h"
#include "platform/random.h"

#include <algorithm>
#include <span>

namespace sunny {
namespace {

// Drops and soap bubbles are numbered over the face first, and then over the body.
constexpr int spotsOnFace = 20;
constexpr int spotsInAll = 40;

// clang-format off
/// The 16th and 17th give way to the variant's chin drops.
constexpr Point faceDrops[spotsOnFace]{
    {50, 70},   {0, 10},   {0, 100},  {0, 190},  {-20, 150}, {-8, 50},  {-85, 75}, {-50, 60}, {85, 70}, {-85, 100},
    {65, 40},   {-65, 40}, {90, 110}, {-60, 180}, {60, 180}, {},        {},        {10, 50},  {70, 50}, {-70, 50}};
constexpr Point faceBubbles[spotsOnFace]{
    {0, 80},    {-40, 70}, {40, 70},  {-20, 50},  {95, 10},  {0, 20},    {-90, 15}, {-95, -25}, {85, -30}, {50, -60},
    {-50, -50}, {0, -10},  {80, -60}, {-75, -60}, {0, -105}, {-40, -95}, {40, -95}, {10, 50},   {70, 50},  {-70, 50}};
constexpr Point bodySpots[spotsInAll - spotsOnFace]{
    {0, 140},  {-40, 130}, {40, 130}, {-20, 100}, {90, 60}, {-20, 40}, {-85, 65}, {-85, 25}, {85, 20},  {25, 15},
    {-20, 15}, {-8, 80},   {80, 60},  {-75, 60},  {0, 70},  {-30, 60}, {30, 50},  {25, 100}, {70, 100}, {-70, 100}};
// clang-format on

bool liesIn(const Node* overlay, const Rect& area)
{
    // Tests a single point, the overlay's position, and not its outline. That position is relative
    // to the parent, so it is first carried one level up, where the area must be measured too.
    return area.contains(overlay->parent()->transformToParent().apply(overlay->position()));
}

/// Each bubble swells at a pace of its own.
Action pulse(float small, float large, float quickest, float slowest)
{
    // Both paces are drawn once, when the action is made, and then repeat unchanged.
    const float shrinking = randomReal(quickest, slowest);
    const float swelling = randomReal(quickest, slowest);
    return forever(scaleTo(small, shrinking), scaleTo(large, swelling));
}

} // namespace

int Overlays::shown() const
{
    return static_cast<int>(std::ranges::count_if(overlays, &Node::isVisible));
}

bool Overlays::anyIn(const Rect& area, std::size_t count) const
{
    // The count must not exceed the number of overlays, as first() does not check it.
    return std::ranges::any_of(std::span(overlays).first(count),
                               [&](const Node* overlay) { return liesIn(overlay, area); });
}

void Overlays::setVisible(bool visible)
{
    for (Node* overlay : overlays)
        overlay->setVisible(visible);
}

void Overlays::setVisibleIn(const Rect& area, bool visible)
{
    for (Node* overlay : overlays) {
        if (liesIn(overlay, area))
            overlay->setVisible(visible);
    }
}

int Overlays::setOneVisibleIn(const Rect& area, bool visible)
{
    // Overlays already in the wanted state are passed over, so repeated moves over one place work
    // through its overlays by number, one a move.
    const auto found = std::ranges::find_if(
        overlays, [&](const Node* overlay) { return overlay->isVisible() != visible && liesIn(overlay, area); });
    if (found == overlays.end())
        return 0;
    (*found)->setVisible(visible);
    // Numbers start at 1 to keep 0 free for "none": the overlay at index 6 is returned as 7.
    return static_cast<int>(found - overlays.begin()) + 1;
}

BathingChild::BathingChild(const BathVariant& variant) : skeleton(addChild(this, Selected_Character, {410, -300}))
{
    skeleton->setScale(1.35f);
    Hide_Slots(skeleton, Selected_Character, Outfit::Vest);
    actOnce("Idle");

    dirt = stick("bath_bodyDirt.png", "Body", {50, 45});
    // One pass adds the three kinds in step. The lather has 25 entries, so from number 26 on only
    // drops and soap bubbles are added.
    for (int number = 1; number <= spotsInAll; ++number) {
        if (number <= std::ssize(variant.lather))
            addShampooBubble(variant.lather[number - 1]);
        addDrop(number, variant.chinDrop);
        addSoapBubble(number);
    }
    for (Overlays* overlays : {&soap, &shampoo, &drops})
        overlays->setVisible(false);
}

FxSkeletonSprite* BathingChild::stick(std::string_view picture, std::string_view bone, Point offset)
{
    FxSkeletonSprite* overlay = FxSkeletonSprite::create(picture, skeleton);
    overlay->AttachBone(std::string(bone));
    overlay->CanUpdateScaling(false);
    overlay->SetOffsetPosition(offset);
    return overlay;
}

void BathingChild::addShampooBubble(const LatherSpot& spot)
{
    Node* bubble = stick("BathView_Shampoo_Bubble.png", spot.bone, spot.offset);
    bubble->run(pulse(spot.scale - 0.05f, spot.scale, 0.8f, 1));
    shampoo.add(bubble);
}

void BathingChild::addDrop(int number, Point chinDrop)
{
    const bool onFace = number <= spotsOnFace;
    // Numbers 1 to 20 read the face table and 21 to 40 the body table: 21 gives bodySpots[0], {0,
    // 140}.
    Point offset = onFace ? faceDrops[number - 1] : bodySpots[number - spotsOnFace - 1];
    // The pair mirrors the chin drop: for the boy's {30, -87}, 16 goes to {-30, -87} and 17 to
    // {30, -87}.
    if (number == 16 || number == 17)
        offset = {number == 16 ? -chinDrop.x : chinDrop.x, chinDrop.y};

    FxSkeletonSprite* drop = stick("phase1_water_drop.png", onFace ? "face" : "Body", offset);
    drop->CanUpdateRotation(false);
    // Puts neighbouring drops out of step: number 7 rests for 0.35 s and number 8 for 0.8 s. A
    // drop shrunk to nothing is still visible to Overlays, so the counts do not flicker with it.
    const float pause = static_cast<float>(number) * (number % 2 == 1 ? 0.05f : 0.1f);
    drop->run(forever(scaleTo(0, 1), wait(pause), scaleTo(1, 1)));
    drops.add(drop);
}

void BathingChild::addSoapBubble(int number)
{
    constexpr std::string_view picture = "BathView_sop_bubbless.png";
    Node* bubble = nullptr;
    if (number <= spotsOnFace) {
        // These swell between 0.75 and 0.8, the rest of the face between 0.95 and 1.
        const bool nearAnEye = number == 6 || number == 7 || number == 8 || number == 12;
        const float scale = nearAnEye ? 0.8f : 1;
        bubble = stick(picture, "Face_Rotate", faceBubbles[number - 1]);
        bubble->run(pulse(scale - 0.05f, scale, 1.05f, 1.1f));
    } else {
        bubble = stick(picture, "Body", bodySpots[number - spotsOnFace - 1]);
        bubble->run(pulse(1, 1.1f, 1.05f, 1.1f));
    }
    soap.add(bubble);
}

void BathingChild::keepActing(const std::string& animation)
{
    // Otherwise the next Random_animation would queue an idle or a glance behind the loop.
    stopFidgeting();
    actOut(skeleton, animation, true);
}

void BathingChild::actOnce(const std::string& animation)
{
    actOut(skeleton, animation);
    startFidgeting();
}

void BathingChild::Random_animation()
{
    const int draw = randomInt(1, 21);
    const bool curious = draw % 4 == 0 || draw % 5 == 0 || draw % 7 == 0;
    std::string_view animation = "Idle";
    // Multiples of 3 are taken first, so a draw of 12 gives Idle_EB although 4 divides it too. A
    // draw of 8 gives a glance, or plain Idle while bubbles or drops are shown.
    if (draw % 3 == 0)
        animation = "Idle_EB";
    else if (curious && !isSoapyOrWet())
        animation = randomOf(std::array{"Up", "Right", "Left", "Down"});
    skeleton->addAnimation(actingTrack, animation, false);
}

} // namespace sunny
