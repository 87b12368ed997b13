// What the four screens of the play date share: seven items wait in a panel on the left and are used one after
// another, while a hand shows what to take and where it goes.
#pragma once

#include "levels/common/drag.h"
#include "levels/common/level_view.h"
#include "levels/common/rubbing.h"

#include <vector>

namespace sunny {

/// Tilts to either side in turn, without end.
Action rocking(float degrees);

class PlayDateView : public LevelView {
protected:
    static constexpr std::size_t itemCount = 7;
    static constexpr int heldOrder = 20;
    /// In front of the scenery, and behind whatever is held.
    static constexpr int restingOrder = 1;
    /// How long the hand usually waits before it points at the panel, in seconds.
    static constexpr float hintDelay = 0.5f;

    PlayDateView(std::string_view name, const std::string& analyticsName, std::string_view backgroundPicture);

    // Setting the stage.

    /// The button stays out of sight until `offerNextScreen`.
    void addNextButton(SceneMaker screen);
    void addPanel();
    /// Items take their turns in the order added. Without a slot, an item takes the next of the usual column.
    ImageNode* addItem(std::string_view picture, Point slot);
    ImageNode* addItem(std::string_view picture);
    /// Ends a screen's constructor.
    void begin();

    // The item whose turn it is.

    /// Counts from 0.
    std::size_t turn() const { return current; }
    ImageNode* item() const { return items[current].picture; }
    Point slot() const { return items[current].slot; }

    virtual void onItemTouched() = 0;
    virtual void onItemMoved() {}
    virtual void onItemDropped() = 0;

    void pickUp();
    /// The item has done its job: it leaves the finger and reacts no more.
    void markUsed();
    /// After a miss.
    void putBack();
    void nextTurn(float delayOfHint = hintDelay);
    void offerNextScreen();
    /// One move's worth of rubbing with the item. Returns whether it took the last of the dirt.
    bool rub(Node* dirt, std::string_view effect, float window);

    void pointFromAbove(Point target);
    void pointFromLeft(Point target);
    void hideHint() { hint->HideHandHint(); }

private:
    struct Item {
        ImageNode* picture;
        Point slot;
        bool isUsed = false;
    };

    void onTouchesBegan(Point touch) final;
    void onTouchesMoved(Point touch) final;
    void onTouchesEnded(Point touch) final;

    void goToNextScreen();
    void pointAtSlot(float delay);
    /// The hand bobs towards the target from the given side of it.
    void point(Point target, Point side, float handRotation, float delay);

    ImageNode* background;
    Hint* hint;
    ThrottledSound* rubbingSound;
    ImageNode* nextButton = nullptr;
    SceneMaker nextScreen;
    std::vector<Item> items;
    std::size_t current = 0;
    Drag drag;
};

} // namespace sunny
