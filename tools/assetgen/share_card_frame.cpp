// The share card's frame (the image the share request names): a rose and lavender card with
// the game's logo above an open window where the finished look is drawn.
#include <cairo.h>

#include "draw_kit.h"
#include "engine/bridge/ShareCardLayout.h"
#include "engine/nodes/SeededRandom.h"
#include "game_logo.h"
#include "image_asset.h"

namespace assetgen {
namespace {

constexpr double kLookX = engine::kShareCardLookLeft, kLookY = engine::kShareCardLookTop;
constexpr double kLookW = engine::kShareCardLookWidth, kLookH = engine::kShareCardLookHeight;
// The window's rounded corners, and the white mat and gold rim around it.
constexpr double kLookCorner = 30;
constexpr double kMat = 16;
constexpr double kRim = 8;
constexpr Colour kGold = hex(0xF2C14E);

// The window's rectangle grown by `by` on every side, its corner radius grown with it.
void window_path(cairo_t* cr, double by) {
    rounded_rect_path(cr, kLookX - by, kLookY - by, kLookW + 2 * by, kLookH + 2 * by, kLookCorner + by);
}

// Soft polka dots in rows, every other row shifted half a step.
void polka_dots(cairo_t* cr, double w, double h) {
    constexpr double step = 44;
    for (int row = 0; row * step < h + step; ++row) {
        const double shift = row % 2 == 0 ? 0 : step / 2;
        for (double x = shift; x < w + step; x += step) cairo_arc(cr, x, row * step, 5, 0, 2 * kPi);
        cairo_new_sub_path(cr);
    }
    set_colour(cr, with_alpha(palette::white, 0.22));
    cairo_fill(cr);
}

// Hearts and twinkles in the margins beside the window, never over it.
void margin_decorations(cairo_t* cr, double w) {
    engine::SeededRandom random(1225);
    for (int i = 0; i < 18; ++i) {
        const bool left = i % 2 == 0;
        const double x =
            left ? random.uniform(26, kLookX - kMat - 22) : random.uniform(kLookX + kLookW + kMat + 22, w - 26);
        const double y = random.uniform(kLookY + 30, kLookY + kLookH - 30);
        const double size = random.uniform(16, 30);
        if (i % 3 == 0) {
            heart_path(cr, x, y, size);
            fill_and_outline(cr, lighter(palette::pink, 0.35), palette::white, 2);
        } else {
            draw_sparkle(cr, x, y, size, with_alpha(palette::white, 0.9));
        }
    }
}

// The mount around the window: a soft shadow, the white mat, a gold rim on the window's edge.
void mount(cairo_t* cr) {
    for (int i = 0; i < 6; ++i) {
        window_path(cr, kMat + 4 + 3 * i);
        cairo_translate(cr, 0, 6);
        set_colour(cr, with_alpha(palette::ink, 0.05));
        cairo_fill(cr);
        cairo_translate(cr, 0, -6);
    }
    window_path(cr, kMat);
    fill_gradient_and_outline(cr, kLookY - kMat, palette::white, kLookY + kLookH + kMat, palette::cream,
                              with_alpha(palette::ink, 0.6), 3);
}

void gold_rim(cairo_t* cr) {
    window_path(cr, 0);
    stroke_round(cr, darker(kGold, 0.25), kRim + 3);
    window_path(cr, 0);
    stroke_round(cr, kGold, kRim);
    window_path(cr, -kRim / 4);
    stroke_round(cr, with_alpha(palette::white, 0.7), 1.5);
}

// A gold star on each corner of the window, with a twinkle beside it.
void corner_stars(cairo_t* cr) {
    const double inset = 6;
    const double xs[] = {kLookX + inset, kLookX + kLookW - inset};
    const double ys[] = {kLookY + inset, kLookY + kLookH - inset};
    for (double x : xs) {
        for (double y : ys) {
            draw_star(cr, x, y, 26, kGold);
            draw_sparkle(cr, x + (x < kLookX + kLookW / 2 ? 34 : -34), y + (y < kLookY + kLookH / 2 ? -26 : 26), 22,
                         palette::white);
        }
    }
}

void draw_poster(cairo_t* cr, double w, double h) {
    fill_vertical_gradient(cr, 0, 0, w, h, {hex(0xFF86BC), hex(0xF5A3D6), hex(0xC8A4FF)});
    polka_dots(cr, w, h);
    fill_glow(cr, w / 2, kLookY / 2, 360, with_alpha(palette::white, 0.55));
    // A stitched edge all round, as on a greeting card.
    rounded_rect_path(cr, 16, 16, w - 32, h - 32, 28);
    const double dash[] = {14, 9};
    cairo_set_dash(cr, dash, 2, 0);
    stroke_round(cr, with_alpha(palette::white, 0.85), 3);
    cairo_set_dash(cr, nullptr, 0, 0);
    margin_decorations(cr, w);
    mount(cr);

    // The window: nothing of the frame where the look goes.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    window_path(cr, 0);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    gold_rim(cr);
    corner_stars(cr);

    // The logo over the head of the card, the maker's name under the window.
    const double logoW = 460, logoH = 184;
    cairo_save(cr);
    cairo_translate(cr, (w - logoW) / 2, -2);
    draw_game_logo(cr, logoW, logoH);
    cairo_restore(cr);
    scatter_sparkles(cr, 77, 4, 40, (w - logoW) / 2 - 20, 40, kLookY - kMat - 30, 18, 34, palette::white);
    scatter_sparkles(cr, 78, 4, (w + logoW) / 2 + 20, w - 40, 40, kLookY - kMat - 30, 18, 34, palette::white);
    const double footer = (kLookY + kLookH + kMat + h) / 2;
    draw_text(cr, "Velmora Games", w / 2, footer + 11, 30, palette::white, palette::rose, 4);
    for (double side : {-1.0, 1.0}) {
        heart_path(cr, w / 2 + side * 160, footer, 22);
        fill_and_outline(cr, palette::rose, palette::white, 2.5);
    }
}

const AssetRegistrar share_card_frame_assets{
    image_asset(engine::kShareCardFrame, engine::kShareCardWidth, engine::kShareCardHeight, draw_poster),
};

}  // namespace
}  // namespace assetgen
