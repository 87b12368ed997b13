// A window-sized, initially transparent surface that keeps what is drawn into it. As a node it covers the canvas, and
// draws only the parts that something was painted into.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

namespace sunny {

class OffscreenCanvas : public Node {
public:
    /// `pixels` sets the resolution only: the whole design canvas is always stretched over it.
    explicit OffscreenCanvas(Size pixels = canvasSize);

    /// Draws a node and its children where they would stand if their parent filled the canvas.
    void paint(Node& node);
    void paint(const DrawList& list);

    Bitmap readBack() const;
    bool savePng(const std::string& path) const;

protected:
    void draw(DrawList& list, const Affine& toCanvas, std::uint8_t opacity) const override;

private:
    /// What has been painted is kept track of in tiles of the design canvas, so that only those are drawn.
    static constexpr int tileSide = 64; // design points
    static constexpr int tilesAcross = static_cast<int>(canvasSize.width) / tileSide;
    static constexpr int tilesUp = static_cast<int>(canvasSize.height) / tileSide;

    Picture target;
    std::array<bool, tilesAcross * tilesUp> painted{};
};

} // namespace sunny
