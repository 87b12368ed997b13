#include "platform/render/draw_list.h"

#include <algorithm>
#include <optional>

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

/// The least area worth testing what lies behind, in design points: smaller pictures hide little.
constexpr float smallestCover = 128 * 128;

/// Exact bounds, kept apart from `Rect` so that no sum rounds them.
struct Extent {
    float left, bottom, right, top;

    bool holds(const Extent& inner) const
    {
        return inner.left >= left && inner.right <= right && inner.bottom >= bottom && inner.top <= top;
    }
};

Extent extentOf(std::span<const Vertex> corners)
{
    Extent extent{corners[0].position.x, corners[0].position.y, corners[0].position.x, corners[0].position.y};
    for (const Vertex& corner : corners.subspan(1)) {
        extent.left = std::min(extent.left, corner.position.x);
        extent.right = std::max(extent.right, corner.position.x);
        extent.bottom = std::min(extent.bottom, corner.position.y);
        extent.top = std::max(extent.top, corner.position.y);
    }
    return extent;
}

/// The box a quad fills, if it stands upright: each corner then lies on two of its sides.
std::optional<Extent> uprightBox(std::span<const Vertex> quad)
{
    const Extent box = extentOf(quad);
    const bool upright = std::ranges::all_of(quad, [&box](const Vertex& corner) {
        return (corner.position.x == box.left || corner.position.x == box.right) &&
               (corner.position.y == box.bottom || corner.position.y == box.top);
    });
    return upright ? std::optional(box) : std::nullopt;
}

} // namespace

void DrawList::leaveOutHidden()
{
    // Quads are drawn opaque only whole, six corners at a time.
    struct Cover {
        Extent box;
        std::size_t first; // corner
    };
    std::vector<Cover> covers;
    for (const Batch& batch : batchList) {
        for (std::size_t quad = batch.first; batch.blend == Blend::Opaque && quad + 6 <= batch.first + batch.count;
             quad += 6) {
            const auto box = uprightBox(std::span(vertexList).subspan(quad, 6));
            if (box && (box->right - box->left) * (box->top - box->bottom) >= smallestCover)
                covers.push_back({*box, quad});
        }
    }
    if (covers.empty())
        return;

    std::vector<Batch> shownBatches;
    std::vector<Vertex> shown;
    shown.reserve(vertexList.size());
    for (const Batch& batch : batchList) {
        for (std::size_t corner = batch.first; corner < batch.first + batch.count; corner += 3) {
            const std::span triangle = std::span(vertexList).subspan(corner, 3);
            const Extent extent = extentOf(triangle);
            if (std::ranges::any_of(
                    covers, [&](const Cover& cover) { return cover.first > corner && cover.box.holds(extent); }))
                continue;
            if (shownBatches.empty() || shownBatches.back().texture != batch.texture ||
                shownBatches.back().blend != batch.blend)
                shownBatches.push_back({batch.texture, batch.blend, shown.size(), 0});
            shownBatches.back().count += 3;
            shown.insert(shown.end(), triangle.begin(), triangle.end());
        }
    }
    batchList = std::move(shownBatches);
    vertexList = std::move(shown);
}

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
