// Makeup stage.
//
// Sections:
//   set-up       the layout rows: face, lists, shades, layers, canvas, tools, panel, carousel
//   snapshots    the seven canvas snapshots and the eraser stamp
//   touches      touch-began chain, painting step (moved), release step (ended)
//   items        list callbacks, instant and painted item steps, the shade step
//   carousel     paging and opening a category
#include "scenes/MakeUp_View.h"

#include <algorithm>
#include <iterator>

#include "app/Globals.h"
#include "platform/Bridge.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "scenes/DressUp_View.h"
#include "scenes/layout/MakeupLayout.h"

using namespace engine;
namespace at = layout::makeup;

namespace {

// Where the lists wait off screen (design x) and where the open one stands.
constexpr float kBlushListX = -100000000.0f;
// Lets the player pick makeup from a carousel of categories and see it on a face. Hair, eye colour
// and earrings change their sprite at once. The painted categories work by uncovering: the face
// without that category is drawn onto a canvas, the chosen layer is made visible, and an eraser
// that follows the finger rubs the canvas away over it. A held flag per category and the shared
// heldItem say which tool is in hand and what it paints. The results go to the global SELECTED_
// variables, where 0 means nothing chosen.
constexpr float kEarringListX = -100000000.0f;
constexpr float kEyeballListX = -10000000.0f;
constexpr float kEyebrowListX = -300000000.0f;
constexpr float kEyelashListX = -300000000.0f;
constexpr float kEyelinerListX = -300000000.0f;
constexpr float kHairListX = -300000000.0f;
constexpr float kLipsListX = -3000000000.0f;
constexpr float kListY = 320;
constexpr float kNearListX = -10;  // blush, earrings, eye colour
constexpr float kFarListX = -30;   // the others
// The list view is this part of the visible height, 150 points wide.
constexpr double kListHeightShare = 0.4;
constexpr float kListWidth = 150;
constexpr float kItemX = 100;

constexpr float kShadeX = 52;
constexpr float kShadeParkX = -100000;
// Slot 0 unused.
constexpr float kShadeYs[] = {0, 732, 632, 532, 432, 332};
static_assert(std::size(kShadeYs) == catalog::kEyeshadow.items + 1, "one height per eyeshadow shade");

// Tools wait here (design units) while nobody holds them.
constexpr float kToolParkX = 100000, kToolParkY = 1000000;
// A tool taken up from a list waits this far right of the tap (points on the design
// screen, scaled with the list elsewhere).
constexpr float kToolBesideTap = 75;
// The eraser stamps this far (design units) above the finger.
constexpr float kEraserLift = 50;

constexpr float kPageY = 95;
constexpr float kPageShownX = 375;
constexpr float kPagePassedX = -200;
constexpr float kPageComingX = 1200;
constexpr float kPageSeconds = 0.5f;
// The index of nextButton in pageSprite: nine categories at 0 to 8, then the button that leaves
// the stage. A new page needs a higher number here and its entry there.
constexpr int kLastPage = 9;

constexpr int kPaintedLayerZ = 2;

// Where each item of a list stands, from the middle of its inner container.
constexpr float kEightOffsets[] = {600, 500, 400, 300, 200, 100, 0, -100};
constexpr float kEarringOffsets[] = {600, 550, 430, 300, 200, 100, 0, -100};
constexpr float kHairOffsets[] = {600, 450, 300, 150, 0, -100, -250, -400, -550, -700};
constexpr float kLipsOffsets[] = {600, 500, 400, 300, 200, 100, 0};
static_assert(std::size(kEightOffsets) == catalog::kBlush.items &&
                  std::size(kEightOffsets) == catalog::kEyeball.items &&
                  std::size(kEightOffsets) == catalog::kEyebrow.items &&
                  std::size(kEightOffsets) == catalog::kEyelash.items &&
                  std::size(kEightOffsets) == catalog::kEyeliner.items,
              "one list offset per blush, eye colour, brow, lash and liner item");
static_assert(std::size(kEarringOffsets) == catalog::kEarring.items, "one list offset per earring");
static_assert(std::size(kHairOffsets) == catalog::kHair.items, "one list offset per hairstyle");
static_assert(std::size(kLipsOffsets) == catalog::kLips.items, "one list offset per lipstick");

}  // namespace

std::unique_ptr<Scene> MakeUp_View::createScene() { return createSceneOf<MakeUp_View>("MakeUp_View"); }

std::unique_ptr<MakeUp_View> MakeUp_View::create() { return createLayer<MakeUp_View>(); }

// ==== set-up ========================================================================

bool MakeUp_View::init() {
    if (!Layer::init()) return false;
    pageIndex = 0;
    // With no flag set, heldCategory gives None, and moves and releases change nothing on the face
    // until an item is picked.
    blushHeld = eyebrowHeld = eyeshadowHeld = eyelashHeld = eyelinerHeld = lipsHeld = false;
    readVisibleSize();
    logVisibleSize();
    // Every visit starts from the same picture, and the dress-up shows what this visit
    // leaves: hair 1, eye colour 1 and earring 5 until chosen, and no paint (the base
    // snapshot below clears the painted categories' variables).
    SELECTED_HAIR = SELECTED_EYEBALL = SELECTED_EARRING = 0;

    addFace();
    addItemLists();
    addLayers();

    // Needs the face sprites and the layers in place: clearTexture draws the first into the
    // canvas, and its bookkeeping goes through kit, which hands out the layer arrays.
    canvas = addSnapshotCanvas();
    clearTexture();

    // At a screen ratio of 1 both factors come to 2.0 * 0.3 = 0.6, and they grow with the ratio,
    // so the stamp covers the same share of the face on a larger screen.
    eraser = addEraser("Use_Cuke_1.png", static_cast<float>(2.0 * static_cast<double>(SCALE_RATIO_X) * 0.3),
                       static_cast<float>(2.0 * static_cast<double>(SCALE_RATIO_Y) * 0.3));

    addTools();
    settings.create(*this);
    addCarousel();
    // Last, because the touch handlers use the sprites, lists, canvas and eraser made above
    // without testing them for null.
    listenForTouches();
    return true;
}

void MakeUp_View::addFace() {
    background = addSprite("background", "MakeUp_BG.png", Placement::Background);
    chair = addSprite("chair", "MakeUp_Chair.png", Placement::Ratios, 384, 304);
    leftEyeWhite = addSprite("leftEyeWhite", "MakeUp_L_back_White_eye_part.png", Placement::Ratios, at::kLeftEye.x,
                             at::kLeftEye.y);
    rightEyeWhite = addSprite("rightEyeWhite", "MakeUp_R_back_White_eye_part.png", Placement::Ratios, at::kRightEye.x,
                              at::kRightEye.y);
    eyeball = addSprite("eyeball", "MakeUp_Use_Eyeball_1.png", Placement::Ratios, at::kEyeball.x, at::kEyeball.y, 1, 4);
    character = addSprite("character", "MakeUp_Character.png", Placement::Ratios, at::kCharacter.x, at::kCharacter.y);
    bottomPanel = addSprite("bottomPanel", "MakeUp_Panel.png", Placement::Ratios, 384, 113, 1, 15);
    lips = addSprite("lips", "MakeUp_Use_Lips_1.png", Placement::Ratios, at::kBareLips.x, at::kBareLips.y);
    eyebrows = addSprite("eyebrows", "MakeUp_eyebrows.png", Placement::Ratios, at::kEyebrows.x, at::kEyebrows.y);
    eyeliner = addSprite("eyeliner", "MakeUp_eyeliner.png", Placement::Ratios, at::kEyeliner.x, at::kEyeliner.y);
    hair = addSprite("hair", "MakeUp_Use_Hair_1.png", Placement::Ratios, at::kHair.x, at::kHair.y, 1, 10);
    earring =
        addSprite("earring", "MakeUp_Use_Earring_5.png", Placement::Ratios, at::kEarring.x, at::kEarring.y, 1, 10);
    // Waits off the left edge; openCategory moves it to x 61 at the same height when the first
    // category is opened, and it stays there for the rest of the visit.
    sidePanel = addSprite("sidePanel", "MakeUp_Side_Panel.png", Placement::Ratios, -200, 531, 1, 15);
}

void MakeUp_View::addItemLists() {
    const Size item{150, 500};
    const float listFactor = 2.2f;
    blushList = addItemList({"blushList", catalog::kBlush, kBlushListX, kEightOffsets, item, &MakeUp_View::event_Blush,
                             "blushButtons", blushButtons},
                            listFactor);
    earringList = addItemList({"earringList", catalog::kEarring, kEarringListX, kEarringOffsets, item,
                               &MakeUp_View::event_Earring, "earringButtons", earringButtons},
                              listFactor);
    eyeballList = addItemList({"eyeballList", catalog::kEyeball, kEyeballListX, kEightOffsets, item,
                               &MakeUp_View::event_Eyeball, "eyeballButtons", eyeballButtons},
                              listFactor);
    eyebrowList = addItemList({"eyebrowList", catalog::kEyebrow, kEyebrowListX, kEightOffsets, item,
                               &MakeUp_View::event_Eyebrow, "eyebrowButtons", eyebrowButtons},
                              listFactor);
    eyelashList = addItemList({"eyelashList", catalog::kEyelash, kEyelashListX, kEightOffsets, item,
                               &MakeUp_View::event_Eyelash, "eyelashButtons", eyelashButtons},
                              listFactor);
    eyelinerList = addItemList({"eyelinerList", catalog::kEyeliner, kEyelinerListX, kEightOffsets, item,
                                &MakeUp_View::event_Eyeliner, "eyelinerButtons", eyelinerButtons},
                               listFactor);
    // Eyeshadow has no scrolling list. Its five shades are loose sprites, parked far to the left
    // at their final heights, so that openCategory only has to change their x. The numbering
    // starts at 1, as in the image names, which is why kShadeYs carries a spare slot 0.
    for (int i = 1; i <= catalog::kEyeshadow.items; ++i) {
        const float x = i == 1 ? -100000.0f : -10000.0f;
        eyeshadowShades[i] =
            addSprite(memberName("eyeshadowShades", i).c_str(), catalog::itemImage(catalog::kEyeshadow.listImage, i),
                      Placement::Ratios, x, kShadeYs[i], 1, 20);
    }
    // The hair list is longer; its factor was tuned on the 768 x 1024 screen and holds
    // on every screen of that shape.
    hairList = addItemList({"hairList", catalog::kHair, kHairListX, kHairOffsets, Size{150, 100},
                            &MakeUp_View::event_Hair, "hairButtons", hairButtons},
                           onDesignShape() ? 3.5f : 3.8f);
    lipsList = addItemList({"lipsList", catalog::kLips, kLipsListX, kLipsOffsets, item, &MakeUp_View::event_Lips,
                            "lipsButtons", lipsButtons},
                           listFactor);
}

// Builds one scrolling list from its plan: the view, its longer inner container, then one button
// per item. The buttons are written to plan.buttons from index 1, so that array needs items + 1
// slots, while plan.offsets is read from index 0. The returned pointer does not own the list; the
// layer took it over in addChild.
ScrollView* MakeUp_View::addItemList(const ListPlan& plan, float innerFactor) {
    auto view = newList(plan.member);
    const auto height = static_cast<float>(kListHeightShare * static_cast<double>(visibleSize.height));
    const float width = kListWidth * uniformScale();
    view->setViewSize({width, height});
    view->setPosition(listPosition(plan.x, kListY, kItemX));
    const float inner = innerFactor * height;
    view->setInnerContainerSize({2 * width, inner});
    // From here on the list is reached through this pointer, as view is empty after the move.
    ScrollView* list = addChild(std::move(view), 25);

    const int count = plan.category.items;
    for (int i = 1; i <= count; ++i) {
        auto button = Button::create(catalog::itemImage(plan.category.listImage, i), "", "");
        button->setName(memberName(plan.buttonsMember, i));
        button->setTouchEnabled(true);
        button->setContentSize(plan.buttonSize);
        // Copied out of the plan because the callers pass a temporary, which is gone long before a
        // button is tapped. A lambda that held a reference to plan would read dead memory.
        const auto callback = plan.callback;
        button->addTouchEventListener(
            [this, callback](Node* sender, WidgetTouch kind) { (this->*callback)(sender, kind); });
        plan.buttons[i] = list->addItem(std::move(button), 20);
    }

    // Items stand at half the inner height plus their offset. The first ones stick out
    // above the container's top; the list's scroll range reaches them.
    for (int i = 1; i <= count; ++i) {
        // On a 1024-high screen the view is 409.6 high. With factor 2.2 the inner height is about
        // 901 and its middle about 451, so offset 600 puts the first item at about 1051, some 150
        // above the top. The hair list with 3.5 has an inner height of about 1434, and its first
        // item stands at about 1317, inside it.
        placeListItem(plan.buttons[i], kItemX, plan.offsets[i - 1], inner);
    }
    // The first items stand above the container's top (the hair list's below it): open
    // where the first one shows whole at the top.
    list->jumpToFirstItem();
    return list;
}

void MakeUp_View::addLayers() {
    const auto hidden = [this](Painted category, const char* member, const catalog::Category& items, int i,
                               layout::DesignPoint p) {
        // Each layer starts hidden and is entered in paintedLayers with its category.
        // snapshotWithout draws from that vector, so a layer left out of it would vanish from the
        // face at the next snapshot. The order of entry is also the drawing order: eyeshadow goes
        // in first and lips last, on top of the rest.
        Sprite* layer = addSprite(memberName(member, i).c_str(), catalog::itemImage(items.stageImage, i),
                                  Placement::Ratios, p.x, p.y, 1, 1);
        layer->setVisible(false);
        paintedLayers.emplace_back(category, layer);
        return layer;
    };
    using namespace catalog;
    for (int i = 1; i <= kEyeshadow.items; ++i) {
        eyeshadowLayers[i] = hidden(Painted::Eyeshadow, "eyeshadowLayers", kEyeshadow, i, at::kEyeshadowLayer);
    }
    // Item by item, the blush, brow, lash and liner layers in turn.
    const int interleaved = std::max({kBlush.items, kEyebrow.items, kEyelash.items, kEyeliner.items});
    // Runs to the longest of the four categories, and the tests inside keep the shorter ones
    // within their arrays. The asserts above tie all four to eight items today, but the loop holds
    // if they come to differ.
    for (int i = 1; i <= interleaved; ++i) {
        if (i <= kBlush.items) blushLayers[i] = hidden(Painted::Blush, "blushLayers", kBlush, i, at::kBlushLayer);
        if (i <= kEyebrow.items)
            eyebrowLayers[i] = hidden(Painted::Eyebrow, "eyebrowLayers", kEyebrow, i, at::kEyebrowLayer);
        if (i <= kEyelash.items)
            eyelashLayers[i] = hidden(Painted::Eyelash, "eyelashLayers", kEyelash, i, at::kEyelashLayer);
        if (i <= kEyeliner.items) {
            eyelinerLayers[i] = hidden(Painted::Eyeliner, "eyelinerLayers", kEyeliner, i, at::kEyelinerLayer);
        }
    }
    for (int i = 1; i <= kLips.items; ++i)
        lipsLayers[i] = hidden(Painted::Lips, "lipsLayers", kLips, i, at::kLipsLayer);
}

void MakeUp_View::addTools() {
    // The tools start far off screen. Picking an item brings one in and putToolAway sends it out
    // again, to kToolParkX and kToolParkY. They are moved and never hidden, so a parking place
    // must stay out of view on every screen size.
    blushTool = addSprite("blushTool", "MakeUp_Blusher_move.png", Placement::Ratios, 1000000, 100000, 1, 1000);
    eyebrowTool =
        addSprite("eyebrowTool", "MakeUp_Eyebrow_Pencil_panel.png", Placement::Ratios, 100000, 100000, 1, 100);
    lipsTool = addSprite("lipsTool", "MakeUp_Lipstick_panel.png", Placement::Ratios, 100000, 10000, 1, 100);
    eyelashTool = addSprite("eyelashTool", "MakeUp_Eyelash_Move.png", Placement::Ratios, 10000, 100000, 1, 100);
    eyelinerTool = addSprite("eyelinerTool", "MakeUp_eyeliner_move.png", Placement::Ratios, 100000, 10000, 1, 100);
    eyeshadowTool = addSprite("eyeshadowTool", "MakeUp_eyeshadow_Move.png", Placement::Ratios, 100000, 100000, 1, 100);
}

void MakeUp_View::addCarousel() {
    nextArrow = addSprite("nextArrow", "Level_Next_btn.png", Placement::Ratios, 708, 114, 1, 30);
    previousArrow = addSprite("previousArrow", "Level_Previous_btn.png", Placement::Ratios, 65, 114, 1, 30);
    // The blush page alone starts in view, matching pageIndex 0. The others wait on the right,
    // where pageForward expects to find them.
    blushPage = addSprite("blushPage", "MakeUp_Blusher_Panel.png", Placement::Ratios, kPageShownX, kPageY, 1, 30);
    const auto waiting = [this](const char* member, const char* image) {
        return addSprite(member, image, Placement::Ratios, kPageComingX, kPageY, 1, 30);
    };
    earringPage = waiting("earringPage", "MakeUp_Earing_Stand_Panel.png");
    eyeballPage = waiting("eyeballPage", "MakeUp_Eyelance_panel.png");
    eyebrowPage = waiting("eyebrowPage", "MakeUp_Eyebrow_Pencil_panel.png");
    eyelashPage = waiting("eyelashPage", "MakeUp_Eyelash_panel.png");
    eyelinerPage = waiting("eyelinerPage", "MakeUp_Eyeliner_panel.png");
    hairPage = waiting("hairPage", "MakeUp_hair_brush_panel.png");
    lipsPage = waiting("lipsPage", "MakeUp_Lipstick_panel.png");
    eyeshadowPage = waiting("eyeshadowPage", "MakeUp_eyeshadow_panel.png");
    nextButton = addSprite("nextButton", "Main_Next.png", Placement::Uniform, kPageComingX, kPageY, 1, 30);
}

// ==== snapshots =====================================================================

MakeUp_View::PaintKit MakeUp_View::kit(Painted category) {
    // Gathers what the shared painting steps need to know about one category: tool, held flag,
    // layers, item count, result variable and list. The flag and the result are pointers, so a
    // write through the kit changes the member or the global itself. The list is null for
    // eyeshadow. For None everything is null and the count is 0: a loop over the layers does
    // nothing, but the other pointers must not be followed.
    switch (category) {
        case Painted::Blush:
            return {blushTool, &blushHeld, blushLayers, catalog::kBlush.items, &SELECTED_BLUSH, blushList};
        case Painted::Eyebrow:
            return {eyebrowTool, &eyebrowHeld, eyebrowLayers, catalog::kEyebrow.items, &SELECTED_EYEBRO, eyebrowList};
        case Painted::Eyeshadow:
            return {eyeshadowTool,       &eyeshadowHeld, eyeshadowLayers, catalog::kEyeshadow.items,
                    &SELECTED_EYESHADOW, nullptr};
        case Painted::Eyelash:
            return {eyelashTool, &eyelashHeld, eyelashLayers, catalog::kEyelash.items, &SELECTED_EYELASH, eyelashList};
        case Painted::Eyeliner:
            return {eyelinerTool,       &eyelinerHeld, eyelinerLayers, catalog::kEyeliner.items,
                    &SELECTED_EYELINER, eyelinerList};
        case Painted::Lips:
            return {lipsTool, &lipsHeld, lipsLayers, catalog::kLips.items, &SELECTED_LIPS, lipsList};
        case Painted::None:
            break;
    }
    return {nullptr, nullptr, nullptr, 0, nullptr, nullptr};
}

// Gives the number, from 1, of the first layer shown in the category, or 0 when all are hidden.
// onTouchMoved shows one layer at a time, so the first is also the only one.
int MakeUp_View::visibleItem(Painted category) {
    const PaintKit k = kit(category);
    for (int i = 1; i <= k.count; ++i) {
        if (k.layers[i]->isVisible()) return i;
    }
    return 0;
}

void MakeUp_View::snapshotWithout(Painted category, bool withLayers) {
    // Hair, eye colour and earring are not among the sprites drawn. Were they on the canvas,
    // instantItem's change would leave the old picture there until the next snapshot.
    beginSnapshot(canvas, {background, chair, leftEyeWhite, rightEyeWhite, character, eyebrows, lips, eyeliner});
    if (withLayers) {
        for (const auto& [owner, layer] : paintedLayers) {
            if (owner != category) canvas->draw(*layer);
        }
    }
    canvas->end();
    // The snapshot is what the face now shows: the visible item of every category it drew,
    // whole, and nothing of the one it left out.
    for (Painted c : kPaintedCategories) *kit(c).selected = withLayers && c != category ? visibleItem(c) : 0;
}

// The bare face, used once by init. Each of the others keeps the paint of the remaining categories
// and leaves out its own: were the old item still on the canvas, it would cover the new one
// wherever the finger had not yet passed.
void MakeUp_View::clearTexture() { snapshotWithout(Painted::None, false); }
void MakeUp_View::clearTexture_Blush() { snapshotWithout(Painted::Blush, true); }
void MakeUp_View::clearTexture_EyeShadow() { snapshotWithout(Painted::Eyeshadow, true); }
void MakeUp_View::clearTexture_EyeLiner() { snapshotWithout(Painted::Eyeliner, true); }
void MakeUp_View::clearTexture_Eyebro() { snapshotWithout(Painted::Eyebrow, true); }
void MakeUp_View::clearTexture_EyeLash() { snapshotWithout(Painted::Eyelash, true); }
void MakeUp_View::clearTexture_Lips() { snapshotWithout(Painted::Lips, true); }

// Makes one eraser stamp, once per finger move while a tool is held. The stamp falls where the
// eraser stands, so the caller moves it first.
void MakeUp_View::drawTexture() {
    director().purgeUnusedTextures();
    director().flushDrawing();
    for (const auto& entry : paintedLayers) entry.second->setLocalZOrder(kPaintedLayerZ);
    eraseUnder(canvas, eraser);
}

// ==== touches =======================================================================

bool MakeUp_View::onTouchBegan(const Touch& touch) {
    const Vec2 p = touch.location;
    // A tap on an arrow only pages: the pages it sets moving slide under the arrows,
    // where the same tap, or a quick second one, would open them or leave the stage.
    if (nextArrow->boundingBox().containsPoint(p)) {
        bounceRatios(nextArrow);
        pageForward();
        return true;
    }
    if (previousArrow->boundingBox().containsPoint(p)) {
        bounceRatios(previousArrow);
        pageBack();
        return true;
    }
    // The button is the carousel's last page, so restsUnder also guards it: a tap while it is
    // still sliding in does not leave the stage.
    if (restsUnder(nextButton, p)) {
        bounceUniform(nextButton);
        bridge().showFullScreenAd();
        director().replaceScene(DressUp_View::createScene(), 0.5f);
    }
    for (Sprite* page : {blushPage, earringPage, eyeballPage, eyebrowPage, eyelashPage, eyelinerPage, eyeshadowPage,
                         hairPage, lipsPage}) {
        if (restsUnder(page, p)) {
            openCategory(page);
            break;
        }
    }
    settings.touchBegan(p);
    // Cleared before shadeStep, which sets it when this touch lands on a shade. In the other order
    // onTouchEnded would never see it set.
    touchBeganOnShade = false;
    shadeStep(p);
    return true;
}

// The first flag found set wins. The item steps put the other tools away before they set their own
// flag, and openCategory puts them all away, so no more than one is expected to be set.
MakeUp_View::Painted MakeUp_View::heldCategory() const {
    const std::pair<bool, Painted> flags[] = {{blushHeld, Painted::Blush},         {eyebrowHeld, Painted::Eyebrow},
                                              {eyeshadowHeld, Painted::Eyeshadow}, {eyelashHeld, Painted::Eyelash},
                                              {eyelinerHeld, Painted::Eyeliner},   {lipsHeld, Painted::Lips}};
    for (const auto& [held, category] : flags) {
        if (held) return category;
    }
    return Painted::None;
}

void MakeUp_View::onTouchMoved(const Touch& touch) {
    const Painted category = heldCategory();
    if (category != Painted::None) {
        const PaintKit k = kit(category);
        k.tool->setPosition(touch.location);
        // Shows the held item and hides its siblings before the stamp. After a change from item 2
        // to item 5, the finger therefore uncovers 5 and not the old paint. The index
        // k.layers[heldItem] used below relies on heldItem being set together with the held flag,
        // and so being between 1 and k.count.
        for (int i = 1; i <= k.count; ++i) k.layers[i]->setVisible(i == heldItem);
        // The tool sits at the finger, but the stamp falls above it: at a ratio of 1, a finger at
        // y 400 erases around y 450, where the hand does not hide the result.
        eraser->setPosition(touch.location.x, touch.location.y + kEraserLift * SCALE_RATIO_Y);
        // Clipped to the canvas, because a stamp beyond its edge uncovers nothing and must not
        // count as paint applied.
        const Rect erased = eraser->boundingBox().intersection(canvas->boundingBox());
        drawTexture();
        // The item is on the face from the first stamp that uncovers some of its paint.
        if (*k.selected != heldItem && k.layers[heldItem]->paintsInside(erased)) *k.selected = heldItem;
    }
    logTouchLocation(touch);
}

void MakeUp_View::onTouchEnded(const Touch& touch) {
    const Painted category = heldCategory();
    // Taken over and cleared before the early return, so that a flag from this touch cannot affect
    // the release of a later one.
    const bool shadeTouch = touchBeganOnShade;
    touchBeganOnShade = false;
    if (category == Painted::None) return;
    // A shade tapped, or touched and let go before any of it was painted, waits on the
    // shade for the stroke, as a list item's tool waits beside its list. Leaving the
    // foreground puts it away, so that no tool is in hand on the return.
    if (shadeTouch && category == Painted::Eyeshadow && SELECTED_EYESHADOW != heldItem && !touch.cancelled) {
        // Tapping shade 3 runs clearTexture_EyeShadow, which sets SELECTED_EYESHADOW to 0. On
        // release 0 differs from 3, so the tool goes back to where the touch began and stays in
        // hand. The next touch does not begin on a shade, so its release puts the tool away,
        // painted or not.
        eyeshadowTool->setPosition(touch.startLocation);
        return;
    }
    // One stroke per pick: to paint on, the player chooses an item again, which also takes a new
    // snapshot without this category.
    putToolAway(category);
}

// ==== items =========================================================================

void MakeUp_View::putToolAway(Painted category) {
    // Can be called for a category that is not held: its tool is parked again and its list
    // unlocked, with no other effect. It must not be called with None, whose kit has no tool or
    // flag.
    const PaintKit k = kit(category);
    k.tool->setPosition(toScreen(kToolParkX, kToolParkY));
    // heldItem is shared by all painted categories, so only the one whose flag is set may clear
    // it. The flag has to be read before it is reset on the next line.
    if (*k.held) heldItem = 0;
    *k.held = false;
    // The list was locked while its tool waited beside it.
    if (k.list) k.list->setTouchEnabled(true);
}

void MakeUp_View::putToolsAwayExcept(Painted keep) {
    // None matches no entry of kPaintedCategories, so passing it puts every tool away.
    for (Painted c : kPaintedCategories) {
        if (c != keep) putToolAway(c);
    }
}

void MakeUp_View::instantItem(Sprite* target, const char* sound, const catalog::Category& category, int item) {
    // An instant item ends any painting under way, so that a finger moving over the new hair or
    // earring does not go on erasing. The caller records the choice in its SELECTED_ variable;
    // nothing has to be redrawn on the canvas.
    playSound(sound);
    putToolsAwayExcept(Painted::None);
    target->setVisible(true);
    target->setImage(catalog::itemImage(category.stageImage, item));
}

void MakeUp_View::paintedItem(Painted category, const char* sound, int item) {
    // Arms the tool for a list item; the painting itself follows in onTouchMoved. The category
    // must have a list, since k.list is used at once. That is why eyeshadow goes through shadeStep
    // instead, and its case in the switch has nothing to do.
    const PaintKit k = kit(category);
    // Locked so that a stroke starting near the list does not scroll it or pick another item.
    // putToolAway unlocks it.
    k.list->setTouchEnabled(false);
    const Vec2 tap = k.list->touchEndPosition();
    k.tool->setPosition(tap.x + kToolBesideTap * uniformScale(), tap.y);
    playSound(sound);
    // Leaves out this category, whose tool has just been placed and whose list has just been
    // locked; putting it away too would undo both.
    putToolsAwayExcept(category);
    switch (category) {
        case Painted::Blush:
            clearTexture_Blush();
            break;
        case Painted::Eyebrow:
            clearTexture_Eyebro();
            break;
        case Painted::Eyelash:
            clearTexture_EyeLash();
            break;
        case Painted::Eyeliner:
            clearTexture_EyeLiner();
            break;
        case Painted::Lips:
            clearTexture_Lips();
            break;
        case Painted::Eyeshadow:
        case Painted::None:
            break;
    }
    *k.held = true;
    // Set after putToolsAwayExcept, which may clear it. With blush 2 in hand and lash 4 tapped,
    // putting the blush away sets heldItem to 0, and only then does it become 4.
    heldItem = item;
}

void MakeUp_View::event_Hair(Node* sender, WidgetTouch kind) {
    if (kind != WidgetTouch::Ended) return;
    // An item number starts at 1, so a result of 0 fails the test and leaves hair and
    // SELECTED_HAIR as they were. The other list callbacks use the same test.
    if (const int i = tappedItem(hairButtons, catalog::kHair.items, sender)) {
        instantItem(hair, "Hair.mp3", catalog::kHair, i);
        SELECTED_HAIR = i;
    }
}

void MakeUp_View::event_Eyeball(Node* sender, WidgetTouch kind) {
    if (kind != WidgetTouch::Ended) return;
    if (const int i = tappedItem(eyeballButtons, catalog::kEyeball.items, sender)) {
        instantItem(eyeball, "iball1.mp3", catalog::kEyeball, i);
        SELECTED_EYEBALL = i;
    }
}

void MakeUp_View::event_Earring(Node* sender, WidgetTouch kind) {
    if (kind != WidgetTouch::Ended) return;
    if (const int i = tappedItem(earringButtons, catalog::kEarring.items, sender)) {
        instantItem(earring, "Bracelet.mp3", catalog::kEarring, i);
        SELECTED_EARRING = i;
    }
}

// Unlike the three callbacks above, those of the painted categories write no SELECTED_ variable
// for the new item. paintedItem's snapshot sets it to 0, and onTouchMoved fills it in when paint
// first shows, so an item picked but never painted does not count as worn.
void MakeUp_View::event_Blush(Node* sender, WidgetTouch kind) {
    if (kind != WidgetTouch::Ended) return;
    if (const int i = tappedItem(blushButtons, catalog::kBlush.items, sender))
        paintedItem(Painted::Blush, "Blush.mp3", i);
}

void MakeUp_View::event_Eyebrow(Node* sender, WidgetTouch kind) {
    if (kind != WidgetTouch::Ended) return;
    if (const int i = tappedItem(eyebrowButtons, catalog::kEyebrow.items, sender))
        paintedItem(Painted::Eyebrow, "eyebrow.mp3", i);
}

void MakeUp_View::event_Eyelash(Node* sender, WidgetTouch kind) {
    if (kind != WidgetTouch::Ended) return;
    if (const int i = tappedItem(eyelashButtons, catalog::kEyelash.items, sender))
        paintedItem(Painted::Eyelash, "Eyelash.mp3", i);
}

void MakeUp_View::event_Eyeliner(Node* sender, WidgetTouch kind) {
    if (kind != WidgetTouch::Ended) return;
    if (const int i = tappedItem(eyelinerButtons, catalog::kEyeliner.items, sender))
        paintedItem(Painted::Eyeliner, "iliner.mp3", i);
}

void MakeUp_View::event_Lips(Node* sender, WidgetTouch kind) {
    if (kind != WidgetTouch::Ended) return;
    if (const int i = tappedItem(lipsButtons, catalog::kLips.items, sender)) paintedItem(Painted::Lips, "Lips.mp3", i);
}

void MakeUp_View::shadeStep(Vec2 location) {
    // Does for eyeshadow what paintedItem does for the lists, but at the start of the touch, so
    // the same finger can slide from the shade straight into a stroke. It puts no other tool away:
    // the shades are in reach only after openCategory has done so.
    for (int i = 1; i <= catalog::kEyeshadow.items; ++i) {
        if (!eyeshadowShades[i]->boundingBox().containsPoint(location)) continue;
        playSound("Eyeshadow.mp3");
        eyeshadowTool->setPosition(location);
        bounceRatios(eyeshadowShades[i]);
        clearTexture_EyeShadow();
        eyeshadowHeld = true;
        heldItem = i;
        touchBeganOnShade = true;
    }
}

// ==== carousel ======================================================================

bool MakeUp_View::restsUnder(const Node* page, Vec2 p) {
    // A page with any action running cannot be tapped, so a page sliding past under the finger is
    // not opened by chance.
    return page->numberOfRunningActions() == 0 && page->boundingBox().containsPoint(p);
}

// The order here is the order of the carousel, and differs from the order in which addCarousel
// makes the pages. index is not checked; the paging methods keep it between 0 and kLastPage.
Node* MakeUp_View::pageSprite(int index) const {
    Node* const pages[] = {blushPage,    earringPage, eyeballPage, eyebrowPage,   eyelashPage,
                           eyelinerPage, hairPage,    lipsPage,    eyeshadowPage, nextButton};
    return pages[index];
}

void MakeUp_View::pageForward() {
    if (pageIndex >= kLastPage) return;
    // Pages before pageIndex rest on the left at x -200 and later ones on the right at 1200. From
    // index 0, the blush page moves from 375 to -200 and the earring page from 1200 to 375.
    // pageIndex changes at once, while the slide takes half a second.
    pageSprite(pageIndex)->runAction(act::moveTo(kPageSeconds, toScreen(kPagePassedX, kPageY)));
    pageSprite(pageIndex + 1)->runAction(act::moveTo(kPageSeconds, toScreen(kPageShownX, kPageY)));
    ++pageIndex;
}

void MakeUp_View::pageBack() {
    if (pageIndex <= 0) return;
    // The mirror of pageForward: the page in view goes back to the right-hand waiting place, so
    // that paging forward again brings it in from there.
    pageSprite(pageIndex)->runAction(act::moveTo(kPageSeconds, toScreen(kPageComingX, kPageY)));
    pageSprite(pageIndex - 1)->runAction(act::moveTo(kPageSeconds, toScreen(kPageShownX, kPageY)));
    --pageIndex;
}

void MakeUp_View::openCategory(Sprite* page) {
    playSound("Bottoms.mp3");
    place(sidePanel, Placement::Ratios, 61, 531);
    // Pairs each page with its list and the two places that list can have. The eyeshadow page has
    // no row, having no list, and nextButton none because onTouchBegan handles it.
    const struct {
        Sprite* page;
        ScrollView* list;
        float parkedX;
        float openX;
    } lists[] = {
        {blushPage, blushList, kBlushListX, kNearListX},       {earringPage, earringList, kEarringListX, kNearListX},
        {eyeballPage, eyeballList, kEyeballListX, kNearListX}, {eyebrowPage, eyebrowList, kEyebrowListX, kFarListX},
        {eyelashPage, eyelashList, kEyelashListX, kFarListX},  {eyelinerPage, eyelinerList, kEyelinerListX, kFarListX},
        {hairPage, hairList, kHairListX, kFarListX},           {lipsPage, lipsList, kLipsListX, kFarListX},
    };
    // Every list is placed on each call, so opening one also parks the one open before. For the
    // eyeshadow page no row matches: all lists are parked, and the loop below brings the shades to
    // x 52. For any other page that loop sends the shades away.
    for (const auto& l : lists) l.list->setPosition(listPosition(l.page == page ? l.openX : l.parkedX, kListY, kItemX));
    for (int i = 1; i <= catalog::kEyeshadow.items; ++i) {
        eyeshadowShades[i]->setPosition(toScreen(page == eyeshadowPage ? kShadeX : kShadeParkX, kShadeYs[i]));
    }
    // A tool picked from the former list must not stay in hand, or the next stroke would paint
    // with a category no longer open. This also unlocks the list that paintedItem had locked.
    putToolsAwayExcept(Painted::None);
}
