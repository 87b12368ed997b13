/*
 * Prints paint onto a canvas: a single mark for a touch, or a batch of randomly turned dabs for a
 * movement.
 */
#include "levels/creative/painting/artwork.h"

#include "platform/random.h"
#include "platform/scene/image_node.h"

namespace sunny {

void PaintCanvas::press(Node& stamp, Point position, float scale)
{
    stamp.setPosition(position);
    stamp.setScale(scale);
    paint(stamp);
}

void PaintCanvas::sweep(Point from, Point to, const Dabs& dabs)
{
    ImageNode dab(roundBrush);
    dab.setScale(dabs.scale);
    dab.setTint(dabs.tint);
    dab.setBlend(dabs.blend);

    DrawList batch;
    const float length = distance(from, to);
    for (int step = 0; step <= static_cast<int>(length); ++step) {
        if (dabs.patchy && randomInt(0, 1) == 0)
            continue;
        // A length of 2.5 gives steps 0, 1 and 2, which lie 0, 0.4 and 0.8 of the way back.
        dab.setPosition(lerp(to, from, static_cast<float>(step) / length));
        dab.setRotation(static_cast<float>(randomInt(0, 359)));
        dab.drawTree(batch);
    }
    paint(batch);
}

} // namespace sunny
