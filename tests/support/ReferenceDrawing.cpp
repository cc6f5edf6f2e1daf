// The reference drawing: every operation as one pixman composite, transformed through the
// inverse of its mapping with the chosen filter.
#include "support/ReferenceDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/Texture.h"

using namespace engine;

namespace {

// A pixman image over a texture's premultiplied pixels while in scope; null without pixels.
class PixelsOf {
public:
    // The image points at the texture's own pixels without copying them, so they must stay in
    // place while this object lives. The cast is there because pixman takes a non-const pointer;
    // `tintedCopy` only reads through it.
    explicit PixelsOf(Texture& texture) {
        const PremultipliedPixels px = texture.premultiplied();
        if (px.pixels) {
            image_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, texture.width(), texture.height(),
                                              const_cast<std::uint32_t*>(px.pixels), texture.width() * 4);
        }
    }
    ~PixelsOf() {
        if (image_) pixman_image_unref(image_);
    }
    // A copy would release the same image twice.
    PixelsOf(const PixelsOf&) = delete;
    PixelsOf& operator=(const PixelsOf&) = delete;
    pixman_image_t* image() const { return image_; }

private:
    pixman_image_t* image_ = nullptr;
};

}  // namespace

ReferenceDrawing::ReferenceDrawing(int width, int height, pixman_filter_t filter, QuadColour quads)
    : width_(width),
      height_(height),
      filter_(filter),
      quadColour_(quads),
      pixels_(std::size_t(width) * std::size_t(height)) {
    // The screen image draws straight into `pixels_`, which starts transparent and must not be
    // resized while the image exists. The stride is in bytes here, but in words in what `pixels()`
    // returns.
    screen_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels_.data(), width * 4);
}

ReferenceDrawing::~ReferenceDrawing() {
    pixman_image_unref(screen_);
    for (auto& [target, image] : canvases_) pixman_image_unref(image);
    for (auto& [serial, image] : images_) {
        // `imageOf` also stores null, for textures without pixels.
        if (image) pixman_image_unref(image);
    }
}

// Looks the texture up by serial rather than by address. The image wraps the texture's pixels, so
// those must outlive its use here. A null result is kept too, so the same serial is not asked for
// its pixels again.
pixman_image_t* ReferenceDrawing::imageOf(Texture& texture) {
    for (auto& [serial, image] : images_) {
        if (serial == texture.serial()) return image;
    }
    const PremultipliedPixels px = texture.premultiplied();
    pixman_image_t* image = px.pixels
                                ? pixman_image_create_bits(PIXMAN_a8r8g8b8, texture.width(), texture.height(),
                                                           const_cast<std::uint32_t*>(px.pixels), texture.width() * 4)
                                : nullptr;
    images_.emplace_back(texture.serial(), image);
    return image;
}

// Call this before `draw`: a Target operation whose canvas was not taken draws nothing. A canvas
// already held is skipped, so a second call does not pick up later painting on it.
void ReferenceDrawing::takeCanvases(const DisplayList& list, RenderDevice& device) {
    for (const DrawOp& op : list.ops) {
        if (op.kind != DrawKind::Target || canvasOf(op.target)) continue;
        const int w = op.target->width(), h = op.target->height();
        // With no buffer given, pixman allocates the pixels and frees them with the image.
        pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);
        auto* bits = reinterpret_cast<std::uint32_t*>(pixman_image_get_data(image));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Color4B c = device.readPixel(*op.target, x, y);
                // Premultiplies, rounding to nearest: 200 at alpha 128 gives (25600 + 127) / 255 =
                // 100.
                auto mul = [&c](std::uint32_t v) { return (v * c.a + 127) / 255; };
                bits[y * w + x] = std::uint32_t(c.a) << 24 | mul(c.r) << 16 | mul(c.g) << 8 | mul(c.b);
            }
        }
        canvases_.push_back({op.target, image});
    }
}

void ReferenceDrawing::draw(const DisplayList& list, const std::vector<PixelRect>& areas) {
    const std::vector<PixelRect> whole{{0, 0, width_, height_}};
    // Each area gets the whole list in order before the next one starts. A pixel lying in two
    // areas has the list drawn on it twice, which shows with translucent operations.
    for (const PixelRect& area : areas.empty() ? whole : areas) {
        for (const DrawOp& op : list.ops) {
            const PixelRect r = op.box.intersect(area);
            if (!r.empty()) drawOp(list, op, r);
        }
    }
}

void ReferenceDrawing::drawOp(const DisplayList& list, const DrawOp& op, const PixelRect& r) {
    switch (op.kind) {
        case DrawKind::Fill: {
            // Pixman wants premultiplied 16-bit channels. The colour is multiplied by alpha in
            // 8-bit levels first, then widened by 257, which takes 255 to exactly 65535: 200 at
            // alpha 128 gives 100, then 25700.
            const pixman_color_t c{std::uint16_t(op.colour.r * op.colour.a / 255 * 257),
                                   std::uint16_t(op.colour.g * op.colour.a / 255 * 257),
                                   std::uint16_t(op.colour.b * op.colour.a / 255 * 257),
                                   std::uint16_t(op.colour.a * 257)};
            pixman_image_t* solid = pixman_image_create_solid_fill(&c);
            // Replace overwrites the screen, alpha included; other blend modes are laid over it.
            pixman_image_composite32(op.blend == BlendMode::Replace ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, solid, nullptr,
                                     screen_, 0, 0, 0, 0, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
            pixman_image_unref(solid);
            return;
        }
        case DrawKind::Image:
            if (op.texture) composite(imageOf(*op.texture), op.texture->width(), op.texture->height(), op, r);
            return;
        case DrawKind::Target:
            composite(canvasOf(op.target), op.target->width(), op.target->height(), op, r);
            return;
        case DrawKind::Quads:
            for (std::size_t k = 0; k < op.quadCount; ++k) quad(list.quads[op.firstQuad + k], *op.texture, r);
            return;
        // An Erase leaves this screen as it is; canvas content enters only through the copies made
        // by `takeCanvases`.
        case DrawKind::Erase:
            return;
    }
}

// Matches by address. Null tells `takeCanvases` that the canvas is still to be copied, and makes
// `transformed` skip the drawing.
pixman_image_t* ReferenceDrawing::canvasOf(const RenderTarget* t) const {
    for (const auto& [target, image] : canvases_) {
        if (target == t) return image;
    }
    return nullptr;
}

// The arguments map a source pixel (x, y) to the target at (a x + c y + tx, b x + d y + ty).
// Pixman asks the opposite question, where in the source a target pixel comes from, so the inverse
// is what gets set. With a = 2, tx = 10 and no rotation, target x 30 reads source x 0.5 * 30 - 5 =
// 10.
void ReferenceDrawing::transformed(pixman_image_t* src, double a, double b, double c, double d, double tx, double ty,
                                   pixman_image_t* mask, const PixelRect& r) {
    // Target pixels to source pixels: the inverse of the source-to-target map.
    const double det = a * d - b * c;
    // A zero determinant means the image is squashed to a line or a point: nothing to draw, and no
    // inverse to divide out.
    if (det == 0 || !src) return;
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(ia);
    t.matrix[0][1] = pixman_double_to_fixed(ic);
    t.matrix[0][2] = pixman_double_to_fixed(-(ia * tx + ic * ty));
    t.matrix[1][0] = pixman_double_to_fixed(ib);
    t.matrix[1][1] = pixman_double_to_fixed(id);
    t.matrix[1][2] = pixman_double_to_fixed(-(ib * tx + id * ty));
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, filter_, nullptr, 0);
    // The source origin is the box's own screen corner because the transform expects screen
    // coordinates; clipping to a smaller box therefore does not shift the picture. Samples outside
    // the source are transparent.
    pixman_image_composite32(PIXMAN_OP_OVER, src, mask, screen_, r.x0, r.y0, 0, 0, r.x0, r.y0, r.x1 - r.x0,
                             r.y1 - r.y0);
    // Images from `imageOf` and `takeCanvases` are reused by later operations, so the transform is
    // not left on them.
    pixman_image_set_transform(src, nullptr);
}

// Null stands for full opacity, which pixman takes as no mask. Otherwise the mask is kept in
// `mask_`, which holds one at a time, so each call needs a `dropMask` after its composite.
pixman_image_t* ReferenceDrawing::alphaMask(std::uint8_t alpha) {
    if (alpha == 255) return nullptr;
    const pixman_color_t c{0, 0, 0, std::uint16_t(alpha * 257)};
    mask_ = pixman_image_create_solid_fill(&c);
    return mask_;
}

void ReferenceDrawing::dropMask() {
    if (mask_) pixman_image_unref(mask_);
    // `alphaMask(255)` leaves `mask_` untouched, so an old pointer left here would be released a
    // second time by the next `dropMask`.
    mask_ = nullptr;
}

void ReferenceDrawing::composite(pixman_image_t* src, int texW, int texH, const DrawOp& op, const PixelRect& r) {
    // Content units per texture pixel: a texture 100 by 50 shown at 200 by 100 gives 2 and 2. As y
    // is turned over, row 0 lands at content y 100 and row 50 at 0.
    const double w = op.size.width, h = op.size.height, su = w / texW, sv = h / texH;
    // Flipping runs x backwards from the far edge: at width 200 and scale 2, column 0 lands at 200
    // and column 100 at 0.
    const double ca = op.flipX ? -su : su, ctx = op.flipX ? w : 0;
    const Affine& m = op.toPixels;
    // Texture pixels (y down) to content (y up) to target pixels.
    transformed(src, m.a * ca, m.b * ca, m.c * -sv, m.d * -sv, m.a * ctx + m.c * h + m.tx, m.b * ctx + m.d * h + m.ty,
                alphaMask(op.colour.a), r);
    dropMask();
}

void ReferenceDrawing::quad(const PixelQuad& q, Texture& texture, const PixelRect& clip) {
    // Corner 3 is where the texture's first pixel goes; the edge to corner 2 carries its columns
    // and the edge to corner 0 its rows. Corner 1 does not enter the mapping, so the quad is drawn
    // as a parallelogram.
    const Vec2& o = q.corners[3];
    const double tw = texture.width(), th = texture.height();
    const PixelRect r = coverOf(q.corners).intersect(clip);
    if (r.empty()) return;
    // Without tinting only the quad's alpha is used, through the mask. If the texture has no
    // pixels the copy is null, `imageOf` is null as well, and nothing is drawn.
    pixman_image_t* tinted = quadColour_ == QuadColour::Tinted ? tintedCopy(texture, q.colour) : nullptr;
    transformed(tinted ? tinted : imageOf(texture), (q.corners[2].x - o.x) / tw, (q.corners[2].y - o.y) / tw,
                (q.corners[0].x - o.x) / th, (q.corners[0].y - o.y) / th, o.x, o.y, alphaMask(q.colour.a), r);
    dropMask();
    // The tinted copy belongs to this quad alone; images from `imageOf` stay cached and are not
    // released here.
    if (tinted) pixman_image_unref(tinted);
}

pixman_image_t* ReferenceDrawing::tintedCopy(Texture& texture, Color4B colour) {
    const PixelsOf pixels(texture);
    pixman_image_t* own = pixels.image();
    if (!own) return nullptr;
    const int w = pixman_image_get_width(own), h = pixman_image_get_height(own);
    pixman_image_t* copy = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);
    const auto* in = reinterpret_cast<const std::uint32_t*>(pixman_image_get_data(own));
    auto* out = reinterpret_cast<std::uint32_t*>(pixman_image_get_data(copy));
    // Strides are counted in words and kept apart, as the two images need not have the same row
    // length.
    const int inStride = pixman_image_get_stride(own) / 4, outStride = pixman_image_get_stride(copy) / 4;
    const double by[3] = {colour.r / 255.0, colour.g / 255.0, colour.b / 255.0};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = in[y * inStride + x];
            // The texture's alpha is kept as it is; the quad's alpha is applied later by the mask,
            // and would count twice if it were multiplied in here.
            std::uint32_t q = p & 0xff000000u;
            for (int c = 0; c < 3; ++c) {
                // Shifts 16, 8 and 0 pick red, green and blue. The factors are at most 1, so a
                // channel cannot spill into its neighbour: 100 times 128 / 255 gives 50.
                const int shift = 16 - 8 * c;
                q |= static_cast<std::uint32_t>(std::lround((p >> shift & 0xff) * by[c])) << shift;
            }
            out[y * outStride + x] = q;
        }
    }
    return copy;
}

PixelDifference compareScreens(const ScreenPixels& a, const ScreenPixels& b, const PixelRect& area) {
    PixelDifference d;
    const PixelRect r = area.intersect({0, 0, std::min(a.width, b.width), std::min(a.height, b.height)});
    long sum = 0;
    for (int y = r.y0; y < r.y1; ++y) {
        const std::uint32_t* pa = a.pixels + std::size_t(y) * std::size_t(a.stride);
        const std::uint32_t* pb = b.pixels + std::size_t(y) * std::size_t(b.stride);
        for (int x = r.x0; x < r.x1; ++x) {
            // All four channels count, alpha included.
            for (int shift = 0; shift < 32; shift += 8) {
                const int diff = std::abs(int(pa[x] >> shift & 0xff) - int(pb[x] >> shift & 0xff));
                d.largest = std::max(d.largest, diff);
                sum += diff;
            }
        }
    }
    d.pixels = r.area();
    // The mean is per channel, hence the 4: a single difference of 8 over two pixels gives 8 / 8 =
    // 1. An empty area yields zeros just like equal screens, so check `pixels` to tell them apart.
    d.mean = d.pixels > 0 ? double(sum) / double(d.pixels * 4) : 0;
    return d;
}
