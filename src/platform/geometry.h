// Points, boxes, colours and transforms. Distances are design points, y is up and angles are clockwise degrees.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace sunny {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    /// Takes any mix of number types, so that `{centre.x + 20, row * 110}` needs no casts.
    template <class X, class Y>
    constexpr Point(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up))
    {
    }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr bool operator==(const Point&) const = default;
};

inline float distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// Exactly `from` at 0 and exactly `to` at 1.
inline Point lerp(Point from, Point to, float share)
{
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

constexpr float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// The design canvas, which the host stretches to its window.
inline constexpr Size canvasSize{768, 1024};
inline constexpr Point canvasCentre = canvasSize.centre();
/// The shape of the game's surface, which is what the player sees: the design canvas is stretched to it.
inline constexpr Size surfaceShape{768, 1280};
/// Where things wait while they are not in use.
inline constexpr Point offStage{100000, 100000};

/// A box given by its bottom-left corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }

    /// An empty box contains nothing, so whatever is scaled to 0 cannot be tapped...
    constexpr bool contains(Point p) const
    {
        return width > 0 && height > 0 && p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
    /// ...but it still meets a box that it lies in.
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
};

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright box around the transformed one.
    Rect apply(const Rect& box) const;
    /// The point that maps to `p`; far outside every box if the transform has collapsed.
    Point undo(Point p) const;
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const;
};

} // namespace sunny
