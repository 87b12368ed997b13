/*
 * Drawing goes into a texture and is also noted in a grid of tiles, which later tells which parts
 * of that texture to hand on. Painting a node collects its tree into a list first, so both kinds
 * of paint end in the same place. Tiles are marked from each triangle's bounding box and nothing
 * here unmarks them, so the grid may claim too much. Without a target, painting, drawing and
 * saving do nothing, and reading back gives an empty bitmap.
 */
#include "platform/render/offscreen_canvas.h"

#include <algorithm>
#include <cmath>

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
    if (!target)
        return;
    graphics().draw(list, *target);
    // Smoothing spreads a picture's edge a little into the pixels around it.
    constexpr float spread = 2; // design points
    const auto& corners = list.vertices();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const auto [low, high] =
            std::minmax({corners[i].position.x, corners[i + 1].position.x, corners[i + 2].position.x});
        const auto [bottom, top] =
            std::minmax({corners[i].position.y, corners[i + 1].position.y, corners[i + 2].position.y});
        const auto tile = [](float at, int tiles) {
            return std::clamp(static_cast<int>(std::floor(at / tileSide)), 0, tiles - 1);
        };
        // A triangle from x = 66 to 127 reaches 64 to 129 once spread, so columns 1 and 2 are
        // marked; without the spread column 2 would be missed.
        for (int row = tile(bottom - spread, tilesUp); row <= tile(top + spread, tilesUp); ++row) {
            for (int column = tile(low - spread, tilesAcross); column <= tile(high + spread, tilesAcross); ++column)
                painted[row * tilesAcross + column] = true;
        }
    }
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
    if (!target)
        return;
    const Pixel color = premultiplied(tint(), opacity);
    // The tiles fit only an upright node of exactly the canvas's size; turned, slanted or resized,
    // it goes out as one quad.
    if (toCanvas.b != 0 || toCanvas.c != 0 || width() != canvasSize.width || height() != canvasSize.height) {
        list.addQuad(target, Blend::Normal, toCanvas, ownBox(), color);
        return;
    }
    // Each row of tiles as runs of painted ones; the texture's rows run from the top.
    for (int row = 0; row < tilesUp; ++row) {
        for (int column = 0; column < tilesAcross;) {
            const auto first = painted.begin() + row * tilesAcross;
            const int start = static_cast<int>(std::find(first + column, first + tilesAcross, true) - first);
            // With tiles 2, 3 and 6 painted this gives runs 2 to 4 and 6 to 7, ends left out; with
            // none left, both searches stop at the row's end.
            column = static_cast<int>(std::find(first + start, first + tilesAcross, false) - first);
            if (column == start)
                break;
            const Rect box{static_cast<float>(start * tileSide), static_cast<float>(row * tileSide),
                           static_cast<float>((column - start) * tileSide), tileSide};
            list.addQuad(target, Blend::Normal, toCanvas, box, color,
                         {box.x / canvasSize.width, 1 - box.top() / canvasSize.height, box.width / canvasSize.width,
                          box.height / canvasSize.height});
        }
    }
}

} // namespace sunny
