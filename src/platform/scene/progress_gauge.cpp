/*
 * Shows the filled part of a picture as a fan of triangles. The outline is given in shares of the
 * node's size, and each share yields both a position and a picture coordinate, so the picture is
 * uncovered and not squeezed.
 */
#include "platform/scene/progress_gauge.h"

#include <algorithm>

namespace sunny {
namespace {

// Lists the middle, the top, the corners passed and the end point. At 180 degrees the corners are
// those at 45 and 135.
std::vector<Point> sweep(float degrees, float sense)
{
    constexpr Point middle{0.5f, 0.5f};
    const auto onEdge = [=](float angle) {
        const Point ray{sense * std::sin(radians(angle)), std::cos(radians(angle))};
        // Dividing by the longer component stretches the ray to the edge of the unit square: 45
        // degrees gives the corner (1, 1).
        return middle + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    std::vector<Point> points{middle, onEdge(0)};
    for (const float corner : {45.f, 135.f, 225.f, 315.f}) {
        if (corner < degrees)
            points.push_back(onEdge(corner));
    }
    points.push_back(onEdge(degrees));
    return points;
}

} // namespace

void ProgressGauge::setPercentage(float percentage)
{
    filled = std::clamp(percentage, 0.f, 100.f);
}

std::vector<Point> ProgressGauge::outline() const
{
    const float share = filled / 100;
    switch (direction) {
    case Fill::Rightwards: return {{0, 0}, {share, 0}, {share, 1}, {0, 1}};
    case Fill::Upwards: return {{0, 0}, {1, 0}, {1, share}, {0, share}};
    case Fill::Downwards: return {{0, 1}, {1, 1}, {1, 1 - share}, {0, 1 - share}};
    case Fill::Clockwise: return sweep(share * 360, 1);
    case Fill::Anticlockwise: return sweep(share * 360, -1);
    }
    return {};
}

void ProgressGauge::draw(DrawList& list, const Affine& toCanvas, std::uint8_t opacity) const
{
    if (!picture() || filled <= 0)
        return;
    const auto vertex = [&](Point share) {
        // Shares count upwards but picture rows downwards, hence 1 minus y; the clamp keeps
        // rounding inside the picture.
        return Vertex{toCanvas.apply(Point{share.x * width(), share.y * height()}),
                      premultiplied(tint(), opacity),
                      {std::clamp(share.x, 0.f, 1.f), std::clamp(1 - share.y, 0.f, 1.f)}};
    };
    const std::vector<Point> fan = outline();
    // Each triangle starts at the first point, so four points make two triangles.
    for (std::size_t i = 2; i < fan.size(); ++i)
        list.addTriangles(picture(), Blend::Normal, std::array{vertex(fan[0]), vertex(fan[i - 1]), vertex(fan[i])});
}

} // namespace sunny
