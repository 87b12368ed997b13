/*
 * Shows a treatment's progress as a bar over a back picture: advance adds to it by steps,
 * countDown fills it by itself, and clear hides and empties it for the next one.
 */
#include "levels/bedtime_health/doctor/treatment_gauge.h"

#include "platform/action/actions.h"

namespace sunny {

TreatmentGauge::TreatmentGauge()
    : progressBack(addImage("BS_PrgsBack.png", {723, 654})),
      progressGauge(add<ProgressGauge>(0, "BS_PrgsFront.png", Fill::Upwards))
{
    progressGauge->setPosition(progressBack->position());
    clear();
}

void TreatmentGauge::advance(float percent, float delay, float seconds)
{
    appear();
    progressGauge->run(chain(wait(delay), fillTo(progressGauge->percentage() + percent, seconds)));
}

void TreatmentGauge::countDown(float delay, float seconds)
{
    progressGauge->run(chain(wait(delay), call(this, &TreatmentGauge::appear), fillTo(100, seconds),
                             call(this, &TreatmentGauge::clear)));
}

void TreatmentGauge::clear()
{
    progressBack->setVisible(false);
    // Without this, a fill under way would carry on in the emptied gauge.
    progressGauge->stopActions();
    progressGauge->setPercentage(0);
}

} // namespace sunny
