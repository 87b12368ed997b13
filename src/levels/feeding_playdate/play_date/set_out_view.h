// The two middle screens of the play date, where each item has a place of its own. A second picture of the item waits
// there: faint while the item is held, and in full once it has been brought.
#pragma once

#include "levels/feeding_playdate/play_date/play_date_view.h"

#include <array>

namespace sunny {

class SetOutView : public PlayDateView {
protected:
    using PlayDateView::PlayDateView;
    using Places = std::array<Point, itemCount>;

    /// From an item's arrival to the next one's turn, in seconds.
    static constexpr float turnGap = 0.4f;

    /// A child who waves both arms and blinks. The "{}" of `eyesPattern` is the child's number.
    ImageNode* addWavingChild(Point position, std::string_view eyesPattern, Point boysEyes);
    /// The "{}" of these patterns is the item's number, from 1.
    void addPlaces(std::string_view pattern, const Places& places);
    void addItems(std::string_view pattern);

    /// The item has reached its place, and is fading in there.
    virtual void onPlaced() = 0;
    bool isLastTurn() const { return turn() == itemCount - 1; }
    void rewardAndMoveOn();

    std::vector<ImageNode*> inPlace;

private:
    void onItemTouched() final;
    void onItemDropped() final;
};

} // namespace sunny
