// Packing for a day out: nine things go into the bag. The nine toys among them can be carried about, but stay home.
#pragma once

#include "levels/common/drag.h"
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
    /// Nothing else can be taken until the flight has landed.
    void fly(ImageNode* image, Action flight);
    /// The end of a flight: the thing takes the draw order, and others can be taken again.
    Action landing(int drawOrder);

    std::vector<Thing> things; ///< where two overlap, the earlier is taken
    Drag drag;
    bool flying = false;
};

} // namespace sunny
