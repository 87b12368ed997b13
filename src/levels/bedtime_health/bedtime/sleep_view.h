// Level 4, bedtime. The sleeping child keeps kicking the blanket off. While it is on, the toothbrush, the book and
// the bottle on the shelf each open a sub-layer over the room. The level has no end.
#pragma once

#include "kit/skeleton_sprite.h"
#include "levels/bedtime_health/bedtime/nursery.h"
#include "levels/common/drag.h"

namespace sunny {

class SleepView : public LevelView {
public:
    SleepView();

private:
    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;
    void onKeyReleased() override;

    void BlenketMove_schedule();
    void Blenket_Move();
    void showBlanketHint();
    void grabBlanket(Point touch);
    void pullBlanket(Point touch);
    /// The blanket stays where it is, still off, and the hint over the bed returns.
    ImageNode* letGo();
    void tuckIn();

    void tapShelfItem(ImageNode* item, void (SleepView::*open)());
    void Open_BrushView();
    void Open_BookView();
    void Open_MilkView();
    BedtimeSubLayer::HomeButton subLayerHome();
    void uncover();
    void backToSleep();

    void milk_action();
    void Tap_Reset() { tapLocked = false; }
    void startSleepingSound();
    void Entry_Sound();

    Nursery room{};
    FxSkeletonSprite* lipsBottle = nullptr;
    Node* Z_Par = nullptr;
    ImageNode* blanket = nullptr;
    ImageNode* blanketHint = nullptr;
    ImageNode* shelfMilkBottle = nullptr;
    ImageNode* shelfBrush = nullptr;
    ImageNode* shelfBook = nullptr;
    Node* subLayer = nullptr;

    Drag drag;
    bool isBlanketOff = false;
    bool tapLocked = false; ///< while the child drinks
};

} // namespace sunny
