// The washing machine and its moving parts. Points are in the coordinates of the screen it stands on.
#pragma once

#include "levels/housework/laundry/laundry_basket.h"

namespace sunny {

// A picture node whose parts are its children. The view passes points as it gets them from
// touches, and each test turns them into the machine's own coordinates first, so the tests hold
// wherever the machine stands.
class WashingMachine : public ImageNode {
public:
    // Sets both the length of the spin and the view's delay before `endWash`, so the two end
    // together.
    static constexpr float washSeconds = 6;

    WashingMachine();

    bool isOnDoor(Point point) const { return machineDoor->contains(toOwn(point)); }
    bool isOnDrum(Point point) const { return drumWindow->contains(toOwn(point)); }
    bool isOnDrawer(Point point) const { return drawerOpen->contains(toOwn(point)); }
    // The way back: from the machine's coordinates to those of its parent, where the carried
    // bundle is.
    Point drumCentre() const { return transformToParent().apply(drumWindow->position()); }

    void openDoor();
    void shutDoor();
    void fillDrum(const Load& load);
    void emptyDrum() { drumLoad->setVisible(false); }

    void openDrawer();
    void fillDrawer();
    void shutDrawer();

    void startWash(const Load& load);
    void endWash(const Load& load);
    // Any action on the load counts as spinning, so running another one on it would keep the door
    // from opening.
    bool isSpinning() const { return drumLoad->isBusy(); }

private:
    Point toOwn(Point point) const { return transformToParent().undo(point); }

    ImageNode* drumWindow;
    ImageNode* drumLoad;
    ImageNode* machineDoor;
    ImageNode* drawerOpen;
    ImageNode* drawerPowder;
    ImageNode* powerLamp;
};

} // namespace sunny
