/*
 * Holds at most one thing without owning it: pickUp notes thing, home and grip, follow moves it,
 * and release or glideHome empties the hand, so a second call finds nothing.
 */
#include "levels/common/drag.h"

#include "platform/action/actions.h"

#include <utility>

namespace sunny {

void Drag::pickUp(ImageNode* picked, Point home, Point grip)
{
    thing = picked;
    homePosition = home;
    gripOffset = grip;
}

void Drag::follow(Point touch)
{
    if (thing)
        thing->setPosition(touch + gripOffset);
}

ImageNode* Drag::release()
{
    return std::exchange(thing, nullptr);
}

void Drag::glideHome(float seconds)
{
    if (ImageNode* dropped = release())
        dropped->run(moveTo(homePosition, seconds));
}

} // namespace sunny
