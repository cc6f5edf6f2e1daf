// Dress-up face parts, one image per makeup-stage choice: hair 1-10, eyeshadow 1-5, eyebrows,
// eyelashes, eyeliner, blush and earrings 1-8, each drawn where it sits on the lady's face.
#include "draw_kit.h"
#include "dressup_figure.h"
#include "image_asset.h"

#include <cmath>
#include <string>
#include <vector>

namespace assetgen {
namespace {

using namespace dressup;

constexpr double kPi = 3.141592653589793;
constexpr double kLine = 3.5;

// ---- Hair --------------------------------------------------------------------------------

struct HairStyle {
    Colour colour;
    double lockBottom;  // design y the side locks reach down to; 0 for none
    bool bun;
    bool curly;
    bool ponytail;
    bool tall;
};

// Item i of the makeup stage's hair list.
const std::vector<HairStyle>& hair_styles() {
    static const std::vector<HairStyle> styles = {
        {palette::silver_hair, 0, true, false, false, false},   // 1 silver bun
        {hex(0xB9B3D6), 0, false, true, false, false},          // 2 lavender grey curls
        {hex(0x4B3426), 724, false, false, false, false},       // 3 dark brown bob
        {palette::brown_hair, 690, false, false, false, false},  // 4 long brown
        {hex(0xF3CF6B), 0, false, false, true, false},          // 5 blonde ponytail
        {hex(0xC9512F), 730, false, true, false, false},        // 6 auburn curly bob
        {hex(0x2E2630), 0, true, false, false, false},          // 7 black bun
        {hex(0xF49AC8), 0, false, false, false, false},         // 8 pink pixie
        {hex(0xC6A6F2), 690, false, true, false, false},        // 9 lilac long curls
        {palette::white, 0, false, false, false, true},         // 10 white beehive
    };
    return styles;
}

void draw_hair(cairo_t* cr, const HairStyle& style) {
    enter_design_space(cr, kHairBox);
    const Colour line = darker(style.colour, 0.45);
    const double r = style.curly ? 20 : 28;
    std::vector<Circle> cap;
    const int step = style.curly ? 12 : 16;
    for (int deg = 160; deg >= 20; deg -= step) {
        const double a = deg * kPi / 180;
        cap.push_back({kFace.x + 82 * std::cos(a), 802 + 74 * std::sin(a), r});
    }
    cap.push_back({kFace.x, 866, 40});
    if (style.tall) {
        for (double y : {890.0, 912.0, 930.0}) cap.push_back({kFace.x, y, 44});
    }
    if (style.bun) cap.push_back({kFace.x, 906, 28});
    if (style.ponytail) {
        for (int k = 0; k < 5; ++k) cap.push_back({kFace.x + 84 + k * 9.0, 846 - k * 30.0, 22 - k * 2.0});
    }
    if (style.lockBottom > 0) {
        for (double side : {-1.0, 1.0}) {
            for (double y = 800; y >= style.lockBottom + 14; y -= style.curly ? 16 : 22) {
                cap.push_back({kFace.x + side * (style.curly ? 88 : 84), y, style.curly ? 18.0 : 20.0});
            }
        }
    }
    draw_blob(cr, cap, style.colour, line, kLine);
    // Fringe over the forehead, kept above the eyebrows.
    std::vector<Circle> fringe;
    for (double dx = -52; dx <= 52; dx += style.curly ? 17 : 26) fringe.push_back({kFace.x + dx, 852, style.curly ? 13.0 : 17.0});
    draw_blob(cr, fringe, style.colour, line, kLine);
    // Strands.
    for (double dx : {-30.0, 0.0, 30.0}) {
        cairo_move_to(cr, kFace.x + dx - 10, 880);
        cairo_curve_to(cr, kFace.x + dx, 870, kFace.x + dx + 4, 860, kFace.x + dx + 10, 850);
    }
    cairo_set_line_width(cr, 2.2);
    set_colour(cr, with_alpha(line, 0.6));
    cairo_stroke(cr);
    if (style.bun) {
        cairo_arc(cr, kFace.x + 4, 906, 14, kPi * 1.1, kPi * 1.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// ---- Makeup --------------------------------------------------------------------------------

// Eyeshadow shades 1-5 and the colours of the eight items of the other makeup lists, in the
// makeup stage's list order.
const std::vector<Colour> kEyeshadows = {hex(0x8FB8F0), hex(0xB58AE0), hex(0x7FCBA4), hex(0xE8A05C), hex(0xE77BA8)};
const std::vector<Colour> kBrows = {hex(0x5A3B2A), hex(0x2E2630), hex(0x8B5A3C), hex(0xA89C94),
                                    hex(0x6E4B3A), hex(0xC9A064), hex(0x3D2A40), hex(0x7A6E68)};
const std::vector<Colour> kLashes = {hex(0x1E1620), hex(0x4A2C1E), hex(0x2B3F8C), hex(0x5C2A78),
                                     hex(0x1E1620), hex(0x2E6B4A), hex(0x7A1F3D), hex(0x1E1620)};
const std::vector<Colour> kLiners = {hex(0x1E1620), hex(0x5A3B2A), hex(0x2B5FB4), hex(0x7C3FB0),
                                     hex(0x2E8A5E), hex(0xB03A5A), hex(0x2A8C9A), hex(0x6A6A6A)};
const std::vector<Colour> kBlushes = {hex(0xFF8FA8), hex(0xFF9E80), hex(0xF06E8C), hex(0xFFB0C8),
                                      hex(0xE88A6A), hex(0xD8709E), hex(0xFF7F7F), hex(0xF4A6A0)};

void draw_eyeshadow(cairo_t* cr, Colour colour) {
    enter_design_space(cr, kEyeshadowBox);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, kFace.x + side * kEyeDx, kEyeY + 11);
        cairo_scale(cr, 19, 9);
        cairo_arc(cr, 0, 0, 1, 0, kPi);
        cairo_restore(cr);
        cairo_close_path(cr);
        set_colour(cr, with_alpha(colour, 0.75));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void draw_eyebrows(cairo_t* cr, Colour colour, int item) {
    enter_design_space(cr, kEyebrowBox);
    const double width = 4.5 + (item % 3) * 1.5;
    const double lift = item % 2 == 0 ? 6 : 3;
    for (double side : {-1.0, 1.0}) {
        const double x = kFace.x + side * kEyeDx;
        cairo_move_to(cr, x - side * 15, kBrowY - 2);
        cairo_curve_to(cr, x - side * 6, kBrowY + lift, x + side * 6, kBrowY + lift, x + side * 17, kBrowY - 4);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    set_colour(cr, colour);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_eyelashes(cairo_t* cr, Colour colour, int item) {
    enter_design_space(cr, kEyelashBox);
    const int count = 4 + item % 3;
    const double length = 6 + item;
    for (double side : {-1.0, 1.0}) {
        const double x = kFace.x + side * kEyeDx;
        for (int k = 0; k < count; ++k) {
            // Along the upper lid, from the inner to the outer corner, leaning outward.
            const double a = kPi * (0.8 - 0.6 * k / (count - 1.0));
            const double ax = side * std::cos(a);
            const double px = x + (kEyeRx + 1) * ax, py = kEyeY + (kEyeRy + 1) * std::sin(a);
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + ax * length * 0.5 + side * 2, py + length);
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.4);
    set_colour(cr, colour);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_eyeliner(cairo_t* cr, Colour colour, int item) {
    enter_design_space(cr, kEyelinerBox);
    const double wing = 4 + item;
    for (double side : {-1.0, 1.0}) {
        const double x = kFace.x + side * kEyeDx;
        cairo_save(cr);
        cairo_translate(cr, x, kEyeY);
        cairo_scale(cr, side * (kEyeRx + 1), kEyeRy + 1);
        cairo_arc(cr, 0, 0, 1, kPi * 0.08, kPi * 0.92);
        cairo_restore(cr);
        const double ex = x + side * (kEyeRx + 1) * std::cos(kPi * 0.08);
        cairo_move_to(cr, ex, kEyeY + 2);
        cairo_line_to(cr, ex + side * wing, kEyeY + 2 + wing * 0.6);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.8);
    set_colour(cr, colour);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_blush(cairo_t* cr, Colour colour) {
    enter_design_space(cr, kBlushBox);
    for (double side : {-1.0, 1.0}) fill_glow(cr, kFace.x + side * kCheekDx, kCheekY, 21, with_alpha(colour, 0.75));
    cairo_restore(cr);
}

// ---- Earrings --------------------------------------------------------------------------------

enum class EarringShape { Pearl, Hoop, Drop, Star, Heart, Tassel, Ring, Chandelier };

struct EarringStyle {
    EarringShape shape;
    Colour colour;
};

const std::vector<EarringStyle>& earring_styles() {
    static const std::vector<EarringStyle> styles = {
        {EarringShape::Pearl, palette::white},    {EarringShape::Hoop, palette::sunny},
        {EarringShape::Drop, palette::teal},      {EarringShape::Star, palette::sunny},
        {EarringShape::Heart, palette::rose},     {EarringShape::Tassel, palette::purple},
        {EarringShape::Ring, hex(0xD8D8E8)},      {EarringShape::Chandelier, palette::mint},
    };
    return styles;
}

// A shape drawn upright in design space (y up), for the kit's y-down paths.
void upright(cairo_t* cr, double x, double y, void (*path)(cairo_t*, double, double, double), double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, -1);
    path(cr, 0, 0, size);
    cairo_restore(cr);
}

void star5(cairo_t* cr, double x, double y, double size) { star_path(cr, x, y, size, size * 0.5); }

void draw_earring(cairo_t* cr, const EarringStyle& style) {
    enter_design_space(cr, kEarringBox);
    const Colour line = darker(style.colour, 0.45);
    for (double side : {-1.0, 1.0}) {
        const double x = kFace.x + side * kEarDx, y = kLobeY;
        cairo_arc(cr, x, y, 3.5, 0, 2 * kPi);
        fill_and_outline(cr, palette::sunny, palette::ink, 1.5);
        switch (style.shape) {
            case EarringShape::Pearl:
                cairo_arc(cr, x, y - 6, 7, 0, 2 * kPi);
                fill_and_outline(cr, style.colour, palette::ink, 2);
                break;
            case EarringShape::Hoop:
                cairo_arc(cr, x, y - 14, 13, 0, 2 * kPi);
                cairo_set_line_width(cr, 5);
                set_colour(cr, line);
                cairo_stroke_preserve(cr);
                cairo_set_line_width(cr, 3);
                set_colour(cr, style.colour);
                cairo_stroke(cr);
                break;
            case EarringShape::Drop:
            case EarringShape::Tassel:
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y - 12);
                cairo_set_line_width(cr, 2);
                set_colour(cr, palette::ink);
                cairo_stroke(cr);
                if (style.shape == EarringShape::Drop) {
                    cairo_move_to(cr, x, y - 12);
                    cairo_curve_to(cr, x + 10, y - 24, x + 8, y - 34, x, y - 34);
                    cairo_curve_to(cr, x - 8, y - 34, x - 10, y - 24, x, y - 12);
                    fill_and_outline(cr, style.colour, line, 2);
                } else {
                    for (double dx = -6; dx <= 6; dx += 3) {
                        cairo_move_to(cr, x, y - 12);
                        cairo_line_to(cr, x + dx, y - 36);
                    }
                    cairo_set_line_width(cr, 2.5);
                    set_colour(cr, style.colour);
                    cairo_stroke(cr);
                }
                break;
            case EarringShape::Star:
                upright(cr, x, y - 14, star5, 11);
                fill_and_outline(cr, style.colour, line, 2);
                break;
            case EarringShape::Heart:
                upright(cr, x, y - 14, heart_path, 20);
                fill_and_outline(cr, style.colour, line, 2);
                break;
            case EarringShape::Ring:
                cairo_arc(cr, x, y - 9, 7, 0, 2 * kPi);
                cairo_set_line_width(cr, 3);
                set_colour(cr, line);
                cairo_stroke(cr);
                cairo_arc(cr, x, y - 16, 4, 0, 2 * kPi);
                fill_and_outline(cr, palette::sky, palette::ink, 1.5);
                break;
            case EarringShape::Chandelier:
                for (int k = 0; k < 3; ++k) {
                    cairo_arc(cr, x + (k - 1) * 7, y - 16 - (k == 1 ? 8 : 0), 4.5, 0, 2 * kPi);
                    fill_and_outline(cr, style.colour, line, 1.5);
                }
                cairo_move_to(cr, x - 7, y - 16);
                cairo_line_to(cr, x, y - 4);
                cairo_line_to(cr, x + 7, y - 16);
                cairo_set_line_width(cr, 1.5);
                set_colour(cr, palette::sunny);
                cairo_stroke(cr);
                break;
        }
    }
    cairo_restore(cr);
}

// ---- Registration ----------------------------------------------------------------------------

std::string numbered(const char* pattern, std::size_t i) {
    return std::string(pattern) + std::to_string(i + 1) + ".png";
}

std::vector<Asset> face_assets() {
    std::vector<Asset> assets;
    const auto& hairs = hair_styles();
    for (std::size_t i = 0; i < hairs.size(); ++i) {
        const HairStyle style = hairs[i];
        assets.push_back(image_asset(numbered("Dressup_Use_Hair_", i), kHairBox.width, kHairBox.height,
                                     [style](cairo_t* cr, double, double) { draw_hair(cr, style); }));
    }
    for (std::size_t i = 0; i < kEyeshadows.size(); ++i) {
        const Colour c = kEyeshadows[i];
        assets.push_back(image_asset(numbered("Dressup_M_EyeShadow_", i), kEyeshadowBox.width, kEyeshadowBox.height,
                                     [c](cairo_t* cr, double, double) { draw_eyeshadow(cr, c); }));
    }
    for (std::size_t i = 0; i < 8; ++i) {
        const int item = static_cast<int>(i) + 1;
        const Colour brow = kBrows[i], lash = kLashes[i], liner = kLiners[i], blush = kBlushes[i];
        const EarringStyle earring = earring_styles()[i];
        assets.push_back(image_asset(numbered("Dressup_M_Eyebrow_", i), kEyebrowBox.width, kEyebrowBox.height,
                                     [brow, item](cairo_t* cr, double, double) { draw_eyebrows(cr, brow, item); }));
        assets.push_back(image_asset(numbered("Dressup_M_Eyelash_", i), kEyelashBox.width, kEyelashBox.height,
                                     [lash, item](cairo_t* cr, double, double) { draw_eyelashes(cr, lash, item); }));
        assets.push_back(image_asset(numbered("Dressup_M_Eyeliner_", i), kEyelinerBox.width, kEyelinerBox.height,
                                     [liner, item](cairo_t* cr, double, double) { draw_eyeliner(cr, liner, item); }));
        assets.push_back(image_asset(numbered("Dressup_M_Blush_", i), kBlushBox.width, kBlushBox.height,
                                     [blush](cairo_t* cr, double, double) { draw_blush(cr, blush); }));
        assets.push_back(image_asset(numbered("Dressup_Use_Earring_", i), kEarringBox.width, kEarringBox.height,
                                     [earring](cairo_t* cr, double, double) { draw_earring(cr, earring); }));
    }
    return assets;
}

const AssetRegistrar dressup_face_assets{face_assets()};

}  // namespace
}  // namespace assetgen
