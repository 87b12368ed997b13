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
constexpr float smallestCover = 64 * 64;
/// A quad behind many covers is cut by the largest until it is in this many boxes, or a few more.
constexpr std::size_t mostPieces = 24;

/// Exact bounds, kept apart from `Rect` so that no sum rounds them.
struct Extent {
    float left, bottom, right, top;

    bool operator==(const Extent&) const = default;
    float area() const { return (right - left) * (top - bottom); }

    bool holds(const Extent& inner) const
    {
        return inner.left >= left && inner.right <= right && inner.bottom >= bottom && inner.top <= top;
    }
    bool overlaps(const Extent& other) const
    {
        return other.left < right && other.right > left && other.bottom < top && other.top > bottom;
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

bool sameCorner(const Vertex& one, const Vertex& other)
{
    return one.position == other.position && one.uv == other.uv && one.color == other.color;
}

/// Two triangles that fill an upright box as `addQuad` lays them out, in one colour, with texture coordinates that run
/// along the box's sides. Any smaller box of it can be drawn on its own with the same pixels.
class UprightQuad {
public:
    static std::optional<UprightQuad> of(std::span<const Vertex> six)
    {
        if (!sameCorner(six[3], six[0]) || !sameCorner(six[4], six[2]))
            return std::nullopt;
        const std::array corners{six[0], six[1], six[2], six[5]};
        const auto box = uprightBox(corners);
        const bool diagonal = six[0].position.x != six[2].position.x && six[0].position.y != six[2].position.y;
        if (!box || !diagonal ||
            std::ranges::any_of(corners, [&](const Vertex& corner) { return corner.color != six[0].color; }))
            return std::nullopt;
        UprightQuad quad{*box, six[0].color};
        int found = 0;
        for (const Vertex& corner : corners) {
            const bool right = corner.position.x == box->right;
            const bool top = corner.position.y == box->top;
            (top ? (right ? quad.topRight : quad.topLeft) : (right ? quad.bottomRight : quad.bottomLeft)) = corner.uv;
            found |= 1 << (2 * top + right);
        }
        // Either u follows x and v follows y, or the picture is turned a quarter and they swap.
        const Point bl = quad.bottomLeft, br = quad.bottomRight, tl = quad.topLeft, tr = quad.topRight;
        const bool straight = bl.x == tl.x && br.x == tr.x && bl.y == br.y && tl.y == tr.y;
        const bool turned = bl.x == br.x && tl.x == tr.x && bl.y == tl.y && br.y == tr.y;
        return found == 0b1111 && (straight || turned) ? std::optional(quad) : std::nullopt;
    }

    const Extent box;

    /// Six corners that fill `part` of the box. Its sides keep their exact texture coordinates.
    std::array<Vertex, 6> cut(const Extent& part) const
    {
        const auto at = [this](float x, float y) {
            const float across = (x - box.left) / (box.right - box.left);
            const float up = (y - box.bottom) / (box.top - box.bottom);
            return Vertex{
                {x, y}, color, lerp(lerp(bottomLeft, bottomRight, across), lerp(topLeft, topRight, across), up)};
        };
        const Vertex bottomLeftCorner = at(part.left, part.bottom);
        const Vertex topRightCorner = at(part.right, part.top);
        return {bottomLeftCorner, at(part.right, part.bottom), topRightCorner, bottomLeftCorner,
                topRightCorner,   at(part.left, part.top)};
    }

private:
    UprightQuad(const Extent& box, Pixel color) : box(box), color(color) {}

    Pixel color;
    Point bottomLeft, bottomRight, topLeft, topRight; // texture coordinates
};

/// The texture coordinates across a sliver are too imprecise to sample from, so no box is cut down to one.
bool isSliver(const Extent& box)
{
    constexpr float thinnest = 2; // design points
    return box.right - box.left < thinnest || box.top - box.bottom < thinnest;
}

/// Leaves what the boxes hold outside `cover`: each box that it overlaps becomes up to four, unless one is a sliver.
void takeAway(const Extent& cover, std::vector<Extent>& boxes)
{
    for (std::size_t i = boxes.size(); i-- > 0;) {
        const Extent box = boxes[i];
        if (!cover.overlaps(box))
            continue;
        const float bottom = std::max(box.bottom, cover.bottom);
        const float top = std::min(box.top, cover.top);
        std::array<Extent, 4> parts;
        std::size_t count = 0;
        if (box.bottom < cover.bottom)
            parts[count++] = {box.left, box.bottom, box.right, cover.bottom};
        if (cover.top < box.top)
            parts[count++] = {box.left, cover.top, box.right, box.top};
        if (box.left < cover.left)
            parts[count++] = {box.left, bottom, cover.left, top};
        if (cover.right < box.right)
            parts[count++] = {cover.right, bottom, box.right, top};
        const auto kept = std::span(parts).first(count);
        if (std::ranges::any_of(kept, isSliver))
            continue;
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
        boxes.insert(boxes.end(), kept.begin(), kept.end());
    }
}

/// Leaves what a box holds on the canvas, which is all that is ever seen.
Extent onCanvas(const Extent& box)
{
    const Extent on{std::max(box.left, 0.0f), std::max(box.bottom, 0.0f), std::min(box.right, canvasSize.width),
                    std::min(box.top, canvasSize.height)};
    return isSliver(on) ? box : on;
}

} // namespace

void DrawList::leaveOutHidden()
{
    // Quads are drawn opaque only whole, six corners at a time.
    struct Cover {
        Extent box;
        std::size_t first; // corner
        float area;
    };
    std::vector<Cover> covers;
    for (const Batch& batch : batchList) {
        for (std::size_t quad = batch.first; batch.blend == Blend::Opaque && quad + 6 <= batch.first + batch.count;
             quad += 6) {
            const auto box = uprightBox(std::span(vertexList).subspan(quad, 6));
            const float area = box ? box->area() : 0;
            if (area >= smallestCover)
                covers.push_back({*box, quad, area});
        }
    }
    // A quad is cut into a few pieces at most, so the largest covers are taken away first.
    std::vector<const Cover*> largestFirst;
    for (const Cover& cover : covers)
        largestFirst.push_back(&cover);
    std::ranges::sort(largestFirst, std::ranges::greater{}, &Cover::area);

    std::vector<Batch> shownBatches;
    std::vector<Vertex> shown;
    shown.reserve(vertexList.size());
    std::vector<Extent> pieces;
    for (const Batch& batch : batchList) {
        const auto show = [&](std::span<const Vertex> corners) {
            if (shownBatches.empty() || shownBatches.back().texture != batch.texture ||
                shownBatches.back().blend != batch.blend)
                shownBatches.push_back({batch.texture, batch.blend, shown.size(), 0});
            shownBatches.back().count += corners.size();
            shown.insert(shown.end(), corners.begin(), corners.end());
        };
        const std::size_t end = batch.first + batch.count;
        for (std::size_t corner = batch.first; corner < end;) {
            // Covers are listed in drawing order.
            const std::span inFront(
                std::ranges::partition_point(covers, [corner](const Cover& cover) { return cover.first <= corner; }),
                covers.end());
            const auto quad =
                corner + 6 <= end ? UprightQuad::of(std::span(vertexList).subspan(corner, 6)) : std::nullopt;
            const std::span triangle = std::span(vertexList).subspan(corner, 3);
            const Extent extent = quad ? quad->box : extentOf(triangle);
            if (std::ranges::any_of(inFront, [&](const Cover& cover) { return cover.box.holds(extent); })) {
                corner += quad ? 6 : 3;
                continue;
            }
            if (!quad) {
                show(triangle);
                corner += 3;
                continue;
            }
            // Small quads are drawn as they stand: cutting them saves little.
            pieces.assign(1, extent);
            if (extent.area() >= smallestCover) {
                pieces[0] = onCanvas(extent);
                for (const Cover* cover : largestFirst) {
                    if (cover->first > corner)
                        takeAway(cover->box, pieces);
                    if (pieces.size() > mostPieces)
                        break;
                }
            }
            if (pieces.size() == 1 && pieces[0] == extent) {
                show(std::span(vertexList).subspan(corner, 6));
            } else {
                for (const Extent& piece : pieces)
                    show(quad->cut(piece));
            }
            corner += 6;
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
    const bool upright = transform.b == 0 && transform.c == 0;
    const auto& patches = texture ? texture->patches() : plainColor;
    // The parts of a picture never overlap, so the opaque ones go first, in one batch.
    for (const bool opaque : {true, false}) {
        for (const Patch& patch : patches) {
            for (const Patch& part :
                 upright && !patch.upright.empty() ? std::span(patch.upright) : std::span(&patch, 1)) {
                if (part.opaque != opaque || !part.uv.intersects(Affine{}.apply(uv)))
                    continue;
                const auto at = [&](float u, float v) { return cornerOf(transform, box, uv, part.uv, {u, v}, color); };
                const Vertex bottomLeft = at(uv.x, uv.top());
                const Vertex topRight = at(uv.right(), uv.y);
                const bool hidesAll = blend == Blend::Normal && color.alpha == 255 && part.opaque;
                addTriangles(
                    texture, hidesAll ? Blend::Opaque : blend,
                    std::array{bottomLeft, at(uv.right(), uv.top()), topRight, bottomLeft, topRight, at(uv.x, uv.y)});
            }
        }
    }
}

void DrawList::clear()
{
    batchList.clear();
    vertexList.clear();
}

} // namespace sunny
