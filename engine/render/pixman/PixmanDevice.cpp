// Display lists drawn in software with pixman: unscaled copies pixel for pixel, scaled
// and turned images as one bilinear transformed copy, particles from scaled or tinted copies, all in
// the screen's premultiplied a8r8g8b8, only inside the areas asked for.
#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/pixman/SoftwareImage.h"

namespace engine {
namespace {

// Rows at a time a turned image is composited in, each over the part its quad crosses.
constexpr int kTurnedBand = 8;

// The least side, in pixels, of a particle drawn from a copy scaled to its size: below it,
// the size rounded to whole pixels and the place to half pixels show on a small sharp
// particle, and drawing it straight costs little anyway.
constexpr double kScaledParticleSide = 20;

// Pixels pixman allocates itself, cleared: a large target comes as fresh zero pages, with
// nothing written until drawn into.
class PixmanTarget : public RenderTarget {
public:
    PixmanTarget(int w, int h)
        : RenderTarget(w, h), image_(pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, w * 4)) {}
    ~PixmanTarget() override {
        if (image_) pixman_image_unref(image_);
    }
    bool made() const { return image_ != nullptr; }
    pixman_image_t* image() const { return image_; }
    const std::uint32_t* pixels() const { return pixman_image_get_data(image_); }
    std::uint32_t at(int x, int y) const {
        return pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)];
    }

private:
    pixman_image_t* image_;
};

// A premultiplied word as straight r, g, b, a.
Color4B straight(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 0) return {0, 0, 0, 0};
    auto un = [a](std::uint32_t c) { return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a)); };
    return {un(p >> 16 & 0xff), un(p >> 8 & 0xff), un(p & 0xff), static_cast<std::uint8_t>(a)};
}

// A straight colour as pixman's premultiplied 16-bit channels.
pixman_color_t premultipliedColour(Color4B c) {
    auto mul = [&c](std::uint8_t v) { return static_cast<std::uint16_t>((v * c.a + 127) / 255 * 257); };
    return {mul(c.r), mul(c.g), mul(c.b), static_cast<std::uint16_t>(c.a * 257)};
}

pixman_op_t toPixman(BlendMode m) {
    switch (m) {
        case BlendMode::Replace:
            return PIXMAN_OP_SRC;
        case BlendMode::Add:
            return PIXMAN_OP_ADD;
        case BlendMode::Blend:
            break;
    }
    return PIXMAN_OP_OVER;
}

// An affine map in doubles: x' = a x + c y + tx, y' = b x + d y + ty.
struct Map {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Map then(const Map& in) const {
        return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
                b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
    }
    bool invert(Map& out) const {
        const double det = a * d - b * c;
        if (std::fabs(det) < 1e-12) return false;
        out.a = d / det;
        out.b = -b / det;
        out.c = -c / det;
        out.d = a / det;
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }
};

bool near(double v, double want) { return std::fabs(v - want) < 1e-5; }

int roundToPixel(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

// The whole pixels a rectangle of corners covers, by their centres.
PixelRect pixelsOf(const Vec2 (&c)[4]) {
    const Bounds e = boundsOf(c);
    return {roundToPixel(e.min.x), roundToPixel(e.min.y), roundToPixel(e.max.x), roundToPixel(e.max.y)};
}

class PixmanDevice : public RenderDevice {
public:
    PixmanDevice(int w, int h) : screen_(w, h) {
        const pixman_box32_t whole{0, 0, w, h};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, screen_.image(), &kOpaqueBlack, 1, &whole);
        for (int a = 0; a < 256; ++a) {
            const pixman_color_t c{0, 0, 0, static_cast<std::uint16_t>(a * 257)};
            alphas_[static_cast<std::size_t>(a)] = pixman_image_create_solid_fill(&c);
        }
        const pixman_color_t white{0xffff, 0xffff, 0xffff, 0xffff};
        white_ = pixman_image_create_solid_fill(&white);
    }
    ~PixmanDevice() override {
        for (pixman_image_t* m : alphas_) pixman_image_unref(m);
        pixman_image_unref(white_);
    }

    RenderTarget& screen() override { return screen_; }
    std::unique_ptr<RenderTarget> makeTarget(int w, int h, std::string& why) override {
        auto target = std::make_unique<PixmanTarget>(w, h);
        if (target->made()) return target;
        why = "no memory for a target of " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
        return nullptr;
    }

    void play(RenderTarget& target, const DisplayList& list, const std::vector<PixelRect>& areas) override {
        auto& t = static_cast<PixmanTarget&>(target);
        const std::vector<PixelRect> whole{target.bounds()};
        for (const PixelRect& area : areas.empty() ? whole : areas) {
            // What lies under the last opaque copy that fills the area is never seen.
            std::size_t first = list.ops.size();
            while (first > 0 && !hides(list.ops[first - 1], area)) --first;
            if (first > 0) --first;
            for (std::size_t i = first; i < list.ops.size(); ++i) {
                const DrawOp& op = list.ops[i];
                const PixelRect clip = op.clip.intersect(area);
                const PixelRect rect = op.box.intersect(clip);
                if (rect.empty()) continue;
                draw(t.image(), list, op, clip, rect);
                target.touched(rect);
            }
        }
    }

    Color4B readPixel(RenderTarget& target, int x, int y) override {
        return straight(static_cast<PixmanTarget&>(target).at(x, y));
    }

    Picture read(RenderTarget& target) override {
        const auto& t = static_cast<PixmanTarget&>(target);
        Picture shot;
        shot.width = t.width();
        shot.height = t.height();
        shot.rgba.resize(shot.pitch() * static_cast<std::size_t>(shot.height));
        const std::uint32_t* from = t.pixels();
        std::uint8_t* to = shot.rgba.data();
        for (int y = 0; y < t.height(); ++y, from += t.width()) {
            for (int x = 0; x < t.width(); ++x, to += 4) {
                const std::uint32_t p = from[x];
                // A screen or a picture is opaque almost everywhere: those pixels need no division.
                const Color4B c = p >> 24 == 0xff
                                      ? Color4B{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                                static_cast<std::uint8_t>(p), 0xff}
                                      : straight(p);
                to[0] = c.r;
                to[1] = c.g;
                to[2] = c.b;
                to[3] = c.a;
            }
        }
        return shot;
    }

    void forgetDerivedImages() override { copies_->forget(); }

    ScreenPixels screenPixels() const override {
        return {screen_.pixels(), screen_.width(), screen_.height(), screen_.width()};
    }

private:
    static constexpr pixman_color_t kOpaqueBlack{0, 0, 0, 0xffff};

    static pixman_box32_t boxOf(const PixelRect& r) { return {r.x0, r.y0, r.x1, r.y1}; }

    // Whether op copies opaque pixels, one for one, over all of area.
    bool hides(const DrawOp& op, const PixelRect& area) {
        if (op.kind != DrawKind::Image || !op.texture || op.blend == BlendMode::Add || op.colour.a != 255) return false;
        if (!(op.clip.intersect(area) == area)) return false;
        const SoftwareImage& source = imageOf(*op.texture);
        if (!source.image() || !source.opaque()) return false;
        const Map m = textureToTarget(op, op.texture->width(), op.texture->height());
        if (m.b != 0 || m.c != 0 || !near(m.a, 1) || !near(m.d, 1)) return false;
        Vec2 c[4];
        cornersOf(op, c);
        const int ox = static_cast<int>(std::floor(m.tx + 0.5)), oy = static_cast<int>(std::floor(m.ty + 0.5));
        const PixelRect drawn = pixelsOf(c).intersect({ox, oy, ox + op.texture->width(), oy + op.texture->height()});
        return drawn.intersect(area) == area;
    }

    // The texture's image in this device's slot, made on first use.
    SoftwareImage& imageOf(Texture& texture) { return softwareImageOf(texture, this, copies_); }

    pixman_image_t* opacityMask(std::uint8_t alpha) { return alpha == 255 ? nullptr : alphas_[alpha]; }

    void draw(pixman_image_t* dst, const DisplayList& list, const DrawOp& op, const PixelRect& clip,
              const PixelRect& rect) {
        Vec2 c[4];
        cornersOf(op, c);
        switch (op.kind) {
            case DrawKind::Fill:
                fill(dst, op, pixelsOf(c).intersect(clip));
                return;
            case DrawKind::Erase:
                erase(dst, op, c, clip);
                return;
            case DrawKind::Quads:
                quads(dst, list, op, rect);
                return;
            case DrawKind::Image:
                if (pixman_image_t* src = op.texture ? imageOf(*op.texture).image() : nullptr) {
                    image(dst, src, op.texture->width(), op.texture->height(), op, c, clip, rect);
                }
                return;
            case DrawKind::Target: {
                auto* src = static_cast<PixmanTarget*>(op.target);
                image(dst, src->image(), src->width(), src->height(), op, c, clip, rect);
                return;
            }
        }
    }

    void fill(pixman_image_t* dst, const DrawOp& op, const PixelRect& r) {
        if (r.empty()) return;
        const pixman_color_t colour = premultipliedColour(op.colour);
        const pixman_box32_t box = boxOf(r);
        if (op.blend == BlendMode::Replace || op.colour.a == 255) {
            pixman_image_fill_boxes(PIXMAN_OP_SRC, dst, &colour, 1, &box);
            return;
        }
        pixman_image_t* solid = pixman_image_create_solid_fill(&colour);
        pixman_image_composite32(toPixman(op.blend), solid, nullptr, dst, 0, 0, 0, 0, r.x0, r.y0, r.x1 - r.x0,
                                 r.y1 - r.y0);
        pixman_image_unref(solid);
    }

    void erase(pixman_image_t* dst, const DrawOp& op, const Vec2 (&c)[4], const PixelRect& clip) {
        static constexpr pixman_color_t kClear{0, 0, 0, 0};
        if (op.axisAligned()) {
            const PixelRect r = pixelsOf(c).intersect(clip);
            if (r.empty()) return;
            const pixman_box32_t box = boxOf(r);
            pixman_image_fill_boxes(PIXMAN_OP_SRC, dst, &kClear, 1, &box);
            return;
        }
        // A turned quad: its two triangles take the alpha away where they cover.
        auto fixed = [](Vec2 p) {
            return pixman_point_fixed_t{pixman_double_to_fixed(p.x), pixman_double_to_fixed(p.y)};
        };
        const pixman_triangle_t tris[2] = {{fixed(c[0]), fixed(c[1]), fixed(c[2])},
                                           {fixed(c[0]), fixed(c[2]), fixed(c[3])}};
        pixman_region32_t region;
        pixman_region32_init_rect(&region, clip.x0, clip.y0, static_cast<unsigned>(clip.x1 - clip.x0),
                                  static_cast<unsigned>(clip.y1 - clip.y0));
        pixman_image_set_clip_region32(dst, &region);
        pixman_composite_triangles(PIXMAN_OP_OUT_REVERSE, white_, dst, PIXMAN_a8, 0, 0, 0, 0, 2, tris);
        pixman_image_set_clip_region32(dst, nullptr);
        pixman_region32_fini(&region);
    }

    // Texture pixels (x right, y down) to target pixels for an operation's content.
    static Map textureToTarget(const DrawOp& op, int texW, int texH) {
        const double w = op.size.width, h = op.size.height;
        const double su = w / texW, sv = h / texH;
        const Map content{op.flipX ? -su : su, 0, 0, -sv, op.flipX ? w : 0, h};
        const Affine& m = op.toPixels;
        return Map{m.a, m.b, m.c, m.d, m.tx, m.ty}.then(content);
    }

    void image(pixman_image_t* dst, pixman_image_t* src, int texW, int texH, const DrawOp& op, const Vec2 (&c)[4],
               const PixelRect& clip, const PixelRect& rect) {
        const Map toTarget = textureToTarget(op, texW, texH);
        pixman_image_t* mask = opacityMask(op.colour.a);
        pixman_op_t pop = toPixman(op.blend);
        const bool unscaled =
            toTarget.b == 0 && toTarget.c == 0 && near(std::fabs(toTarget.a), 1) && near(std::fabs(toTarget.d), 1);
        PixelRect area = rect;
        if (pop == PIXMAN_OP_SRC) {
            // A plain write covers exactly the quad; a turned one is blended instead.
            if (op.axisAligned()) {
                area = pixelsOf(c).intersect(clip);
            } else {
                pop = PIXMAN_OP_OVER;
            }
        } else if (pop == PIXMAN_OP_OVER && !mask && unscaled && op.kind == DrawKind::Image &&
                   imageOf(*op.texture).opaque()) {
            // An opaque image copied pixel for pixel hides what is under it: no blending.
            area = pixelsOf(c).intersect(clip);
            pop = PIXMAN_OP_SRC;
        }
        if (area.empty()) return;
        if (unscaled && toTarget.a > 0 && toTarget.d > 0) {
            // Pixel for pixel: no transform, whole-pixel offset. Only the image's own pixels
            // are composited (beyond them a blend adds nothing), which keeps pixman on its
            // fast paths: a source that covers the whole composite needs no edge handling.
            const int ox = static_cast<int>(std::floor(toTarget.tx + 0.5));
            const int oy = static_cast<int>(std::floor(toTarget.ty + 0.5));
            area = area.intersect({ox, oy, ox + texW, oy + texH});
            if (area.empty()) return;
            pixman_image_set_transform(src, nullptr);
            pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
            pixman_image_composite32(pop, src, mask, dst, area.x0 - ox, area.y0 - oy, 0, 0, area.x0, area.y0,
                                     area.x1 - area.x0, area.y1 - area.y0);
            return;
        }
        Map snapped = toTarget;
        if (unscaled) {
            // Mirrored but not scaled: still whole pixels, picked nearest.
            snapped.tx = std::floor(toTarget.tx + 0.5);
            snapped.ty = std::floor(toTarget.ty + 0.5);
        }
        // Edges of a straight quad end on its own pixels (the texture's edge repeats
        // inwards, as a GPU clamps); a turned quad's edges fade out.
        pixman_repeat_t repeat = PIXMAN_REPEAT_NONE;
        if (op.axisAligned()) {
            area = area.intersect(pixelsOf(c));
            repeat = PIXMAN_REPEAT_PAD;
        }
        if (area.empty()) return;
        // A turning image is sampled nearest, several times cheaper than bilinear for a turned
        // image; once it is still, its next list draws it bilinear.
        const bool nearest = unscaled || (op.moving && !op.axisAligned());
        transformed(dst, src, snapped, nearest ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, repeat, pop, mask,
                    area);
    }

    // Composites src onto area of dst, sampling src through the inverse of toTarget. The
    // mapping is taken relative to a whole-pixel origin, so that a quad moved by whole
    // pixels samples exactly as before.
    static void transformed(pixman_image_t* dst, pixman_image_t* src, Map toTarget, pixman_filter_t filter,
                            pixman_repeat_t repeat, pixman_op_t op, pixman_image_t* mask, const PixelRect& area) {
        const int ox = static_cast<int>(std::floor(toTarget.tx)), oy = static_cast<int>(std::floor(toTarget.ty));
        toTarget.tx -= ox;
        toTarget.ty -= oy;
        Map fromTarget;
        if (!toTarget.invert(fromTarget)) return;
        pixman_transform_t t;
        pixman_transform_init_identity(&t);
        t.matrix[0][0] = pixman_double_to_fixed(fromTarget.a);
        t.matrix[0][1] = pixman_double_to_fixed(fromTarget.c);
        t.matrix[0][2] = pixman_double_to_fixed(fromTarget.tx);
        t.matrix[1][0] = pixman_double_to_fixed(fromTarget.b);
        t.matrix[1][1] = pixman_double_to_fixed(fromTarget.d);
        t.matrix[1][2] = pixman_double_to_fixed(fromTarget.ty);
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(src, filter, nullptr, 0);
        pixman_image_set_repeat(src, repeat);
        auto composite = [&](const PixelRect& r) {
            pixman_image_composite32(op, src, mask, dst, r.x0 - ox, r.y0 - oy, 0, 0, r.x0, r.y0, r.x1 - r.x0,
                                     r.y1 - r.y0);
        };
        if (repeat == PIXMAN_REPEAT_NONE && (toTarget.b != 0 || toTarget.c != 0)) {
            // A turned image without repeat samples nothing outside its own quad: only the
            // bands of each few rows that the quad crosses are composited, not the corners
            // of its box, which pixman's general path for turned images would fetch in vain.
            const double w = pixman_image_get_width(src), h = pixman_image_get_height(src);
            // Bilinear sampling reaches half a texel past the image's edge.
            auto at = [&](double u, double v) {
                return Vec2{static_cast<float>(toTarget.a * u + toTarget.c * v + toTarget.tx + ox),
                            static_cast<float>(toTarget.b * u + toTarget.d * v + toTarget.ty + oy)};
            };
            const Vec2 quad[4] = {at(-0.5, -0.5), at(w + 0.5, -0.5), at(w + 0.5, h + 0.5), at(-0.5, h + 0.5)};
            for (int y0 = area.y0; y0 < area.y1; y0 += kTurnedBand) {
                const int y1 = std::min(area.y1, y0 + kTurnedBand);
                const PixelRect band = spanOf(quad, y0, y1).intersect(area);
                if (!band.empty()) composite(band);
            }
        } else {
            composite(area);
        }
        pixman_image_set_transform(src, nullptr);
        pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
    }

    // The pixels of rows y0 to y1 whose centres a convex quad may reach (rounded out).
    static PixelRect spanOf(const Vec2 (&quad)[4], int y0, int y1) {
        const double top = y0 + 0.5, bottom = y1 - 0.5;
        double lo = 1e9, hi = -1e9;
        auto take = [&](double x) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        };
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = quad[i], q = quad[(i + 1) % 4];
            if (p.y >= top && p.y <= bottom) take(p.x);
            // Where the edge crosses the band's first and last row centres.
            for (double y : {top, bottom}) {
                if ((p.y - y) * (q.y - y) <= 0 && p.y != q.y) take(p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y));
            }
        }
        if (lo > hi) return {};
        return {static_cast<int>(std::floor(lo - 0.5)), y0, static_cast<int>(std::ceil(hi + 0.5)), y1};
    }

    // An upright particle (a turned one of a round image is drawn upright: the same
    // picture) of some size is its image scaled once to the particle's whole-pixel size at
    // the nearest half pixel, laid at its place with its colour and opacity in one pass;
    // any other is one bilinear composite of its tinted image with its opacity.
    void quads(pixman_image_t* dst, const DisplayList& list, const DrawOp& op, const PixelRect& rect) {
        if (!op.texture) return;
        SoftwareImage& source = imageOf(*op.texture);
        const double texW = op.texture->width(), texH = op.texture->height();
        for (std::size_t k = 0; k < op.quadCount; ++k) {
            const PixelQuad& q = list.quads[op.firstQuad + k];
            PixelRect area = coverOf(q.corners).intersect(rect);
            if (area.empty()) continue;
            // Texture (0, 0) is the quad's top-left corner; u runs to the top-right, v down to the bottom-left.
            const Vec2& o = q.corners[3];
            Map toTarget{(q.corners[2].x - o.x) / texW,
                         (q.corners[2].y - o.y) / texW,
                         (q.corners[0].x - o.x) / texH,
                         (q.corners[0].y - o.y) / texH,
                         o.x,
                         o.y};
            const bool turned = toTarget.b != 0 || toTarget.c != 0;
            if (!turned || (source.turnInvariant() && upright(toTarget, texW, texH))) {
                const double w = toTarget.a * texW, h = toTarget.d * texH;
                if (w >= kScaledParticleSide && h >= kScaledParticleSide) {
                    const int wi = std::max(1, static_cast<int>(std::lround(w)));
                    const int hi = std::max(1, static_cast<int>(std::lround(h)));
                    // The whole-pixel size keeps the particle's centre; its corner is placed to
                    // the nearest half pixel.
                    const Vec2 at = halfPixels(toTarget.tx + (w - wi) / 2, toTarget.ty + (h - hi) / 2);
                    const int hx = static_cast<int>(std::floor(at.x)), hy = static_cast<int>(std::floor(at.y));
                    pixman_image_t* copy = source.scaled(wi, hi, at.x != hx, at.y != hy);
                    if (!copy) return;
                    overScaled(dst, copy, hx, hy, q.colour, area);
                    continue;
                }
                if (turned) area = area.intersect(coverOfMap(toTarget, texW, texH));
                if (area.empty()) continue;
            }
            pixman_image_t* src = source.tinted(q.colour);
            if (!src) return;
            transformed(dst, src, toTarget, PIXMAN_FILTER_BILINEAR, PIXMAN_REPEAT_NONE, PIXMAN_OP_OVER,
                        opacityMask(q.colour.a), area);
        }
    }

    // A point rounded to the nearest half pixel.
    static Vec2 halfPixels(double x, double y) {
        return {static_cast<float>(std::floor(x * 2 + 0.5) / 2), static_cast<float>(std::floor(y * 2 + 0.5) / 2)};
    }

    // Turns a square mapping (equal scales on perpendicular axes) upright about the
    // image's centre; false, leaving it, for any other.
    static bool upright(Map& m, double texW, double texH) {
        const double su = std::hypot(m.a, m.b), sv = std::hypot(m.c, m.d);
        const double tolerance = 1e-4 * std::max(su, sv);
        if (std::fabs(su - sv) > tolerance || std::fabs(m.a * m.c + m.b * m.d) > tolerance * std::max(su, sv)) {
            return false;
        }
        const double cx = m.a * texW / 2 + m.c * texH / 2 + m.tx, cy = m.b * texW / 2 + m.d * texH / 2 + m.ty;
        m = Map{su, 0, 0, sv, cx - su * texW / 2, cy - sv * texH / 2};
        return true;
    }

    // The pixels an image of texW x texH mapped by m may touch.
    static PixelRect coverOfMap(const Map& m, double texW, double texH) {
        auto at = [&m](double u, double v) {
            return Vec2{static_cast<float>(m.a * u + m.c * v + m.tx), static_cast<float>(m.b * u + m.d * v + m.ty)};
        };
        const Vec2 corners[4] = {at(0, texH), at(texW, texH), at(texW, 0), at(0, 0)};
        return coverOf(corners);
    }

    PixmanTarget screen_;
    std::array<pixman_image_t*, 256> alphas_{};
    pixman_image_t* white_ = nullptr;
    // The tinted and scaled copies of every image's slot on this device, under one budget.
    std::shared_ptr<DerivedCopies> copies_ = std::make_shared<DerivedCopies>();
};

}  // namespace

std::unique_ptr<RenderDevice> makePixmanDevice(int width, int height) {
    return std::make_unique<PixmanDevice>(width, height);
}

}  // namespace engine
