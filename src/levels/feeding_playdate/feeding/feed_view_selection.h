// Level 2, the feeding hub. The baby cries at the table until the child picks the bottle, the cup or the bowl, and
// has whatever the child brings back from there.
#pragma once

#include "kit/children.h"
#include "levels/common/level_view.h"
#include "platform/scene/progress_gauge.h"

namespace sunny {

class FeedView_Selection : public LevelView {
public:
    FeedView_Selection();

private:
    void Create_PlayArea();
    void addBowl();
    void addBottle();
    void addCup();
    void addBaby();
    void Start_Vocal();

    void cry();
    void drinkMilk();
    void MilkAction();
    void drinkJuice();
    void eat();
    Action drinking() const;
    Action smile() const;
    void finishMeal();
    void PlayAnimation();
    void RandomAnimation();

    void onTouchesBegan(Point touch) override;
    void onKeyReleased() override;
    void open(const SceneMaker& activity);

    SkeletonAnimator* baby = nullptr;
    ImageNode* bowl = nullptr;
    ImageNode* bowlFilling = nullptr;
    ImageNode* spoon = nullptr;
    ImageNode* spoonFilling = nullptr;
    ImageNode* bottle = nullptr;
    ImageNode* travellingBottle = nullptr;
    ImageNode* bottleAtMouth = nullptr;
    Layer* cupGroup = nullptr;
    ImageNode* cup = nullptr;
    ImageNode* straw = nullptr;
    ProgressGauge* juice = nullptr;
};

} // namespace sunny
