// The dress-up stage: the lady with the face made in the makeup stage, a wardrobe of
// four scrolling lists (dresses, bags, necklaces, shoes) and the finished look with its
// share and menu buttons.
#pragma once

#include <array>

#include "platform/ParticleEmitter.h"
#include "platform/Widgets.h"
#include "scenes/SceneLayer.h"
#include "scenes/SettingsPanel.h"
#include "scenes/catalog/Categories.h"

class DressUp_View : public SceneLayer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    static std::unique_ptr<DressUp_View> create();
    bool init() override;

    // Item callbacks of the four lists: a tap on item i puts it on.
    void Dressscrollviewmethod(engine::Node* sender, engine::WidgetTouch kind);
    void Shoesscrollviewmethod(engine::Node* sender, engine::WidgetTouch kind);
    void Bagscrollviewmethod(engine::Node* sender, engine::WidgetTouch kind);
    void Nackscrollviewmethod(engine::Node* sender, engine::WidgetTouch kind);
    // Landing callbacks: the worn item has reached its place.
    void Dress_particls(engine::Node* node);
    void Shoes_particls(engine::Node* node);
    void Bag_particls(engine::Node* node);
    void Nack_particls(engine::Node* node);

    // Settings corner at the left edge; opening it first clears the wardrobe away.
    void Setting_Show() { settings.show(); }
    void Setting_Hide() { settings.hide(); }
    void Setting_OutOF_Screen() { settings.outOfScreen(); }
    void Setting_Touch_Enable(float) { settings.touchEnable(); }
    void Setting_Flag_Enable(float) { settings.flagEnable(); }
    // One-shot, 0.5 s after the look is finished: the share and finish menu buttons answer.
    void Finish_Touch_Enable(float elapsed);

    // Slots 1..N of each item array hold the list's buttons; slot 0 stays empty.
    static constexpr int kItemSlots = catalog::kMostWardrobeItems + 1;
    using ItemButtons = std::array<engine::Button*, kItemSlots>;

private:
    using ItemCallback = void (DressUp_View::*)(engine::Node*, engine::WidgetTouch);
    using LandingCallback = void (DressUp_View::*)(engine::Node*);

    // The makeup item chosen in a category, or 0 for none; a number outside the category
    // is refused with an error line and counts as none.
    static int chosenItem(int selected, const catalog::Category& category);
    // A face part's image: the chosen item's, or, with nothing chosen, the part as the
    // makeup stage starts her (her own eyes, lips, brows and liner, hair 1, earring 5).
    static std::string chosenOr(int selected, const catalog::Category& category, const char* bare);
    void createFace();
    void createWardrobe();
    void createFinishButtons();
    // Builds one list from innerSize: a parked scroll view with count item buttons.
    engine::ScrollView* createList(const char* member, const char* itemMember, ItemButtons& items,
                                   const catalog::Category& category, float itemX, float parkY, ItemCallback callback);
    // Places a list at x = -30 and design height y, its items following the panel's
    // stretch (listPosition).
    void placeList(engine::ScrollView* list, float y);
    // Where the list's items stand inside it, in design units.
    float itemXOf(const engine::ScrollView* list) const;

    bool onTouchBegan(const engine::Touch& touch) override;
    // Finishes the look: the ad, then the wardrobe and settings leave the screen.
    void finishLook();
    // A category icon: bounce, fold the settings, show the side panel and its list.
    void openCategory(engine::Sprite* icon, engine::ScrollView* list);

    // Flies the tapped item of a list from the tap point onto the lady.
    void putOn(engine::Node* sender, engine::WidgetTouch kind, const ItemButtons& items,
               const catalog::Category& category, engine::ScrollView* list, const char* sound, bool& chosen,
               engine::Sprite* worn, engine::Vec2 restingPlace, LandingCallback landing);
    // The star burst at the landed item; the next button once all four are on.
    void land(engine::Sprite* worn);
    // Moves the side panel and the four lists away, for the opening settings panel.
    void clearLeftEdge();

    engine::Sprite* background = nullptr;
    engine::Sprite* character = nullptr;
    engine::Sprite* eyeWhite = nullptr;
    engine::Sprite* eyeBalls = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* eyebrow = nullptr;
    engine::Sprite* hair = nullptr;
    engine::Sprite* hand = nullptr;
    engine::Sprite* earring = nullptr;
    engine::Sprite* wornNecklace = nullptr;
    engine::Sprite* wornDress = nullptr;
    engine::Sprite* wornShoes = nullptr;
    engine::Sprite* wornBag = nullptr;
    engine::Sprite* blush = nullptr;
    engine::Sprite* eyelash = nullptr;
    engine::Sprite* eyeliner = nullptr;
    engine::Sprite* eyeshadow = nullptr;
    engine::Sprite* bagIcon = nullptr;
    engine::Sprite* necklaceIcon = nullptr;
    engine::Sprite* shoesIcon = nullptr;
    engine::Sprite* dressIcon = nullptr;
    engine::Sprite* sidePanel = nullptr;
    SettingsPanel settings{{{60, 866}, {60, 768}, {60, 673}, {-200, 866}, "Button.mp3", false}};
    engine::ParticleEmitter* starBurst = nullptr;
    engine::Size innerSize;
    engine::ScrollView* dressScroll = nullptr;
    ItemButtons dressItems{};
    engine::ScrollView* necklaceScroll = nullptr;
    ItemButtons necklaceItems{};
    engine::ScrollView* shoesScroll = nullptr;
    ItemButtons shoesItems{};
    engine::ScrollView* bagScroll = nullptr;
    ItemButtons bagItems{};
    bool bagChosen = false;
    bool dressChosen = false;
    bool necklaceChosen = false;
    bool shoesChosen = false;
    // Set by the next button: a flight still landing must not bring it back.
    bool lookFinished = false;
    // From the finish until Finish_Touch_Enable: the share and finish menu buttons stand
    // where the gear and the next button were, under a finger that may be tapping again.
    bool finishTouchLocked = false;
    engine::Sprite* shareButton = nullptr;
    engine::Sprite* finishMenuButton = nullptr;
    engine::Sprite* nextButton = nullptr;
};
