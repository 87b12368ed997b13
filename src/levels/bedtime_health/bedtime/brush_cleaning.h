// Brushing the teeth before bed: a magnifier shows the mouth, and the brush raises foam wherever it has not been yet.
#pragma once

#include "levels/bedtime_health/bedtime/nursery.h"
#include "levels/common/throttled_sound.h"
#include "platform/scene/progress_gauge.h"

namespace sunny {

class BrushCleaning : public BedtimeSubLayer {
public:
    /// `onClean` is called just before the layer removes itself.
    BrushCleaning(HomeButton home, std::function<void()> onClean);

private:
    enum class Brush { Waiting, Held, Finished };

    void addMouth();
    void addFoam();
    void addBrush();
    void addGauge();
    void inviteToBrush(float hintDelay);

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;

    void lather(ImageNode* spot);
    void rinse();
    void Phase_complete();
    void Remove_FromParent();

    std::function<void()> onClean;
    Brush brushState = Brush::Waiting;

    Layer* closeUpLayer = nullptr;
    std::vector<ImageNode*> teethDirt;
    std::vector<ImageNode*> foam;
    std::vector<ImageNode*> unbrushed;
    ImageNode* brush = nullptr;
    ImageNode* brushHitBox = nullptr;
    ProgressGauge* progressGauge = nullptr;
    ThrottledSound* brushSound = nullptr;
};

} // namespace sunny
