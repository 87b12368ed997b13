// The juicer, which follows the cutting board: one tap on its switch turns the strawberry into a glass of juice.
#pragma once

#include "levels/feeding_playdate/feeding/feeding_activity.h"
#include "platform/scene/progress_gauge.h"

namespace sunny {

class JuiceMaker : public FeedingActivity {
public:
    JuiceMaker();

private:
    void Start_Vocal();
    void onTouchesBegan(Point touch) override;
    void blend();
    void Remove_FromParent() { serve(Dish::Juice); }

    /// The switch works once. Input stays on meanwhile, for the back key.
    bool isRunning = false;

    ImageNode* powerSwitch = nullptr;
    ImageNode* stream = nullptr;
    ImageNode* strawberries = nullptr;
    ImageNode* glass = nullptr;
    ProgressGauge* juice = nullptr;
};

} // namespace sunny
