// A window-sized, initially transparent surface that keeps what is drawn into it. As a node it covers the canvas.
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
    Picture target;
};

} // namespace sunny
