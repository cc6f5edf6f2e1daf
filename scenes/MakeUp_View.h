// The makeup stage: a carousel of nine categories and the next button, item lists in a
// side panel, instant items (hair, eye colour, earrings) and six categories painted onto
// the face through a canvas snapshot.
#pragma once

#include <vector>

#include "platform/Canvas.h"
#include "platform/Widgets.h"
#include "scenes/SceneLayer.h"
#include "scenes/SettingsPanel.h"
#include "scenes/catalog/Categories.h"

class MakeUp_View : public SceneLayer {
public:
    // A new scene holding a new makeup stage.
    static std::unique_ptr<engine::Scene> createScene();
    // A set-up makeup stage layer; null when the base layer's set-up fails.
    static std::unique_ptr<MakeUp_View> create();
    // The set-up: the layout rows in order, the base snapshot and the touch listener.
    bool init() override;

    // Item callbacks of the lists: each acts only on the end of a tap on one of its
    // list's buttons, and runs the item step of that button.
    void event_Hair(engine::Node* sender, engine::WidgetTouch kind);
    void event_Eyeball(engine::Node* sender, engine::WidgetTouch kind);
    void event_Earring(engine::Node* sender, engine::WidgetTouch kind);
    void event_Blush(engine::Node* sender, engine::WidgetTouch kind);
    void event_Eyebrow(engine::Node* sender, engine::WidgetTouch kind);
    void event_Eyelash(engine::Node* sender, engine::WidgetTouch kind);
    void event_Eyeliner(engine::Node* sender, engine::WidgetTouch kind);
    void event_Lips(engine::Node* sender, engine::WidgetTouch kind);

    // Canvas snapshots: the bare face, or the bare face with every visible makeup layer
    // except those of the named category.
    void clearTexture();
    void clearTexture_Blush();
    void clearTexture_EyeShadow();
    void clearTexture_EyeLiner();
    void clearTexture_Eyebro();
    void clearTexture_EyeLash();
    void clearTexture_Lips();
    // Erases the canvas (alpha only) under the eraser's current rectangle.
    void drawTexture();

    // Settings corner, forwarded to the panel: fan the sound and menu buttons out over
    // 0.5 s, fold them back under the gear, or move all three off screen at once.
    void Setting_Show() { settings.show(); }
    void Setting_Hide() { settings.hide(); }
    void Setting_OutOF_Screen() { settings.outOfScreen(); }
    // One-shot callbacks (the elapsed seconds are ignored): the gear takes taps again,
    // and the sound and menu buttons go live.
    void Setting_Touch_Enable(float) { settings.touchEnable(); }
    void Setting_Flag_Enable(float) { settings.flagEnable(); }

private:
    // The painted categories, in the order the handlers look for the held tool.
    enum class Painted { Blush, Eyebrow, Eyeshadow, Eyelash, Eyeliner, Lips, None };
    static constexpr Painted kPaintedCategories[] = {Painted::Blush,   Painted::Eyebrow,  Painted::Eyeshadow,
                                                     Painted::Eyelash, Painted::Eyeliner, Painted::Lips};
    // What a painted category is made of; the list is null for the eyeshadow.
    struct PaintKit {
        engine::Sprite* tool;
        bool* held;
        engine::Sprite* const* layers;  // 1-based
        int count;
        int* selected;
        engine::ScrollView* list;
    };
    // What an item list is built from.
    struct ListPlan {
        const char* member;
        const catalog::Category& category;
        float x;
        const float* offsets;  // one per item of the category
        engine::Size buttonSize;
        void (MakeUp_View::*callback)(engine::Node*, engine::WidgetTouch);
        const char* buttonsMember;
        engine::Button** buttons;  // 1-based
    };

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // ---- set-up
    void addFace();
    void addItemLists();
    engine::ScrollView* addItemList(const ListPlan& plan, float innerFactor);
    void addLayers();
    void addTools();
    void addCarousel();

    // ---- painting
    PaintKit kit(Painted category);
    Painted heldCategory() const;
    // The 1-based number of the category's visible layer; 0 when none is.
    int visibleItem(Painted category);
    // Clears the canvas to opaque black and draws the bare face, then every layer of
    // the other categories (none for the base snapshot); each painted category's
    // variable then names the item the snapshot shows of it (0: none).
    void snapshotWithout(Painted category, bool withLayers);

    // ---- item selection
    void putToolAway(Painted category);
    void putToolsAwayExcept(Painted keep);
    void instantItem(engine::Sprite* target, const char* sound, const catalog::Category& category, int item);
    void paintedItem(Painted category, const char* sound, int item);
    // Takes up the eyeshadow tool with the shade under the touch, if any.
    void shadeStep(engine::Vec2 location);

    // ---- carousel
    // Pages and the next button answer only at rest, not while they slide.
    static bool restsUnder(const engine::Node* page, engine::Vec2 p);
    engine::Node* pageSprite(int index) const;
    void pageForward();
    void pageBack();
    void openCategory(engine::Sprite* page);

    // Scene sprites.
    engine::Sprite* background = nullptr;
    engine::Sprite* chair = nullptr;
    engine::Sprite* leftEyeWhite = nullptr;
    engine::Sprite* rightEyeWhite = nullptr;
    engine::Sprite* eyeball = nullptr;
    engine::Sprite* character = nullptr;
    engine::Sprite* bottomPanel = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* eyebrows = nullptr;
    engine::Sprite* eyeliner = nullptr;
    engine::Sprite* hair = nullptr;
    engine::Sprite* earring = nullptr;
    engine::Sprite* sidePanel = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Sprite* eraser = nullptr;

    // Item lists and their buttons (slot 0 unused).
    engine::ScrollView* blushList = nullptr;
    engine::ScrollView* earringList = nullptr;
    engine::ScrollView* eyeballList = nullptr;
    engine::ScrollView* eyebrowList = nullptr;
    engine::ScrollView* eyelashList = nullptr;
    engine::ScrollView* eyelinerList = nullptr;
    engine::ScrollView* hairList = nullptr;
    engine::ScrollView* lipsList = nullptr;
    engine::Button* blushButtons[catalog::kBlush.items + 1] = {};
    engine::Button* earringButtons[catalog::kEarring.items + 1] = {};
    engine::Button* eyeballButtons[catalog::kEyeball.items + 1] = {};
    engine::Button* eyebrowButtons[catalog::kEyebrow.items + 1] = {};
    engine::Button* eyelashButtons[catalog::kEyelash.items + 1] = {};
    engine::Button* eyelinerButtons[catalog::kEyeliner.items + 1] = {};
    engine::Button* hairButtons[catalog::kHair.items + 1] = {};
    engine::Button* lipsButtons[catalog::kLips.items + 1] = {};
    engine::Sprite* eyeshadowShades[catalog::kEyeshadow.items + 1] = {};

    // Makeup layers (slot 0 unused).
    engine::Sprite* blushLayers[catalog::kBlush.items + 1] = {};
    engine::Sprite* eyebrowLayers[catalog::kEyebrow.items + 1] = {};
    engine::Sprite* eyelashLayers[catalog::kEyelash.items + 1] = {};
    engine::Sprite* eyelinerLayers[catalog::kEyeliner.items + 1] = {};
    engine::Sprite* lipsLayers[catalog::kLips.items + 1] = {};
    engine::Sprite* eyeshadowLayers[catalog::kEyeshadow.items + 1] = {};
    // Every layer sprite with its category, in the order they are created and drawn.
    std::vector<std::pair<Painted, engine::Sprite*>> paintedLayers;

    // Tools and their held flags.
    engine::Sprite* blushTool = nullptr;
    engine::Sprite* eyebrowTool = nullptr;
    engine::Sprite* lipsTool = nullptr;
    engine::Sprite* eyelashTool = nullptr;
    engine::Sprite* eyelinerTool = nullptr;
    engine::Sprite* eyeshadowTool = nullptr;
    bool blushHeld = false;
    bool eyebrowHeld = false;
    bool eyeshadowHeld = false;
    bool eyelashHeld = false;
    bool eyelinerHeld = false;
    bool lipsHeld = false;
    // The item number of the tool in hand (0 when none is held). The category's variable
    // gets it only once its paint shows.
    int heldItem = 0;
    // The touch in progress began on an eyeshadow shade.
    bool touchBeganOnShade = false;

    // Carousel.
    engine::Sprite* nextArrow = nullptr;
    engine::Sprite* previousArrow = nullptr;
    engine::Sprite* blushPage = nullptr;
    engine::Sprite* earringPage = nullptr;
    engine::Sprite* eyeballPage = nullptr;
    engine::Sprite* eyebrowPage = nullptr;
    engine::Sprite* eyelashPage = nullptr;
    engine::Sprite* eyelinerPage = nullptr;
    engine::Sprite* hairPage = nullptr;
    engine::Sprite* lipsPage = nullptr;
    engine::Sprite* eyeshadowPage = nullptr;
    engine::Sprite* nextButton = nullptr;
    int pageIndex = 0;

    SettingsPanel settings;
};
