// What one frame draws, as a flat list of drawing operations in target pixels, and the
// pixels that differ between two such lists.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

namespace engine {

class Texture;
class RenderTarget;

// A rectangle of whole pixels, y down from the target's top row; x1 and y1 are past
// the last column and row.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    PixelRect intersect(const PixelRect& o) const;
    // The smallest rectangle holding both (an empty side gives the other).
    PixelRect unite(const PixelRect& o) const;
    bool intersects(const PixelRect& o) const { return !intersect(o).empty(); }
    bool operator==(const PixelRect& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

enum class BlendMode : std::uint8_t { Replace, Blend, Add };

enum class DrawKind : std::uint8_t {
    Fill,    // a rectangle of colour
    Image,   // a texture over a mapped quad, with opacity
    Target,  // another render target (a canvas) over a mapped quad
    Quads,   // tinted quads of one texture, source-alpha blended (particles)
    Erase,   // a mapped quad made fully transparent
};

// A tinted quad in target pixels: corners counter-clockwise from the content's bottom
// left, matching the texture's bottom-left, bottom-right, top-right, top-left.
struct PixelQuad {
    Vec2 corners[4];
    Color4B colour;
    bool operator==(const PixelQuad& o) const;
};

struct DrawOp {
    DrawKind kind = DrawKind::Fill;
    // Who drew it: the node's serial and the how-manyth operation of that node. Lists
    // are compared by these.
    std::uint64_t node = 0;
    int part = 0;
    // Image and Quads: the texture and its serial; Target: the target and its version.
    Texture* texture = nullptr;
    RenderTarget* target = nullptr;
    std::uint64_t source = 0;
    // Content space (0,0)-(size), y up, to target pixels, y down.
    Affine toPixels;
    Size size;
    Color4B colour;  // Fill: the colour; Image and Target: alpha is the opacity
    bool flipX = false;
    BlendMode blend = BlendMode::Blend;
    // Quads: their range in the list's quads.
    std::size_t firstQuad = 0, quadCount = 0;
    // Drawing stays inside clip; box is what it may touch, already clipped.
    PixelRect clip;
    PixelRect box;
    // Target: the part of the target written since the list before this one was made
    // (in the target's own pixels); empty when unknown.
    PixelRect sourceDirty;
    // Image: turned, and turned or moved since the list before: a device may draw it with
    // a cheaper filter, which the still picture of a later list replaces.
    bool moving = false;

    // Whether the mapping is a plain scale and translation (no rotation or shear).
    bool axisAligned() const { return toPixels.b == 0 && toPixels.c == 0; }
};

struct DisplayList {
    std::vector<DrawOp> ops;
    std::vector<PixelQuad> quads;
    void clear() {
        ops.clear();
        quads.clear();
    }
};

// A set of rectangles of changed pixels, kept few by merging neighbours.
class Damage {
public:
    void add(const PixelRect& r);
    void clear() { rects_.clear(); }
    bool empty() const { return rects_.empty(); }
    // Clips every rectangle to bounds and merges them into at most a few.
    void finish(const PixelRect& bounds);
    const std::vector<PixelRect>& rects() const { return rects_; }
    long area() const;

private:
    std::vector<PixelRect> rects_;
};

// The pixels covered by the corners of a quad, rounded out, one pixel of margin for
// filtering.
PixelRect coverOf(const Vec2 (&corners)[4]);
// The four corners of an operation's content rectangle in target pixels.
void cornersOf(const DrawOp& op, Vec2 (&out)[4]);

// Marks each turned image of after that is placed otherwise than in before as moving;
// true when it marked any.
bool markMoving(const DisplayList& before, DisplayList& after);
// Marks each turned image of after as moving where it was in before (the same picture
// drawn again); true when it marked any.
bool keepMoving(const DisplayList& before, DisplayList& after);

// Adds to damage every pixel that may differ between a target drawn from before and
// the same target drawn from after. dropOldBoxes leaves out the pixels that changed or
// removed operations covered in before: a fault made on purpose, which the damage tests
// must catch.
void diffLists(const DisplayList& before, const DisplayList& after, Damage& damage, bool dropOldBoxes = false);

}  // namespace engine
