// What the level map shows besides its levels.
#pragma once

#include "platform/scene/layer.h"

namespace sunny {

/// The ground, the things that stand about on it, and the two cars that take turns on the road.
void addLandscape(Node* map);

/// Ten trees, of which more and more begin to sway, each at its own pace.
class SwayingTrees : public Layer {
public:
    SwayingTrees();

private:
    void tree_effect_1();
};

} // namespace sunny
