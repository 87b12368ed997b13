// The child's painting: two clear canvases, so that a line's rim always lies under every line's core.
#pragma once

#include "platform/render/offscreen_canvas.h"

namespace sunny {

inline constexpr std::string_view roundBrush = "HighLighter_Brush.png";

/// How the dabs of a moving finger look.
struct Dabs {
    float scale;
    Color tint = white;
    Blend blend = Blend::Normal;
    bool patchy = false; ///< about every other dab is left out
};

class PaintCanvas : public OffscreenCanvas {
public:
    /// Leaves one print of a node that is not on stage.
    void press(Node& stamp, Point position, float scale = 1);
    /// Lays a dab on every point from `to` back to `from`, in one batch. The points must differ.
    void sweep(Point from, Point to, const Dabs& dabs);
};

class Artwork : public Node {
public:
    PaintCanvas* const lower = add<PaintCanvas>();
    PaintCanvas* const upper = add<PaintCanvas>();
};

} // namespace sunny
