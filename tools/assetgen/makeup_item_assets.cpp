// The makeup stage's list items and eyeshadow shades: each card shows, close up, the
// very feature the item puts on her face (drawn with the face layers' own functions).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "image_asset.h"
#include "makeup_art.h"

namespace assetgen {
namespace {

using namespace makeup;

// List items stand 100 design units apart (earrings 1 and 2 only 50, hair up to 150
// but 100 between items 5 and 6), so the cards stay below those heights.
constexpr int kCardW = 96, kCardH = 90;
// Leaves a gap of 4 between earrings 50 units apart. It is picked by the stud shape, not by item
// number, so the closely spaced items have to be the studs.
constexpr int kSmallCardH = 46;
constexpr int kHairCardW = 100, kHairCardH = 96;

// The inset of 3 keeps the outline whole: half of its width of 3 reaches 1.5 pixels outwards,
// still inside the image.
void card(cairo_t* cr, double w, double h, Colour fill) {
    rounded_rect_path(cr, 3, 3, w - 6, h - 6, 16);
    fill_and_outline(cr, fill, palette::rose, 3);
}

// A card with one feature zoomed onto it, clipped to the card.
ImageDrawer close_up(Colour fill, Point focus, double scale, std::function<void(cairo_t*)> draw) {
    // Everything is captured by value, because the drawer is used after close_up has returned.
    return [fill, focus, scale, draw](cairo_t* cr, double w, double h) {
        card(cr, w, h, fill);
        // The border covers 1.5 to 4.5 pixels from the edge, so a clip at 6 keeps the feature off
        // it. The clip is set before the zoom because its rectangle is in card pixels; after the
        // zoom the same numbers would be design units.
        rounded_rect_path(cr, 6, 6, w - 12, h - 12, 13);
        cairo_clip(cr);
        makeup::zoom_on(cr, w, h, focus, scale);
        draw(cr);
    };
}

// A powder compact or a shade pan of one colour.
ImageDrawer pan(Colour colour) {
    return [colour](cairo_t* cr, double w, double h) {
        // The shorter side decides: 96 by 90 and 90 by 90 both give a radius of 41, so blush and
        // eyeshadow pans come out the same size.
        const double r = std::min(w, h) / 2 - 4;
        ellipse_path(cr, w / 2, h / 2, r, r);
        fill_gradient_and_outline(cr, 0, hex(0xF3D27A), h, hex(0xC99A2E), palette::ink, 3);
        ellipse_path(cr, w / 2, h / 2, r * 0.76, r * 0.76);
        // The gradient runs over the full radius (y 4 to 86) while the pan fills only about 14 to
        // 76, so its ends are milder than the two colours named.
        fill_gradient_and_outline(cr, h / 2 - r, lighter(colour, 0.25), h / 2 + r, darker(colour, 0.1),
                                  darker(colour, 0.35), 2);
        // The shine sits up and to the left, as y runs down here: at 96 by 90 its centre is near
        // (36, 33).
        ellipse_path(cr, w / 2 - r * 0.3, h / 2 - r * 0.3, r * 0.22, r * 0.14);
        set_colour(cr, with_alpha(palette::white, 0.55));
        cairo_fill(cr);
    };
}

std::vector<Asset> item_assets() {
    std::vector<Asset> all;
    const Colour skin_card = lighter(palette::skin, 0.3);
    for (int i = 1; i <= catalog::kBlush.items; ++i) {
        // The colour is looked up now, while the list is built; the close-ups of eyes, brows, lips
        // and hair look theirs up when they are drawn.
        all.push_back(image_asset(numbered(catalog::kBlush.listImage, i), kCardW, kCardH, pan(blush_colour(i))));
    }
    for (int i = 1; i <= catalog::kEyeshadow.items; ++i) {
        all.push_back(
            image_asset(numbered(catalog::kEyeshadow.listImage, i), kCardH, kCardH, pan(eyeshadow_colour(i))));
    }
    for (int i = 1; i <= catalog::kEyeball.items; ++i) {
        // At 0.95 the 88-unit eye opening becomes 83.6 pixels wide, just inside the 84 left by the
        // clip. A larger scale would cut off its corners.
        all.push_back(image_asset(numbered(catalog::kEyeball.listImage, i), kCardW, kCardH,
                                  close_up(skin_card, face::kLeftEye, 0.95, [i](cairo_t* cr) {
                                      draw_eye_white(cr, face::kLeftEye);
                                      draw_iris(cr, face::kLeftEye, iris_colour(i));
                                      draw_liner(cr, face::kLeftEye, -1, natural_liner());
                                  })));
    }
    for (int i = 1; i <= catalog::kEyebrow.items; ++i) {
        // The focus lies 23 units below the brow's centre, so the brow sits about 17 pixels above
        // the middle with the eye beneath it.
        all.push_back(image_asset(numbered(catalog::kEyebrow.listImage, i), kCardW, kCardH,
                                  close_up(skin_card, {299, 625}, 0.75, [i](cairo_t* cr) {
                                      draw_eye_white(cr, face::kLeftEye);
                                      // The iris stays at item 1 on each brow card, so that the
                                      // cards differ only in the brow.
                                      draw_iris(cr, face::kLeftEye, iris_colour(1));
                                      draw_brow(cr, face::kLeftBrow, -1, eyebrow_look(i));
                                  })));
    }
    for (int i = 1; i <= catalog::kEyelash.items; ++i) {
        all.push_back(image_asset(numbered(catalog::kEyelash.listImage, i), kCardW, kCardH,
                                  close_up(skin_card, {292, 598}, 0.9, [i](cairo_t* cr) {
                                      draw_eye_white(cr, face::kLeftEye);
                                      draw_iris(cr, face::kLeftEye, iris_colour(1));
                                      draw_lashes(cr, face::kLeftEye, -1, eyelash_look(i));
                                  })));
    }
    for (int i = 1; i <= catalog::kEyeliner.items; ++i) {
        // The focus is 6 units lower than on the lash cards, which puts the eye 5.4 pixels higher;
        // lashes need more room above it.
        all.push_back(image_asset(numbered(catalog::kEyeliner.listImage, i), kCardW, kCardH,
                                  close_up(skin_card, {292, 592}, 0.9, [i](cairo_t* cr) {
                                      draw_eye_white(cr, face::kLeftEye);
                                      draw_iris(cr, face::kLeftEye, iris_colour(1));
                                      draw_liner(cr, face::kLeftEye, -1, eyeliner_look(i));
                                  })));
    }
    // The mouth is 124 units wide, about 77 pixels at 0.62, so it fits the 84-pixel window.
    for (int i = 1; i <= catalog::kLips.items; ++i) {
        all.push_back(
            image_asset(numbered(catalog::kLips.listImage, i), kCardW, kCardH,
                        close_up(skin_card, face::kMouth, 0.62, [i](cairo_t* cr) { draw_lips(cr, lips_colour(i)); })));
    }
    for (int i = 1; i <= catalog::kEarring.items; ++i) {
        // The look is fetched before the drawer is made because its shape also picks the card
        // height, focus and scale.
        const EarringLook look = earring_look(i);
        const bool stud = look.shape == EarringShape::Stud;
        const Point lobe = face::kLeftLobe;
        // A stud is centred on its lobe. Other shapes hang below it, so the focus drops 34 units
        // and the lobe lands about 9 pixels from the top, just inside the clip at 6.
        all.push_back(image_asset(numbered(catalog::kEarring.listImage, i), kCardW, stud ? kSmallCardH : kCardH,
                                  close_up(palette::cream, stud ? lobe : Point{lobe.x, lobe.y - 34}, stud ? 1.4 : 1.05,
                                           [look, lobe](cairo_t* cr) { draw_earring(cr, lobe, look); })));
    }
    for (int i = 1; i <= catalog::kHair.items; ++i) {
        // At 0.17 the head is about 79 pixels tall. The focus lies 40 units above its centre,
        // which moves it down 6.8 pixels and leaves room for the hair on top.
        all.push_back(image_asset(numbered(catalog::kHair.listImage, i), kHairCardW, kHairCardH,
                                  close_up(palette::cream, {392, 600}, 0.17, [i](cairo_t* cr) {
                                      ellipse_path(cr, face::kHeadCentre.x, face::kHeadCentre.y, face::kHeadRadiusX,
                                                   face::kHeadRadiusY);
                                      // The outline is 12 design units wide because the zoom
                                      // shrinks it to about 2 pixels. The head goes first so that
                                      // the hair lies over it.
                                      fill_and_outline(cr, palette::skin, darker(palette::skin, 0.3), 12);
                                      draw_hair(cr, hair_look(i));
                                  })));
    }
    return all;
}

// Pan colours and earring looks are fetched during static initialisation, so an item count beyond
// their looks ends the program before main starts.
const AssetRegistrar makeup_item_assets{item_assets()};

}  // namespace
}  // namespace assetgen
