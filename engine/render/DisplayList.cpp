// Pixel rectangles, damage merging, and the difference of two display lists.
#include "engine/render/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {
namespace {

// More rectangles than this are merged pairwise, cheapest union first.
constexpr std::size_t kMaxRects = 8;

// Exact comparison, without tolerance: the smallest change in a coefficient counts as another
// placement.
bool sameAffine(const Affine& p, const Affine& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

bool sameColour(Color4B p, Color4B q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }

// Says only that two operations are the same one in two lists; how they look is left to
// samePlacement and the source number.
bool sameIdentity(const DrawOp& p, const DrawOp& q) { return p.node == q.node && p.part == q.part && p.kind == q.kind; }

// Everything but the source's version: what decides where and how the op draws.
bool samePlacement(const DisplayList& pl, const DrawOp& p, const DisplayList& ql, const DrawOp& q) {
    // The moving mark counts as placement: when a turned image comes to rest its transform equals
    // the last list's, but the mark falls from true to false, and that difference gets it drawn
    // again without the cheaper filter.
    if (p.texture != q.texture || p.target != q.target || !sameAffine(p.toPixels, q.toPixels) ||
        p.size.width != q.size.width || p.size.height != q.size.height || !sameColour(p.colour, q.colour) ||
        p.flipX != q.flipX || p.blend != q.blend || !(p.clip == q.clip) || !(p.box == q.box) ||
        p.quadCount != q.quadCount || p.moving != q.moving) {
        return false;
    }
    // Quads are compared by content and not by firstQuad, because an earlier operation that gains
    // quads shifts the later ranges. The counts are already known to be equal, so i stays inside
    // both ranges.
    for (std::size_t i = 0; i < p.quadCount; ++i) {
        if (!(pl.quads[p.firstQuad + i] == ql.quads[q.firstQuad + i])) return false;
    }
    return true;
}

// The pixels a target op changes when only its target's pixels changed.
PixelRect targetChange(const DrawOp& op) {
    if (op.sourceDirty.empty()) return op.box;
    // Target pixels run down from the top; content points run up from the bottom.
    const float h = op.size.height;
    // Rows 10 to 30 of a target 100 high are content y 70 to 90, hence y1 gives the lower edge and
    // y0 the upper one.
    const Vec2 c[4] = {op.toPixels.apply({float(op.sourceDirty.x0), h - float(op.sourceDirty.y1)}),
                       op.toPixels.apply({float(op.sourceDirty.x1), h - float(op.sourceDirty.y1)}),
                       op.toPixels.apply({float(op.sourceDirty.x1), h - float(op.sourceDirty.y0)}),
                       op.toPixels.apply({float(op.sourceDirty.x0), h - float(op.sourceDirty.y0)})};
    return coverOf(c).intersect(op.box);
}

}  // namespace

namespace {

// Sets each turned image's moving mark of after from its namesake in before (null when
// there is none); true when it marked any.
template <typename Moving>
bool setMoving(const DisplayList& before, DisplayList& after, Moving moving) {
    // Most frames turn nothing: they build no index of the last frame's images.
    const auto turned = [](const DrawOp& op) { return op.kind == DrawKind::Image && !op.axisAligned(); };
    if (std::none_of(after.ops.begin(), after.ops.end(), turned)) return false;
    std::map<std::pair<std::uint64_t, int>, const DrawOp*> placed;
    for (const DrawOp& op : before.ops) {
        // Only images are indexed, so a namesake of another kind counts as none. The map points
        // into before.ops, which must stay unchanged while it is in use.
        if (op.kind == DrawKind::Image) placed.emplace(std::make_pair(op.node, op.part), &op);
    }
    bool any = false;
    for (DrawOp& op : after.ops) {
        if (!turned(op)) continue;
        const auto it = placed.find(std::make_pair(op.node, op.part));
        op.moving = moving(it == placed.end() ? nullptr : it->second, op);
        any = any || op.moving;
    }
    return any;
}

}  // namespace

bool markMoving(const DisplayList& before, DisplayList& after) {
    // An image without a namesake in before is not marked, since it has no earlier place to have
    // moved from.
    return setMoving(before, after, [](const DrawOp* was, const DrawOp& op) {
        return was && !sameAffine(was->toPixels, op.toPixels);
    });
}

bool keepMoving(const DisplayList& before, DisplayList& after) {
    // Copies the earlier mark whatever the placement. For the same picture drawn again, markMoving
    // would find equal transforms and clear it.
    return setMoving(before, after, [](const DrawOp* was, const DrawOp&) { return was && was->moving; });
}

PixelRect PixelRect::intersect(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    // Disjoint sides cross over: x 0 to 4 against 6 to 9 gives x0 = 6, x1 = 4. Such results become
    // the all-zero rectangle, so that they compare equal. Rectangles that merely share an edge
    // also end up here.
    if (r.empty()) return PixelRect{};
    return r;
}

PixelRect PixelRect::unite(const PixelRect& o) const {
    // Empty sides are left out first, as their coordinates would otherwise stretch the union, an
    // all-zero one as far as the origin.
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

bool PixelQuad::operator==(const PixelQuad& o) const {
    for (int i = 0; i < 4; ++i) {
        if (corners[i].x != o.corners[i].x || corners[i].y != o.corners[i].y) return false;
    }
    return sameColour(colour, o.colour);
}

PixelRect coverOf(const Vec2 (&c)[4]) {
    const Bounds e = boundsOf(c);
    // Written as negated comparisons so that NaN corners, like a quad without width or height,
    // give an empty rectangle.
    if (!(e.max.x > e.min.x) || !(e.max.y > e.min.y)) return PixelRect{};
    // An extent from 2.3 to 5.6 becomes 1 to 7: rounded out to 2 and 6, then one pixel of margin.
    // The limits of a million apply before the cast, because converting a float outside the range
    // of int is undefined.
    auto lo = [](float v) { return static_cast<int>(std::max(-1e6f, std::floor(v))) - 1; };
    auto hi = [](float v) { return static_cast<int>(std::min(1e6f, std::ceil(v))) + 1; };
    return {lo(e.min.x), lo(e.min.y), hi(e.max.x), hi(e.max.y)};
}

void cornersOf(const DrawOp& op, Vec2 (&out)[4]) { op.toPixels.applyToCorners(Rect{{0, 0}, op.size}, out); }

void Damage::add(const PixelRect& r) {
    if (!r.empty()) rects_.push_back(r);
}

long Damage::area() const {
    long sum = 0;
    // Overlapping rectangles are each counted in full, so the sum can exceed the number of
    // distinct pixels.
    for (const PixelRect& r : rects_) sum += r.area();
    return sum;
}

void Damage::finish(const PixelRect& bounds) {
    std::vector<PixelRect> in;
    in.reserve(rects_.size());
    for (const PixelRect& r : rects_) {
        // Clipping comes before merging, so that the areas weighed below count only pixels inside
        // bounds.
        const PixelRect c = r.intersect(bounds);
        if (!c.empty()) in.push_back(c);
    }
    // Rectangles that overlap, or whose union costs little more than the two, become one.
    bool merged = true;
    // The scan starts over after each merge, because the larger rectangle may now reach ones
    // already passed. Each merge removes one rectangle, so the loop ends.
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < in.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < in.size(); ++j) {
                const PixelRect u = in[i].unite(in[j]);
                // Two 10 x 10 squares may have a union of up to 250 pixels. Side by side with a
                // gap of 4 it is 240 and they merge; with a gap of 6 it is 260 and they stay
                // apart.
                if (in[i].intersects(in[j]) || u.area() <= (in[i].area() + in[j].area()) * 5 / 4) {
                    in[i] = u;
                    in.erase(in.begin() + static_cast<long>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    while (in.size() > kMaxRects) {
        std::size_t bi = 0, bj = 1;
        long best = -1;
        for (std::size_t i = 0; i < in.size(); ++i) {
            for (std::size_t j = i + 1; j < in.size(); ++j) {
                const long extra = in[i].unite(in[j]).area() - in[i].area() - in[j].area();
                if (best < 0 || extra < best) {
                    best = extra;
                    bi = i;
                    bj = j;
                }
            }
        }
        in[bi] = in[bi].unite(in[bj]);
        // bj is always greater than bi, so erasing it leaves the union at bi in place. The overlap
        // pass is not run again, so these unions may overlap other rectangles.
        in.erase(in.begin() + static_cast<long>(bj));
    }
    rects_ = std::move(in);
}

void diffLists(const DisplayList& before, const DisplayList& after, Damage& damage, bool dropOldBoxes) {
    const std::vector<DrawOp>& p = before.ops;
    const std::vector<DrawOp>& q = after.ops;
    // Operations are matched from both ends while their identities agree; whatever lies
    // between (added, removed or reordered) is damaged as a whole.
    std::size_t head = 0;
    while (head < p.size() && head < q.size() && sameIdentity(p[head], q[head])) ++head;
    std::size_t tail = 0;
    // The tail stops where the head ended, so no operation is matched twice. From A B C to A X B C
    // the head is 1 and the tail 2, which leaves only X between them.
    while (tail < p.size() - head && tail < q.size() - head &&
           sameIdentity(p[p.size() - 1 - tail], q[q.size() - 1 - tail])) {
        ++tail;
    }
    auto compare = [&](const DrawOp& a, const DrawOp& b) {
        // A changed placement damages the new box and, normally, the old one, whose pixels must be
        // redrawn without the operation. If only the source differs, the boxes are equal and one
        // is enough.
        if (!samePlacement(before, a, after, b)) {
            if (!dropOldBoxes) damage.add(a.box);
            damage.add(b.box);
        } else if (a.source != b.source) {
            damage.add(b.kind == DrawKind::Target ? targetChange(b) : b.box);
        }
    };
    for (std::size_t i = 0; i < head; ++i) compare(p[i], q[i]);
    // Tail pairs are counted from the ends, since their indexes differ when the lists have
    // different lengths.
    for (std::size_t i = 0; i < tail; ++i) compare(p[p.size() - 1 - i], q[q.size() - 1 - i]);
    if (!dropOldBoxes) {
        // A reordered operation lies in the middle of both lists, so its old box is added here and
        // its new one by the loop below.
        for (std::size_t i = head; i < p.size() - tail; ++i) damage.add(p[i].box);
    }
    for (std::size_t i = head; i < q.size() - tail; ++i) damage.add(q[i].box);
}

}  // namespace engine
