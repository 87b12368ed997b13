/*
 * Sets out one item per turn. Touching it shows its twin faintly and points there; dropping it
 * either puts it back or fades it out as the twin fades in, then hands over to onPlaced().
 * addPlaces() has to fill inPlace in the order of the turns, because turn() is the index into it.
 */
#include "levels/feeding_playdate/play_date/set_out_view.h"

#include "levels/feeding_playdate/play_date/clapping_child.h"

namespace sunny {

ImageNode* SetOutView::addWavingChild(Point position, std::string_view eyesPattern, Point boysEyes)
{
    const std::string_view poses = forChild("Baby_Care_View_Kid_Care_{}.png", "Baby_Care_View_Girl_Care_{}.png");
    ImageNode* child = addImage(named(poses, 1), position);
    child->run(forever(frames(poses, 2, 1, 1)));
    addImage(named(eyesPattern, Selected_Character), forChild(boysEyes, position))->run(blinking());
    return child;
}

void SetOutView::addPlaces(std::string_view pattern, const Places& places)
{
    for (const Point place : places) {
        // The size is read before the push, so the first picture is number 1 and lands at index 0.
        inPlace.push_back(addImage(named(pattern, inPlace.size() + 1), place));
        inPlace.back()->setOpacity(0);
    }
}

void SetOutView::addItems(std::string_view pattern)
{
    for (std::size_t number = 1; number <= itemCount; ++number)
        addItem(named(pattern, number));
}

void SetOutView::onItemTouched()
{
    constexpr int faint = 100;
    pickUp();
    inPlace[turn()]->setOpacity(faint);
    pointFromAbove(inPlace[turn()]->position());
}

void SetOutView::onItemDropped()
{
    ImageNode* twin = inPlace[turn()];
    // A drop that misses undoes onItemTouched(): the faint twin vanishes again and the turn stays
    // the same.
    if (!item()->overlaps(twin)) {
        putBack();
        twin->setOpacity(0);
        return;
    }
    markUsed();
    hideHint();
    item()->run(fadeOut(0.3f));
    twin->run(fadeIn(0.3f));
    onPlaced();
}

void SetOutView::rewardAndMoveOn()
{
    particles->burstAt(inPlace[turn()]->position());
    nextTurn(0);
}

} // namespace sunny
