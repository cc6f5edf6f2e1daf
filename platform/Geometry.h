// Plain geometry types in screen points, y growing upward, origin bottom left.
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
};

struct Size {
    float width = 0;
    float height = 0;
};

// The design space the game is laid out in, in units; the visible size maps onto it
// through the two scale ratios.
inline constexpr Size kDesignSize{768, 1024};

// Axis-aligned rectangle. An empty rectangle (zero width or height) contains no
// point and intersects nothing; otherwise the edges belong to the rectangle.
struct Rect {
    Vec2 origin;
    Size size;

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    bool empty() const { return size.width <= 0 || size.height <= 0; }
    bool containsPoint(Vec2 p) const;
    bool intersectsRect(const Rect& other) const;
    // The part of this rectangle that lies inside the other; empty when they do not meet.
    Rect intersection(const Rect& other) const;
};

// The lowest and the highest x and y among four points.
struct Bounds {
    Vec2 min;
    Vec2 max;
};
Bounds boundsOf(const Vec2 (&points)[4]);

struct Color4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // A rectangle's four corners mapped, counter-clockwise from its bottom left.
    void applyToCorners(const Rect& r, Vec2 (&out)[4]) const;
    // The axis-aligned box around a rectangle's four mapped corners.
    Rect applyToRect(const Rect& r) const;
    // this ∘ inner: applies inner first.
    Affine then(const Affine& inner) const;
    Affine inverse() const;
};

}  // namespace engine
