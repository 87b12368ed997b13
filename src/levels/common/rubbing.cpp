/*
 * Shifts a node's opacity by one step per call and reports when it reaches 0 or 255.
 */
#include "levels/common/rubbing.h"

namespace sunny {

bool rubAway(Node* target, int step)
{
    target->setOpacity(target->opacity() - step);
    return target->opacity() == 0;
}

bool rubOn(Node* target, int step)
{
    target->setOpacity(target->opacity() + step);
    return target->opacity() == 255;
}

} // namespace sunny
