// The makeup stage's face images: her portrait and eye whites, the base features, and
// every item she can wear (irises, hair, earrings, the six makeup layers), each drawn in
// design units around the point where the stage places it.
#include <vector>

#include "image_asset.h"
#include "makeup_art.h"

namespace assetgen {
namespace {

using namespace makeup;
namespace at = layout::makeup;

// The side argument is -1 for the brow with the smaller x and 1 for the other. The natural brows
// and each eyebrow item go through here, so they share the same two centres and differ only in
// their look.
void both_brows(cairo_t* cr, const BrowLook& look) {
    draw_brow(cr, face::kLeftBrow, -1, look);
    draw_brow(cr, face::kRightBrow, 1, look);
}

// Pairs -1 with the left eye and 1 with the right, as both_brows does; swapping them would send
// each wing the wrong way.
void both_liners(cairo_t* cr, const LinerLook& look) {
    draw_liner(cr, face::kLeftEye, -1, look);
    draw_liner(cr, face::kRightEye, 1, look);
}

std::vector<Asset> face_assets() {
    // The drawers use absolute face points, so moving a feature means changing its face constant
    // and checking that the image placed around it still covers it. An eye opening is 88 by 52
    // units, which leaves the 110 by 76 eye white 11 and 12 units to spare on each side.
    std::vector<Asset> all = {
        placed_image("MakeUp_Character.png", design_point(at::kCharacter), 560, 864,
                     [](cairo_t* cr) { draw_bare_lady(cr); }),
        placed_image("MakeUp_L_back_White_eye_part.png", face::kLeftEye, 110, 76,
                     [](cairo_t* cr) { draw_eye_white(cr, face::kLeftEye); }),
        placed_image("MakeUp_R_back_White_eye_part.png", face::kRightEye, 110, 76,
                     [](cairo_t* cr) { draw_eye_white(cr, face::kRightEye); }),
        placed_image("MakeUp_eyebrows.png", design_point(at::kEyebrows), 320, 70,
                     [](cairo_t* cr) { both_brows(cr, natural_brows()); }),
        placed_image("MakeUp_eyeliner.png", design_point(at::kEyeliner), 340, 80,
                     [](cairo_t* cr) { both_liners(cr, natural_liner()); }),
    };
    // The series hands the drawer the item number, which has to be 1-based because the look
    // functions throw for a number outside the category.
    add_placed_series(all, catalog::kEyeball.stageImage, catalog::kEyeball.items, design_point(at::kEyeball), 300, 70,
                      [](cairo_t* cr, int i) {
                          draw_iris(cr, face::kLeftEye, iris_colour(i));
                          draw_iris(cr, face::kRightEye, iris_colour(i));
                      });
    add_placed_series(all, catalog::kHair.stageImage, catalog::kHair.items, design_point(at::kHair), 560, 620,
                      [](cairo_t* cr, int i) { draw_hair(cr, hair_look(i)); });
    // The lobes are 392 units apart (x 196 and 588), so a width of 480 leaves 88 units for the
    // outer halves of both earrings.
    add_placed_series(all, catalog::kEarring.stageImage, catalog::kEarring.items, design_point(at::kEarring), 480, 200,
                      [](cairo_t* cr, int i) {
                          draw_earring(cr, face::kLeftLobe, earring_look(i));
                          draw_earring(cr, face::kRightLobe, earring_look(i));
                      });
    // The blush centres are 225 units apart with a radius of 52, so the pair spans 329 of the 420
    // units.
    add_placed_series(all, catalog::kBlush.stageImage, catalog::kBlush.items, design_point(at::kBlushLayer), 420, 260,
                      [](cairo_t* cr, int i) {
                          draw_cheek_blush(cr, face::kLeftCheek, blush_colour(i));
                          draw_cheek_blush(cr, face::kRightCheek, blush_colour(i));
                      });
    // By the face constants the brows run from x 247 to 538, 291 of the 320 units. The looks bring
    // their own arch and thickness, which have to fit the height of 80.
    add_placed_series(all, catalog::kEyebrow.stageImage, catalog::kEyebrow.items, design_point(at::kEyebrowLayer), 320,
                      80, [](cairo_t* cr, int i) { both_brows(cr, eyebrow_look(i)); });
    add_placed_series(all, catalog::kEyelash.stageImage, catalog::kEyelash.items, design_point(at::kEyelashLayer), 360,
                      100, [](cairo_t* cr, int i) {
                          draw_lashes(cr, face::kLeftEye, -1, eyelash_look(i));
                          draw_lashes(cr, face::kRightEye, 1, eyelash_look(i));
                      });
    add_placed_series(all, catalog::kEyeliner.stageImage, catalog::kEyeliner.items, design_point(at::kEyelinerLayer),
                      360, 80, [](cairo_t* cr, int i) { both_liners(cr, eyeliner_look(i)); });
    add_placed_series(all, catalog::kEyeshadow.stageImage, catalog::kEyeshadow.items, design_point(at::kEyeshadowLayer),
                      340, 110, [](cairo_t* cr, int i) {
                          draw_eyeshadow(cr, face::kLeftEye, eyeshadow_colour(i));
                          draw_eyeshadow(cr, face::kRightEye, eyeshadow_colour(i));
                      });
    // Lipstick item 1 is also her bare lips, placed at kBareLips.
    add_placed_series(all, catalog::kLips.stageImage, catalog::kLips.items, design_point(at::kLipsLayer), 180, 90,
                      [](cairo_t* cr, int i) { draw_lips(cr, lips_colour(i)); });
    return all;
}

// Built during static initialisation, so nothing called while building the list may depend on a
// global that another source file initialises at run time.
const AssetRegistrar makeup_face_assets{face_assets()};

}  // namespace
}  // namespace assetgen
