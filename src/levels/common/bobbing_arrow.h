// An arrow for screens that give their own hints. It points down when unturned, and waits off stage.
#pragma once

#include "platform/scene/image_node.h"

namespace sunny {

class BobbingArrow : public ImageNode {
public:
    BobbingArrow();

    /// Stands at `position` and moves by `swing` and back, in `seconds` each way, until it is put away.
    void pointAt(Point position, float rotation = 0, Point swing = {0, 10}, float seconds = 1);
    void putAway();
};

} // namespace sunny
