#include "platform/render/draw_list.h"

namespace sunny {

void DrawList::addTriangles(const Picture& texture, Blend blend, std::span<const Vertex> corners)
{
    if (corners.empty())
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
    if (blend == Blend::Normal && color.alpha == 255 && texture && texture->opaque)
        blend = Blend::Opaque;

    const Vertex bottomLeft{transform.apply(Point{box.x, box.y}), color, {uv.x, uv.top()}};
    const Vertex bottomRight{transform.apply(Point{box.right(), box.y}), color, {uv.right(), uv.top()}};
    const Vertex topRight{transform.apply(Point{box.right(), box.top()}), color, {uv.right(), uv.y}};
    const Vertex topLeft{transform.apply(Point{box.x, box.top()}), color, {uv.x, uv.y}};
    addTriangles(texture, blend, std::array{bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

void DrawList::clear()
{
    batchList.clear();
    vertexList.clear();
}

} // namespace sunny
