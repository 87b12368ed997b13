#include "platform/render/draw_list.h"

#include <algorithm>

namespace sunny {
namespace {

/// Keeps a corner's texture coordinates inside a patch, and moves the corner along.
Vertex cornerOf(const Affine& transform, const Rect& box, const Rect& uv, const Rect& patch, Point corner, Pixel color)
{
    const Point inside{std::clamp(corner.x, patch.x, patch.right()), std::clamp(corner.y, patch.y, patch.top())};
    const Point inBox{box.x + (inside.x - uv.x) / uv.width * box.width,
                      box.top() - (inside.y - uv.y) / uv.height * box.height};
    return {transform.apply(inBox), color, inside};
}

} // namespace

void DrawList::addTriangles(const Picture& texture, Blend blend, std::span<const Vertex> corners)
{
    if (corners.empty() || (texture && texture->patches().empty()))
        return;
    if (batchList.empty() || batchList.back().texture != texture || batchList.back().blend != blend)
        batchList.push_back({texture, blend, vertexList.size(), 0});
    batchList.back().count += corners.size();
    vertexList.insert(vertexList.end(), corners.begin(), corners.end());
}

void DrawList::addQuad(const Picture& texture, Blend blend, const Affine& transform, const Rect& box, Pixel color,
                       const Rect& uv)
{
    const Rect covered = transform.apply(box);
    if (color == Pixel{} || covered.width <= 0 || covered.height <= 0 ||
        !covered.intersects({0, 0, canvasSize.width, canvasSize.height}))
        return;

    static const std::vector<Patch> plainColor{{wholeTexture}};
    for (const Patch& patch : texture ? texture->patches() : plainColor) {
        if (!patch.uv.intersects(Affine{}.apply(uv)))
            continue;
        const auto at = [&](float u, float v) { return cornerOf(transform, box, uv, patch.uv, {u, v}, color); };
        const Vertex bottomLeft = at(uv.x, uv.top());
        const Vertex topRight = at(uv.right(), uv.y);
        const bool hidesAll = blend == Blend::Normal && color.alpha == 255 && patch.opaque;
        addTriangles(texture, hidesAll ? Blend::Opaque : blend,
                     std::array{bottomLeft, at(uv.right(), uv.top()), topRight, bottomLeft, topRight, at(uv.x, uv.y)});
    }
}

void DrawList::clear()
{
    batchList.clear();
    vertexList.clear();
}

} // namespace sunny
