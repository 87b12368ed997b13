// The upright gauge at the right edge, which shows how far a treatment has come. It is out of sight between them.
#pragma once

#include "platform/scene/progress_gauge.h"

namespace sunny {

class TreatmentGauge : public Node {
public:
    TreatmentGauge();

    /// Appears, and after `delay` fills by `percent` more.
    void advance(float percent, float delay, float seconds);
    void appear() { progressBack->setVisible(true); }
    /// After `delay` appears, fills to the top and clears itself.
    void countDown(float delay, float seconds);
    /// Hides and empties it.
    void clear();

private:
    ImageNode* progressBack;
    ProgressGauge* progressGauge;
};

} // namespace sunny
