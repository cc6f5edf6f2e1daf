// Rectangle tests and affine arithmetic.
#include "platform/Geometry.h"

#include <algorithm>

namespace engine {

// Answers rectangle tests and combines, applies and inverts affine transforms. Edges belong to a
// rectangle, and an empty one contains and meets nothing. Transformed rectangles come back as
// upright bounds, built from their four corners.
bool Rect::containsPoint(Vec2 p) const {
    if (empty()) return false;
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersectsRect(const Rect& other) const {
    if (empty() || other.empty()) return false;
    // Rectangles that just touch count as meeting, so intersection can return one of zero width or
    // height.
    return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() || other.maxY() < minY());
}

Rect Rect::intersection(const Rect& other) const {
    if (!intersectsRect(other)) return {};
    const float x0 = std::max(minX(), other.minX()), y0 = std::max(minY(), other.minY());
    const float x1 = std::min(maxX(), other.maxX()), y1 = std::min(maxY(), other.maxY());
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

Bounds boundsOf(const Vec2 (&points)[4]) {
    Bounds e{points[0], points[0]};
    for (const Vec2& p : points) {
        e.min.x = std::min(e.min.x, p.x);
        e.max.x = std::max(e.max.x, p.x);
        e.min.y = std::min(e.min.y, p.y);
        e.max.y = std::max(e.max.y, p.y);
    }
    return e;
}

// The result applies in first and this transform second. With a scale of 2 here and a shift of 3
// in in, tx becomes 2 * 3 = 6.
Affine Affine::then(const Affine& in) const {
    Affine r;
    r.a = a * in.a + c * in.b;
    r.b = b * in.a + d * in.b;
    r.c = a * in.c + c * in.d;
    r.d = b * in.c + d * in.d;
    r.tx = a * in.tx + c * in.ty + tx;
    r.ty = b * in.tx + d * in.ty + ty;
    return r;
}

void Affine::applyToCorners(const Rect& r, Vec2 (&out)[4]) const {
    out[0] = apply({r.minX(), r.minY()});
    out[1] = apply({r.maxX(), r.minY()});
    out[2] = apply({r.maxX(), r.maxY()});
    out[3] = apply({r.minX(), r.maxY()});
}

Rect Affine::applyToRect(const Rect& r) const {
    Vec2 corners[4];
    applyToCorners(r, corners);
    const Bounds e = boundsOf(corners);
    return Rect{e.min, {e.max.x - e.min.x, e.max.y - e.min.y}};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0, has no inverse; the all-zero
    // result avoids dividing by zero.
    if (det == 0) return Affine{0, 0, 0, 0, 0, 0};
    Affine r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Undoes the shift through the inverted matrix: a scale of 2 with tx = 6 gives 0.5 and -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace engine
