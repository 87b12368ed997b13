// The playroom: each toy that was bought goes from the toy box onto its own silhouette on the shelves.
#pragma once

#include "levels/common/drag.h"
#include "levels/common/level_view.h"

namespace sunny {

class ArrangeToysView : public LevelView {
public:
    ArrangeToysView();

private:
    struct Toy {
        ImageNode* image;
        ImageNode* silhouette;
    };

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;

    void unpackPurchases();
    void shuffleSilhouettes();
    void shelve(Toy toy);

    ImageNode* background;
    std::vector<Toy> inBox; ///< the toys still to be placed, in the order bought
    Point boxSize;          ///< of a toy lying in the box
    Drag drag;
};

} // namespace sunny
