#include "platform/render/offscreen_canvas.h"

namespace sunny {

OffscreenCanvas::OffscreenCanvas(Size pixels)
    : target(graphics().createTarget(static_cast<int>(pixels.width), static_cast<int>(pixels.height)))
{
    setSize(canvasSize);
    setPosition(canvasCentre);
}

void OffscreenCanvas::paint(Node& node)
{
    DrawList list;
    node.drawTree(list);
    paint(list);
}

void OffscreenCanvas::paint(const DrawList& list)
{
    if (target)
        graphics().draw(list, *target);
}

Bitmap OffscreenCanvas::readBack() const
{
    return target ? graphics().readBack(*target) : Bitmap{};
}

bool OffscreenCanvas::savePng(const std::string& path) const
{
    return target && graphics().savePng(readBack(), path);
}

void OffscreenCanvas::draw(DrawList& list, const Affine& toCanvas, std::uint8_t opacity) const
{
    if (target)
        list.addQuad(target, Blend::Normal, toCanvas, ownBox(), premultiplied(tint(), opacity));
}

} // namespace sunny
