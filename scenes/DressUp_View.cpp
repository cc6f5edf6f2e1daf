// Dress-up stage.
//   [layout]     the lady and her chosen face parts, icons, lists, buttons
//   [touch]      share, finish menu, next, settings, category icons
//   [wardrobe]   item callbacks: the flight onto the lady; landing callbacks
//   [settings]   what opening the settings clears away first
#include "scenes/DressUp_View.h"

#include <algorithm>

#include "app/Globals.h"
#include "platform/Bridge.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "scenes/Level_Screen.h"
#include "scenes/layout/DressUpLayout.h"

using namespace engine;
namespace at = layout::dressup;

namespace {
// Design units. Lists sit at x = -30; shown at y = 262, parked far above the screen.
constexpr float kListX = -30;
constexpr float kListShownY = 262;
constexpr float kListWidth = 150;
// Nothing here hides a list or turns its touch off. Height alone puts a parked list out of sight
// and out of a finger's reach. The design screen is 1024 high, so even 10000 is more than nine
// screens up, and the three parking heights serve equally well.
constexpr float kParkNear = 10000;
constexpr float kParkFar = 100000;
constexpr float kParkFarthest = 10000000;
constexpr float kItemTop = 600;
constexpr float kItemSpacing = 150;
// Where each list's items stand inside it, design units from its left.
constexpr float kDressItemX = 90;
constexpr float kBagItemX = 100;
constexpr float kNecklaceItemX = 100;
constexpr float kShoesItemX = 95;
constexpr float kFlightSeconds = 0.5f;
constexpr int kListZ = 25;
constexpr int kItemZ = 20;
constexpr int kStarZ = 150;
// The hand and the bag go under a flying dress, and above it once it has landed.
constexpr int kUnderDressZ = 80;
constexpr int kOverDressZ = 120;
// Design points: each goes through toScreen (or addSprite's placement) before it becomes a screen
// position.
const Vec2 kSidePanelShown{79, 519};
const Vec2 kSidePanelHidden{-200, 519};
const Vec2 kSidePanelCleared{-300, 519};
// Used by two buttons in turn: the next button stands here until the look is finished, then the
// finish menu button takes the spot.
const Vec2 kNextShown{669, 853};
const Vec2 kShareShown{60, 866};
constexpr float kIconsGoneX = 1200;
// How long the finished look's buttons wait before they answer, in seconds.
constexpr float kFinishSettleSeconds = 0.5f;

// A factor applied in double precision, stored as a float.
float timesDouble(double factor, float value) { return static_cast<float>(factor * static_cast<double>(value)); }

}  // namespace

std::unique_ptr<Scene> DressUp_View::createScene() { return createSceneOf<DressUp_View>("DressUp_View"); }

std::unique_ptr<DressUp_View> DressUp_View::create() { return createLayer<DressUp_View>(); }

// ---- [layout] ------------------------------------------------------------------------

bool DressUp_View::init() {
    if (!Layer::init()) return false;
    // The face and the lists are laid out from visibleSize, so it is read before anything is
    // built.
    readVisibleSize();
    logVisibleSize();

    createFace();
    createWardrobe();
    settings.create(*this);
    // The hook moves the side panel and the four lists without null checks, so createWardrobe has
    // to run before the settings can first open.
    settings.setBeforeShow([this] { clearLeftEdge(); });
    createFinishButtons();

    // Listening starts last because onTouchBegan uses the buttons, icons and lists without null
    // checks.
    listenForTouches();
    return true;
}

int DressUp_View::chosenItem(int selected, const catalog::Category& category) {
    // Zero passes before the range check, so having chosen nothing logs no error. A number the
    // category lacks is logged and becomes 0, and callers need to handle only 0 or a valid item.
    if (selected == 0 || category.has(selected)) return selected;
    logError("DressUp_View: %s has no item %d (1..%d); shown as with none chosen", category.dressupImage, selected,
             category.items);
    return 0;
}

std::string DressUp_View::chosenOr(int selected, const catalog::Category& category, const char* bare) {
    // Going through chosenItem means a refused number falls back to the bare picture instead of
    // naming an image file outside the category.
    const int item = chosenItem(selected, category);
    return item > 0 ? catalog::itemImage(category.dressupImage, item) : bare;
}

void DressUp_View::createFace() {
    background = addSprite("background", "Dressup_BG.png", Placement::Background);
    eyeWhite = addSprite("eyeWhite", "Dressup_White_eye_part.png", Placement::Ratios, at::kEyes.x, at::kEyes.y);
    // The face the makeup stage last showed: each choice it left on her, else her own.
    eyeBalls = addSprite("eyeBalls", chosenOr(SELECTED_EYEBALL, catalog::kEyeball, "Dressup_Eyelance.png"),
                         Placement::Ratios, at::kEyes.x, at::kEyes.y);
    character = addSprite("character", "Dressup_Character.png", Placement::Ratios);
    // Centred on the real screen width rather than placed by a design x; only the height follows
    // the vertical ratio.
    character->setPosition(visibleSize.width / 2, at::kCharacter.y * SCALE_RATIO_Y);
    lips = addSprite("lips", chosenOr(SELECTED_LIPS, catalog::kLips, "Dressup_Lips.png"), Placement::Ratios,
                     at::kLips.x, at::kLips.y);
    hair = addSprite("hair", chosenOr(SELECTED_HAIR, catalog::kHair, "Dressup_Use_Hair_1.png"), Placement::Ratios,
                     at::kHair.x, at::kHair.y);
    // Eyeshadow, eyelash and blush have no bare picture. With nothing chosen the sprite is not
    // created and its member stays null, so new code that uses one of the three must check it
    // first.
    if (const int item = chosenItem(SELECTED_EYESHADOW, catalog::kEyeshadow)) {
        eyeshadow = addSprite("eyeshadow", catalog::itemImage(catalog::kEyeshadow.dressupImage, item),
                              Placement::Ratios, at::kEyeshadow.x, at::kEyeshadow.y);
    }
    eyebrow = addSprite("eyebrow", chosenOr(SELECTED_EYEBRO, catalog::kEyebrow, "Dressup_Eyebrows.png"),
                        Placement::Ratios, at::kEyebrow.x, at::kEyebrow.y);
    // The four worn sprites are made once and start hidden. The picture named here is only a
    // start: putOn swaps in the tapped item's image in the same call that first shows the sprite,
    // and reuses the sprite for each later choice.
    wornDress = addSprite("wornDress", "Dressup_Use_Dress_7.png", Placement::Ratios, -200, 508, 1, 100);
    wornDress->setVisible(false);
    earring = addSprite("earring", chosenOr(SELECTED_EARRING, catalog::kEarring, "Dressup_Use_Earring_5.png"),
                        Placement::Ratios, at::kEarring.x, at::kEarring.y);
    wornShoes = addSprite("wornShoes", "Dressup_Use_Shoes_1.png", Placement::Ratios, -200, -200, 1, 100);
    wornShoes->setVisible(false);
    wornBag = addSprite("wornBag", "Dressup_Use_Bag_1.png", Placement::Ratios, at::kBag.x, at::kBag.y, 1, 120);
    wornBag->setVisible(false);
    wornNecklace = addSprite("wornNecklace", "Dressup_Use_Nacklash_1.png", Placement::Ratios, at::kNecklace.x,
                             at::kNecklace.y, 1, 120);
    wornNecklace->setVisible(false);
    if (const int item = chosenItem(SELECTED_EYELASH, catalog::kEyelash)) {
        eyelash = addSprite("eyelash", catalog::itemImage(catalog::kEyelash.dressupImage, item), Placement::Ratios,
                            at::kEyelash.x, at::kEyelash.y);
    }
    eyeliner = addSprite("eyeliner", chosenOr(SELECTED_EYELINER, catalog::kEyeliner, "Dressup_Eyeliner.png"),
                         Placement::Ratios, at::kEyeliner.x, at::kEyeliner.y);
    if (const int item = chosenItem(SELECTED_BLUSH, catalog::kBlush)) {
        blush = addSprite("blush", catalog::itemImage(catalog::kBlush.dressupImage, item), Placement::Ratios,
                          at::kBlush.x, at::kBlush.y);
    }
    // Starts at 110, between the dress at 100 and the bag and necklace at 120. The first dress
    // tapped ends that: from then on the hand switches between kUnderDressZ and kOverDressZ.
    hand = addSprite("hand", "Dressup_Hand.png", Placement::Ratios, at::kHand.x, at::kHand.y, 1, 110);
}

void DressUp_View::createWardrobe() {
    dressIcon = addSprite("dressIcon", "Dress_Icon.png", Placement::Ratios, 676, 676);
    necklaceIcon = addSprite("necklaceIcon", "Necklace.png", Placement::Ratios, 676, 542);
    shoesIcon = addSprite("shoesIcon", "Shoes_icon.png", Placement::Ratios, 676, 403);
    bagIcon = addSprite("bagIcon", "Beg_Icon.png", Placement::Ratios, 676, 262);
    sidePanel =
        addSprite("sidePanel", "Dressup_Side_panel.png", Placement::Ratios, kSidePanelHidden.x, kSidePanelHidden.y);

    // Starts at x = 1200, right of the 768-wide design. Touches are tested against its bounding
    // box, so it cannot be tapped until land brings it in.
    nextButton = addSprite("nextButton", "Main_Next.png", Placement::Uniform, 1200, 853, 1, 30);
    pulseForever(nextButton, uniformScale(), uniformScale(), 1.1, 0.1f, 0.1f);

    // The inner sizes were tuned for the 768 x 1024 screen and hold on every screen of
    // that shape; screens of other shapes have their own.
    const float w = kListWidth * uniformScale();
    // The same half screen that createList uses as the view height, so the factors below count
    // views. On a 1024-high screen h is 512, and the dress container is 2.2 * 512 = 1126.4 high.
    const float h = visibleSize.height / 2;
    const bool designShape = onDesignShape();

    // createList reads innerSize from the member, not from an argument, so it must be set before
    // the call it is meant for. The bag and necklace lists share the second value.
    innerSize = designShape ? Size{w + w, timesDouble(2.2, h)} : Size{1.5f * w, 2.5f * h};
    dressScroll = createList("dressScroll", "dressItems", dressItems, catalog::kDress, kDressItemX, kParkFar,
                             &DressUp_View::Dressscrollviewmethod);
    innerSize = designShape ? Size{w + w, 2.5f * h} : Size{w + w, timesDouble(2.6, h)};
    bagScroll = createList("bagScroll", "bagItems", bagItems, catalog::kBag, kBagItemX, kParkNear,
                           &DressUp_View::Bagscrollviewmethod);
    necklaceScroll = createList("necklaceScroll", "necklaceItems", necklaceItems, catalog::kNecklace, kNecklaceItemX,
                                kParkNear, &DressUp_View::Nackscrollviewmethod);
    // The one size that is the same for every screen shape: 3.1 * 512 = 1587.2 high on a 1024-high
    // screen.
    innerSize = Size{w + w, timesDouble(3.1, h)};
    shoesScroll = createList("shoesScroll", "shoesItems", shoesItems, catalog::kShoes, kShoesItemX, kParkFar,
                             &DressUp_View::Shoesscrollviewmethod);
}

ScrollView* DressUp_View::createList(const char* member, const char* itemMember, ItemButtons& items,
                                     const catalog::Category& category, float itemX, float parkY,
                                     ItemCallback callback) {
    const int count = category.items;
    auto list = newList(member);
    list->setViewSize({kListWidth * uniformScale(), visibleSize.height / 2});
    // placeList cannot be used yet: itemXOf recognises a list by the member pointers, which are
    // assigned only after this method returns, and there are no buttons to measure. That is why
    // itemX is passed in.
    list->setPosition(listPosition(kListX, parkY, itemX));
    list->setInnerContainerSize(innerSize);
    // The layer takes ownership here and list is left empty, so the rest of the method works
    // through the returned pointer.
    ScrollView* added = addChild(std::move(list), kListZ);
    for (int i = 1; i <= count; ++i) {
        auto item = Button::create(catalog::itemImage(category.listImage, i));
        item->setName(memberName(itemMember, i));
        item->setTouchEnabled(true);
        // The captured this stays valid while the button can be tapped, because the layer owns the
        // list and the list owns its buttons.
        item->addTouchEventListener(
            [this, callback](Node* sender, WidgetTouch kind) { (this->*callback)(sender, kind); });
        // Slots carry the catalog's own numbers, from 1. The index is not checked, so
        // category.items must not exceed kMostWardrobeItems, which sizes the array.
        items[static_cast<std::size_t>(i)] = added->addItem(std::move(item), kItemZ);
    }
    // Every item needs its place before jumpToFirstItem below, which works out the scroll range
    // from what the items cover.
    for (int i = 1; i <= count; ++i) {
        // Heights count from the container's middle: item 1 is at 600, item 2 at 450, item 5 at 0
        // and item 6 at -150.
        const float fromMiddle = kItemTop - kItemSpacing * static_cast<float>(i - 1);
        placeListItem(items[static_cast<std::size_t>(i)], itemX, fromMiddle, innerSize.height);
    }
    // The first item stands above the container's top in some lists and well below it
    // in others: open where it shows whole at the top.
    added->jumpToFirstItem();
    return added;
}

void DressUp_View::createFinishButtons() {
    shareButton = addSprite("shareButton", "Main_Share.png", Placement::Uniform, -300, 866, 1, 28);
    pulseForever(shareButton, uniformScale(), uniformScale(), 1.1, 0.1f, 0.1f);
    // Waits at the next button's own starting point off the right edge; finishLook later moves it
    // to the place that button leaves.
    finishMenuButton = addSprite("finishMenuButton", "Main_Menu.png", Placement::Uniform, 1200, 853, 1, 30);
    // The shared picture is the look alone.
    shareButton->setChrome(true);
    finishMenuButton->setChrome(true);
}

float DressUp_View::itemXOf(const ScrollView* list) const {
    if (list == bagScroll) return kBagItemX;
    if (list == necklaceScroll) return kNecklaceItemX;
    if (list == shoesScroll) return kShoesItemX;
    // The dress list is the fallback, not a checked case: a further list without its own line
    // above would be placed by the dress list's 90.
    return kDressItemX;
}

void DressUp_View::placeList(ScrollView* list, float y) {
    Vec2 at = listPosition(kListX, y, itemXOf(list));
    // On a screen narrower than the design's shape the thumbnails are wide against it: a
    // list whose widest would cross the screen's left edge moves right just enough.
    float leftmost = 0;
    // Starting from 0 means only an item past the left edge counts. With the list at -20 and an
    // item's left side at 5 inside it, leftmost becomes -15.
    for (const auto& child : list->innerContainer()->children()) {
        if (const auto* item = dynamic_cast<const Button*>(child.get())) {
            leftmost = std::min(leftmost, at.x + item->hitBox().minX());
        }
    }
    // Subtracting a value of 0 or less moves the list right or not at all: -20 becomes -5, which
    // puts that item's side exactly on the edge. The position is worked out afresh on each call,
    // so shifts do not add up.
    at.x -= leftmost;
    list->setPosition(at);
}

// ---- [touch] -------------------------------------------------------------------------

bool DressUp_View::onTouchBegan(const Touch& touch) {
    // The share, finish menu, next and settings tests each run on every touch, while the four
    // icons exclude one another. Buttons that are not in play are kept off the screen, so their
    // boxes cannot match.
    const Vec2 p = touch.location;
    if (shareButton->boundingBox().containsPoint(p) && !finishTouchLocked) {
        bridge().socialShare("Velmora Games", bridge().storePageLink(), "", "", "poster.png");
        playSound("Button.mp3");
    }
    if (finishMenuButton->boundingBox().containsPoint(p) && !finishTouchLocked) {
        playSound("Button.mp3");
        director().replaceScene(Level_Screen::createScene(), 0.5f);
    }
    // finishLook puts the finish menu button under this same finger. That button was already
    // tested above for this touch, and the lock set by finishLook holds off quick repeats.
    if (nextButton->boundingBox().containsPoint(p)) finishLook();
    settings.touchBegan(p);

    if (bagIcon->boundingBox().containsPoint(p)) {
        openCategory(bagIcon, bagScroll);
    } else if (dressIcon->boundingBox().containsPoint(p)) {
        openCategory(dressIcon, dressScroll);
    } else if (necklaceIcon->boundingBox().containsPoint(p)) {
        openCategory(necklaceIcon, necklaceScroll);
    } else if (shoesIcon->boundingBox().containsPoint(p)) {
        openCategory(shoesIcon, shoesScroll);
    }
    return true;
}

void DressUp_View::finishLook() {
    bridge().showFullScreenAd();
    Setting_OutOF_Screen();
    finishMenuButton->setPosition(toScreen(kNextShown));
    shareButton->setPosition(toScreen(kShareShown));
    nextButton->setPosition(toScreen(-100000, -10000));
    // The icons keep their heights and leave to the right. Once they are out of reach,
    // openCategory can no longer bring a list back over the finished look.
    dressIcon->setPosition(toScreen(kIconsGoneX, 676));
    necklaceIcon->setPosition(toScreen(kIconsGoneX, 542));
    shoesIcon->setPosition(toScreen(kIconsGoneX, 403));
    bagIcon->setPosition(toScreen(kIconsGoneX, 262));
    sidePanel->setPosition(toScreen(kSidePanelHidden));
    placeList(dressScroll, kParkFar);
    placeList(shoesScroll, kParkFar);
    placeList(bagScroll, kParkNear);
    placeList(necklaceScroll, kParkNear);
    lookFinished = true;
    // Only the timer below clears this lock. Without it the share and finish menu buttons would
    // stay dead for the rest of the scene.
    finishTouchLocked = true;
    scheduleOnce([this](float dt) { Finish_Touch_Enable(dt); }, kFinishSettleSeconds, "Finish_Touch_Enable");
}

void DressUp_View::Finish_Touch_Enable(float) { finishTouchLocked = false; }

void DressUp_View::openCategory(Sprite* icon, ScrollView* list) {
    playSound("Bottoms.mp3");
    // The icons are scaled by the two ratios: bounced about them, a tapped icon keeps the
    // shape of its neighbours on screens that are not 3 : 4.
    bounceRatios(icon);
    // The settings corner and the wardrobe share the left edge, so opening one puts the other
    // away; clearLeftEdge does the reverse.
    Setting_Hide();
    sidePanel->setPosition(toScreen(kSidePanelShown));
    // All four lists are parked first, the wanted one included, and the last call brings that one
    // back, so at most one is shown. Only positions change, so this does not scroll a list back to
    // its top.
    placeList(dressScroll, kParkNear);
    placeList(bagScroll, kParkNear);
    placeList(necklaceScroll, kParkNear);
    placeList(shoesScroll, kParkFar);
    placeList(list, kListShownY);
}

// ---- [wardrobe] ----------------------------------------------------------------------

void DressUp_View::putOn(Node* sender, WidgetTouch kind, const ItemButtons& items, const catalog::Category& category,
                         ScrollView* list, const char* sound, bool& chosen, Sprite* worn, Vec2 restingPlace,
                         LandingCallback landing) {
    // Began, Moved and Canceled are dropped, so a touch that turned into a scroll puts nothing on.
    if (kind != WidgetTouch::Ended) return;
    const int item = tappedItem(items.data(), category.items, sender);
    if (item == 0) return;

    playSound(sound);
    // Marked at the tap, not at the landing. land reads all four flags, so the next button comes
    // with the first landing after the fourth kind was tapped.
    chosen = true;
    if (worn == wornDress) {
        // The dress flies at 100, so at 80 both lie beneath it until land raises them to 120. The
        // necklace is left at 120, above the dress throughout.
        hand->setLocalZOrder(kUnderDressZ);
        wornBag->setLocalZOrder(kUnderDressZ);
    }
    // A second tap may come while the last item is still flying. Stopping its actions drops the
    // old move together with its landing call, so only the newest flight lands.
    worn->stopAllActions();
    // The flight starts where the finger left the list, so each tap pulls the sprite back from
    // wherever it was.
    worn->setPosition(list->touchEndPosition());
    worn->runAction(act::sequence(act::moveTo(kFlightSeconds, toScreen(restingPlace)),
                                  act::call([this, landing](Node* n) { (this->*landing)(n); })));
    worn->setVisible(true);
    // The list shows the category's listImage thumbnails; the lady wears the stageImage picture
    // with the same number.
    worn->setImage(catalog::itemImage(category.stageImage, item));
}

void DressUp_View::Dressscrollviewmethod(Node* sender, WidgetTouch kind) {
    putOn(sender, kind, dressItems, catalog::kDress, dressScroll, "Dress.mp3", dressChosen, wornDress,
          {at::kDress.x, at::kDress.y}, &DressUp_View::Dress_particls);
}

void DressUp_View::Shoesscrollviewmethod(Node* sender, WidgetTouch kind) {
    putOn(sender, kind, shoesItems, catalog::kShoes, shoesScroll, "Shoes.mp3", shoesChosen, wornShoes,
          {at::kShoes.x, at::kShoes.y}, &DressUp_View::Shoes_particls);
}

void DressUp_View::Bagscrollviewmethod(Node* sender, WidgetTouch kind) {
    putOn(sender, kind, bagItems, catalog::kBag, bagScroll, "Purse.mp3", bagChosen, wornBag, {at::kBag.x, at::kBag.y},
          &DressUp_View::Bag_particls);
}

void DressUp_View::Nackscrollviewmethod(Node* sender, WidgetTouch kind) {
    putOn(sender, kind, necklaceItems, catalog::kNecklace, necklaceScroll, "Necklace.mp3", necklaceChosen, wornNecklace,
          {at::kNecklace.x, at::kNecklace.y}, &DressUp_View::Nack_particls);
}

void DressUp_View::land(Sprite* worn) {
    // Runs after the move has ended, so the position is the resting place. The member keeps only
    // the newest burst.
    starBurst = addEmitter("starBurst", "star_1.plist", worn->position(), kStarZ);
    if (worn == wornDress) {
        hand->setLocalZOrder(kOverDressZ);
        wornBag->setLocalZOrder(kOverDressZ);
    }
    if (bagChosen && dressChosen && necklaceChosen && shoesChosen && !lookFinished) {
        nextButton->setPosition(toScreen(kNextShown));
    }
}

// The node argument is there to fit LandingCallback; each callback names its own sprite instead.
void DressUp_View::Dress_particls(Node*) { land(wornDress); }
void DressUp_View::Shoes_particls(Node*) { land(wornShoes); }
void DressUp_View::Bag_particls(Node*) { land(wornBag); }
void DressUp_View::Nack_particls(Node*) { land(wornNecklace); }

// ---- [settings] ----------------------------------------------------------------------

void DressUp_View::clearLeftEdge() {
    // The category icons stay where they are, so a tap on one can bring the panel and a list back
    // through openCategory.
    sidePanel->setPosition(toScreen(kSidePanelCleared));
    placeList(dressScroll, kParkNear);
    placeList(bagScroll, kParkFarthest);
    placeList(necklaceScroll, kParkNear);
    placeList(shoesScroll, kParkFar);
}
