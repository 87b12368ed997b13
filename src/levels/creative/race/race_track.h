// The world of the race. It is moved to the left as the riders move to the right in it, and never runs out of road.
#pragma once

#include "platform/scene/image_node.h"
#include "platform/scene/layer.h"

#include <array>

namespace sunny {

class RaceTrack : public Layer {
public:
    RaceTrack();

    /// The sum of the tiles' widths.
    float lapLength() const;

private:
    /// Tiles that have been left behind go to the front.
    void update(float seconds) override;
    void layAhead(ImageNode* tile);

    std::array<ImageNode*, 4> tiles{};
    float trackEnd = 0;
};

} // namespace sunny
