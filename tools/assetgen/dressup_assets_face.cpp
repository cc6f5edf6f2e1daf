// Dress-up face parts, one image per makeup-stage choice: hair 1-10, eyeshadow 1-5, eye colour,
// eyebrows, eyelashes, eyeliner, blush and earrings 1-8, lipstick 1-7, each drawn with the makeup stage's look for the
// same item number, shrunk onto the dress-up lady's head where the stage places the image.
#include "dressup_head.h"
#include "image_asset.h"
#include "makeup_art.h"

#include <functional>
#include <vector>

namespace assetgen {
namespace {

using namespace dressup;
using namespace makeup;

// One image per item of a category, of the box's size, each drawn in makeup design units so
// that it lands on the dress-up face.
void add_face_series(std::vector<Asset>& assets, const char* prefix, int count, const Box& box,
                     std::function<void(cairo_t*, int)> draw) {
    add_placed_series(assets, prefix, count, box.centre, box.width, box.height, [draw](cairo_t* cr, int item) {
        enter_makeup_units(cr);
        draw(cr, item);
    });
}

std::vector<Asset> face_assets() {
    std::vector<Asset> assets;
    add_face_series(assets, catalog::kHair.dressupImage, catalog::kHair.items, kHairBox,
                    [](cairo_t* cr, int i) { draw_hair(cr, hair_look(i)); });
    add_face_series(assets, catalog::kEyeball.dressupImage, catalog::kEyeball.items, kEyeBox, [](cairo_t* cr, int i) {
        draw_iris(cr, face::kLeftEye, iris_colour(i));
        draw_iris(cr, face::kRightEye, iris_colour(i));
    });
    add_face_series(assets, catalog::kLips.dressupImage, catalog::kLips.items, kLipsBox,
                    [](cairo_t* cr, int i) { draw_lips(cr, lips_colour(i)); });
    add_face_series(assets, catalog::kEyeshadow.dressupImage, catalog::kEyeshadow.items, kEyeshadowBox,
                    [](cairo_t* cr, int i) {
                        draw_eyeshadow(cr, face::kLeftEye, eyeshadow_colour(i));
                        draw_eyeshadow(cr, face::kRightEye, eyeshadow_colour(i));
                    });
    add_face_series(assets, catalog::kEyebrow.dressupImage, catalog::kEyebrow.items, kEyebrowBox,
                    [](cairo_t* cr, int i) {
                        draw_brow(cr, face::kLeftBrow, -1, eyebrow_look(i));
                        draw_brow(cr, face::kRightBrow, 1, eyebrow_look(i));
                    });
    add_face_series(assets, catalog::kEyelash.dressupImage, catalog::kEyelash.items, kEyelashBox,
                    [](cairo_t* cr, int i) {
                        draw_lashes(cr, face::kLeftEye, -1, eyelash_look(i));
                        draw_lashes(cr, face::kRightEye, 1, eyelash_look(i));
                    });
    add_face_series(assets, catalog::kEyeliner.dressupImage, catalog::kEyeliner.items, kEyelinerBox,
                    [](cairo_t* cr, int i) {
                        draw_liner(cr, face::kLeftEye, -1, eyeliner_look(i));
                        draw_liner(cr, face::kRightEye, 1, eyeliner_look(i));
                    });
    add_face_series(assets, catalog::kBlush.dressupImage, catalog::kBlush.items, kBlushBox, [](cairo_t* cr, int i) {
        draw_cheek_blush(cr, face::kLeftCheek, blush_colour(i));
        draw_cheek_blush(cr, face::kRightCheek, blush_colour(i));
    });
    add_face_series(assets, catalog::kEarring.dressupImage, catalog::kEarring.items, kEarringBox,
                    [](cairo_t* cr, int i) {
                        draw_earring(cr, face::kLeftLobe, earring_look(i));
                        draw_earring(cr, face::kRightLobe, earring_look(i));
                    });
    return assets;
}

const AssetRegistrar dressup_face_assets{face_assets()};

}  // namespace
}  // namespace assetgen
