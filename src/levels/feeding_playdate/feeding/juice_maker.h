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

    /// The opening voice can switch input back on while the juicer is running.
    bool isRunning = false;

    ImageNode* powerSwitch = nullptr;
    ImageNode* stream = nullptr;
    ImageNode* strawberries = nullptr;
    ImageNode* glass = nullptr;
    ProgressGauge* juice = nullptr;
};

} // namespace sunny
