// Packing for a day out: nine things go into the bag. The nine toys among them can be carried about, but stay home.
#pragma once

#include "levels/common/level_view.h"

namespace sunny {

class BagPackView : public LevelView {
public:
    BagPackView();

private:
    enum class Kind { ToPack, Packed, Toy };

    struct Thing {
        ImageNode* image;
        Point home;
        Kind kind;
    };

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;

    void pack(Thing& thing);
    /// Nothing else can be taken until the thing has arrived, and it then has the given draw order.
    Action flyTo(Point place, int drawOrder);

    std::vector<Thing> things; ///< where two overlap, the earlier is taken
    Thing* held = nullptr;
    bool flying = false;
};

} // namespace sunny
