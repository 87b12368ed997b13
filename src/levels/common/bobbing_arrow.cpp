/*
 * Keeps one arrow parked until pointAt sets it bobbing at a place; each new call first stops the
 * bob before it, and putAway parks it again.
 */
#include "levels/common/bobbing_arrow.h"

#include "kit/custom_actions.h"
#include "kit/hints.h"

namespace sunny {

BobbingArrow::BobbingArrow() : ImageNode("Common_ArrowIndication.png")
{
    putAway();
}

void BobbingArrow::pointAt(Point position, float rotation, Point swing, float seconds)
{
    stopActions();
    setPosition(position);
    setRotation(rotation);
    run(bob(swing, seconds));
}

void BobbingArrow::putAway()
{
    park(this);
}

} // namespace sunny
