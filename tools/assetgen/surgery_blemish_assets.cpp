// The surgery stage's marks on the lady's face: wrinkles, age spots, dirt, the pencil's guide
// lines, the laser's red marks and the soothing gel. Each image is centred on its design place.
#include <cmath>

#include "image_asset.h"
#include "surgery_art.h"

#include "engine/nodes/SeededRandom.h"

namespace assetgen {
namespace {

using namespace surgery;

// Wavy lines across the forehead.
void draw_head_wrinkles(cairo_t* cr, double w, double h) {
    for (int row = 0; row < 3; ++row) {
        const double y = h * (0.25 + row * 0.25);
        const double inset = 14 + std::abs(row - 1) * 16;
        cairo_move_to(cr, inset, y);
        for (double x = inset; x <= w - inset; x += 24) {
            cairo_curve_to(cr, x + 6, y - 5, x + 18, y + 5, x + 24, y);
        }
        stroke_round(cr, kWrinkle, 3);
    }
}

// Brown age spots scattered in the box, seeded so that every build draws the same.
ImageDrawer age_spots(unsigned seed, int count) {
    return [seed, count](cairo_t* cr, double w, double h) {
        engine::SeededRandom random(seed);
        for (int i = 0; i < count; ++i) {
            const double r = random.uniform(4, 9);
            const double x = random.uniform(r + 2, w - r - 2);
            const double y = random.uniform(r + 2, h - r - 2);
            ellipse_path(cr, x, y, r, r * 0.85);
            set_colour(cr, with_alpha(hex(0x9A6034), 0.75));
            cairo_fill(cr);
        }
    };
}

// Bags under an eye: two curved lines.
ImageDrawer under_eye_wrinkles(bool left) {
    return [left](cairo_t* cr, double w, double h) {
        const double lean = left ? 1 : -1;
        for (int k = 0; k < 2; ++k) {
            const double y = h * (0.3 + k * 0.4);
            cairo_move_to(cr, 8 + k * 8, y);
            cairo_curve_to(cr, w * 0.35, y + 10 + lean * 2, w * 0.65, y + 10 - lean * 2, w - 8 - k * 8, y);
            stroke_round(cr, kWrinkle, 3);
        }
    };
}

// A smile line curving down beside the mouth.
ImageDrawer smile_line(bool left) {
    return [left](cairo_t* cr, double w, double h) {
        const double bow = left ? -1 : 1;
        cairo_move_to(cr, w / 2 - bow * 6, 8);
        cairo_curve_to(cr, w / 2 + bow * 14, h * 0.35, w / 2 + bow * 14, h * 0.65, w / 2 - bow * 4, h - 8);
        stroke_round(cr, kWrinkle, 4);
        cairo_move_to(cr, w / 2 + bow * 8, h * 0.3);
        cairo_curve_to(cr, w / 2 + bow * 18, h * 0.45, w / 2 + bow * 18, h * 0.6, w / 2 + bow * 10, h * 0.75);
        stroke_round(cr, with_alpha(kWrinkle, 0.6), 2.5);
    };
}

// Short slanting lines on the upper cheek, beside the nose.
ImageDrawer cheek_wrinkle(bool left) {
    return [left](cairo_t* cr, double w, double h) {
        for (int k = 0; k < 3; ++k) {
            const double y = h * (0.25 + k * 0.25);
            const double x0 = left ? 8 : w - 8, x1 = left ? w - 10 : 10;
            cairo_move_to(cr, x0, y - 4);
            cairo_curve_to(cr, (x0 + x1) / 2, y + 4, (x0 + x1) / 2, y + 4, x1, y + 6);
            stroke_round(cr, kWrinkle, 2.5);
        }
    };
}

// Skin the plucker's cotton has cleaned: a fresh, brighter sheen with a few suds and two
// golden glints rimmed in amber, off the middle where the cotton works, which stand out on
// her skin as the stage fades them in.
ImageDrawer dirt(unsigned seed) {
    return [seed](cairo_t* cr, double w, double h) {
        const double r = std::min(w, h) / 2;
        fill_glow(cr, w / 2, h / 2, r, with_alpha(lighter(kSkin, 0.55), 0.95));
        fill_glow(cr, w / 2, h / 2, r * 0.6, with_alpha(palette::white, 0.5));
        engine::SeededRandom random(seed);
        for (int i = 0; i < 4; ++i) {
            const double x = random.uniform(w * 0.2, w * 0.5);
            const double y = random.uniform(h * 0.3, h * 0.8);
            cairo_arc(cr, x, y, random.uniform(2.2, 3.6), 0, 2 * kPi);
            fill_and_outline(cr, palette::white, palette::teal, 1.4);
        }
        draw_glint(cr, w * 0.7, h * 0.4, r * 0.6, 2.2);
        draw_glint(cr, w * 0.25, h * 0.68, r * 0.45, 1.8);
    };
}

// The pencil's dashed guide under an eye.
void draw_eye_line(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 8, 8);
    cairo_curve_to(cr, w * 0.3, h - 4, w * 0.7, h - 4, w - 8, 8);
    stroke_dashed(cr, kPencil, 4, 9);
}

// The pencil's dashed guide around a face area (an oval), or across the forehead (a band).
void draw_oval_line(cairo_t* cr, double w, double h) {
    ellipse_path(cr, w / 2, h / 2, w / 2 - 5, h / 2 - 5);
    stroke_dashed(cr, kPencil, 4, 10);
}

void draw_band_line(cairo_t* cr, double w, double h) {
    rounded_rect_path(cr, 5, 5, w - 10, h - 10, (h - 10) / 2);
    stroke_dashed(cr, kPencil, 4, 10);
}

// A red, freshly lasered patch.
ImageDrawer laser_mark(bool band) {
    return [band](cairo_t* cr, double w, double h) {
        if (band) {
            rounded_rect_path(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
        } else {
            ellipse_path(cr, w / 2, h / 2, w / 2 - 4, h / 2 - 4);
        }
        set_colour(cr, with_alpha(hex(0xF0506A), 0.45));
        cairo_fill_preserve(cr);
        set_colour(cr, with_alpha(hex(0xD0304A), 0.7));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        engine::SeededRandom random(band ? 11 : 12);
        for (int i = 0; i < 10; ++i) {
            const double x = random.uniform(w * 0.2, w * 0.8);
            const double y = random.uniform(h * 0.25, h * 0.75);
            draw_sparkle(cr, x, y, 7, with_alpha(hex(0xFFE0E6), 0.8));
        }
    };
}

// A glossy blob of blue gel.
void draw_gel(cairo_t* cr, double w, double h) {
    draw_blob(cr,
              {{w * 0.32, h * 0.55, h * 0.32},
               {w * 0.55, h * 0.42, h * 0.36},
               {w * 0.72, h * 0.58, h * 0.28},
               {w * 0.5, h * 0.66, h * 0.28}},
              with_alpha(hex(0x7FD8F5), 0.75), with_alpha(hex(0x2C8FB8), 0.9), 3);
    ellipse_path(cr, w * 0.45, h * 0.36, w * 0.12, h * 0.07);
    set_colour(cr, with_alpha(palette::white, 0.85));
    cairo_fill(cr);
}

const AssetRegistrar surgery_blemish_assets{
    image_asset("Surgery_Head_Wrinkls.png", 230, 60, with_margin(3, draw_head_wrinkles)),
    image_asset("Surgery_Head_Dots.png", 220, 70, age_spots(21, 11)),
    image_asset("Surgery_L_Dots_Chiks.png", 100, 80, age_spots(22, 8)),
    image_asset("Surgery_R_Dots_Chiks.png", 100, 80, age_spots(23, 8)),
    image_asset("Surgery_L_Down_eye_wrinkls.png", 100, 34, under_eye_wrinkles(true)),
    image_asset("Surgery_R_Down_eye_wrinkls.png", 100, 34, under_eye_wrinkles(false)),
    image_asset("Surgery_L_Wrinkle.png", 50, 90, smile_line(true)),
    image_asset("Surgery_R_Wrinkle.png", 50, 90, smile_line(false)),
    image_asset("Surgery_L_Wrinkle_chiks.png", 54, 44, cheek_wrinkle(true)),
    image_asset("Surgery_R_Wrinkle_chiks.png", 54, 44, cheek_wrinkle(false)),
    image_asset("Use_dirt2.png", 90, 50, dirt(31)),
    image_asset("Use_dirt1.png", 70, 60, dirt(32)),
    image_asset("Pencil_Line_Left_eye.png", 110, 30, draw_eye_line),
    image_asset("Pencil_Line_Right_eye.png", 110, 30, draw_eye_line),
    image_asset("Pencil_Line_Head.png", 220, 54, draw_band_line),
    image_asset("Pencil_Line_Left_Face1.png", 110, 96, draw_oval_line),
    image_asset("Pencil_Line_Right_face.png", 110, 96, draw_oval_line),
    image_asset("Raid_Skin_1.png", 110, 96, laser_mark(false)),
    image_asset("Raid_Skin_2.png", 110, 96, laser_mark(false)),
    image_asset("Raid_Skin_3.png", 220, 60, laser_mark(true)),
    image_asset("Use_Tube_Gel.png", 150, 90, draw_gel),
};

}  // namespace
}  // namespace assetgen
