/*
 * Bounds, inverse and composition of affine maps.
 */
#include "platform/geometry.h"

#include <algorithm>

namespace sunny {

Rect Affine::apply(const Rect& box) const
{
    // The two sides map to vectors, and their negative parts move the lower corner. A 2 by 1 box
    // at the origin under a = 0, b = 1, c = -1, d = 0 gives across (0, 2) and up (-1, 0), hence x
    // -1, y 0, width 1, height 2.
    const Point corner = apply(Point{box.x, box.y});
    const Point across{a * box.width, b * box.width};
    const Point up{c * box.height, d * box.height};
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Point Affine::undo(Point p) const
{
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-12f)
        return {-1e7f, -1e7f};
    const Point from = p - Point{tx, ty};
    return {(d * from.x - c * from.y) / determinant, (a * from.y - b * from.x) / determinant};
}

Affine Affine::operator*(const Affine& inner) const
{
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

} // namespace sunny
