// The ten toys of the repair bench, and what each needs.
#pragma once

#include "platform/geometry.h"

#include <optional>
#include <vector>

namespace sunny {

inline constexpr int lastToy = 10;
/// The toy that the bench shows next. It outlasts the level, and stays at the last toy.
inline int whichtoy = 1;

enum class Job { Piece, Stitch, Screws, Drill, Scrub, Hammer, Pump, Glue };

/// One item of the panel.
struct Repair {
    Job job;
    Point target{};   ///< where a piece belongs
    int heldLook = 0; ///< the "use" picture of a piece that, once taken, looks other than its faint target
};

/// Dirt or a dent, drawn over the toy.
struct Blemish {
    int look; ///< its "use" picture
    Point position;
};

struct Gluing {
    std::size_t piece; ///< index into the repairs
    Point tubePosition;
    bool squelchesEarly = false; ///< as the drop has grown, rather than as it has gone
    bool hinted = true;
};

struct BrokenToy {
    Point position;
    std::vector<Repair> repairs;
    std::optional<Gluing> glue{}; ///< follows the repairs, and has no item in the panel
    std::optional<Blemish> dirt{};
    std::optional<Blemish> dent{};
    bool cheersDentEarly = false; ///< as the dent goes, rather than when the hammer has left
};

/// `number` runs from 1 to `lastToy`.
const BrokenToy& brokenToy(int number);

} // namespace sunny
