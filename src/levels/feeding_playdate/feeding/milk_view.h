// Making a bottle of milk: two scoops of powder, water from the jug, a good shake. It is a screen of the feeding
// level and a sub-layer of the bedroom.
#pragma once

#include "levels/feeding_playdate/feeding/feeding_activity.h"
#include "levels/feeding_playdate/feeding/tilting.h"
#include "platform/scene/progress_gauge.h"

namespace sunny {

class MilkView : public FeedingActivity {
public:
    /// What a sub-layer tells the screen beneath it.
    struct Owner {
        std::function<void()> onMilkReady; ///< just before the layer removes itself
        std::function<void()> onHomeTapped;
        std::function<void()> onClosedByHome; ///< once the layer is gone
    };

    /// A screen of its own, which ends at the feeding hub.
    MilkView();
    /// A sub-layer of a screen that is already squashed and that handles the back key.
    explicit MilkView(Owner owner);

private:
    enum class Step { FirstScoop, SecondScoop, PourWater, TapBottle, Shake };
    /// A scoop that is let go full is still `Held`: it follows the next finger, wherever that lands.
    enum class Scoop { Resting, Held, HeldFull, Poured };

    void setStage();
    void Create_PlayArea();
    void addShakeArrows();
    void pointAtPowderBox();

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;
    void onAcceleration(float x) override;
    void onKeyReleased() override { leaveUnfinished(); }

    void pickUpScoop();
    void fillScoop();
    void pourPowder();
    void Reset_Value();
    void bringJug();
    void pourWater(float tilt);
    void JugAnimation();
    void shakeBottle();
    void Endvocal();
    void Remove_FromParent();

    std::function<void()> onMilkReady;
    Step step = Step::FirstScoop;
    Scoop scoopState = Scoop::Resting;

    ImageNode* background = nullptr;
    ImageNode* bottleBack = nullptr;
    ImageNode* bottleFront = nullptr;
    ImageNode* bottleNeck = nullptr;
    ImageNode* neckOverlay = nullptr;
    ImageNode* teat = nullptr;
    ImageNode* milk = nullptr;
    ProgressGauge* water = nullptr;
    ImageNode* powderInBottle = nullptr;
    ImageNode* powderBox = nullptr;
    ImageNode* scoop = nullptr;
    ImageNode* powderInScoop = nullptr;
    ImageNode* fillTarget = nullptr;
    WaterJug* jug = nullptr;
    ImageNode* stream = nullptr;
    TiltArrow* tiltArrow = nullptr;
    std::vector<ImageNode*> shakeArrows;
};

} // namespace sunny
