// The spa stage: the lady in a spa chair and the ten-step treatment chain (mask,
// shower, towel, soap, shower, towel, cucumber pads, steamer, tweezers, next).
//
// Sections of Spa_View.cpp:
//   [set-up]    layout, intro moves, the tool timer, completion callbacks
//   [canvas]    the face snapshot the brush and the soap erase
//   [touches]   touch-began chain, moves (painting, shower, towel, pads, steamer,
//               tweezers) and releases
#pragma once

#include <array>

#include "platform/Canvas.h"
#include "platform/ParticleEmitter.h"
#include "scenes/SceneLayer.h"
#include "scenes/SettingsPanel.h"

class Spa_View : public SceneLayer {
public:
    // A new scene holding a new spa stage.
    static std::unique_ptr<engine::Scene> createScene();
    // A set-up spa stage layer; null when the base layer's set-up fails.
    static std::unique_ptr<Spa_View> create();
    // The set-up: layout, intro sweep, the 2.6 s tool timer and the touch listener.
    bool init() override;

    // One-shot, 2.6 s after set-up: opens the tools (and the next button) for touch.
    void _Tool_Enable_Action(float elapsed);

    // Makes the canvas an untouched, opaque copy of the scene sprites at z 0.
    void clearTexture();
    // Erases the canvas (alpha only) under the eraser's current rectangle.
    void drawTexture();
    // One shower move: wets the drops under the probe and fades the visible layer.
    void Water_Shower_Method();

    // Completion callbacks at the ends of the tools' slides (the node is ignored).
    void _Tool_done_Action1(engine::Node* sender);  // shower in
    void _Tool_done_Action2(engine::Node* sender);  // shower parked right, hint shown
    void _Tool_done_Action3(engine::Node* sender);  // soap set in
    void _Tool_done_Action4(engine::Node* sender);  // plate and cucumbers in
    void _Tool_done_Action5(engine::Node* sender);  // steamer in
    void _Tool_done_Action6(engine::Node* sender);  // tweezers in
    void _Tool_done_Action7(engine::Node* sender);  // next button in

    // The settings corner, forwarded to the panel.
    void Setting_Show() { settings.show(); }
    void Setting_Hide() { settings.hide(); }
    void Setting_OutOF_Screen() { settings.outOfScreen(); }
    void Setting_Touch_Enable(float) { settings.touchEnable(); }
    void Setting_Flag_Enable(float) { settings.flagEnable(); }

private:
    static constexpr int kHairSlots = 10;
    static constexpr int kHairsUsed = 5;
    static constexpr int kDropSlots = 20;
    static constexpr int kDropsUsed = 8;

    void createFace();
    void createTools();
    void createOverlays();
    void startIntro();
    // Slides a node to a design point over 1 s, then runs the callback when given.
    void slideTo(engine::Node* node, float x, float y, void (Spa_View::*done)(engine::Node*) = nullptr);
    // The end of the next button's slide: from here on it answers a tap.
    void nextButtonSlidIn(engine::Node* sender);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    // Picks a shelf tool up: the shelf sprite vanishes, the hand comes to the finger.
    void pickUp(engine::Sprite* tool, engine::Sprite* hand, bool& held, engine::Vec2 at);
    // The brush or soap move: reveals the layer and erases the canvas inside its box.
    void paintStep(engine::Vec2 at, engine::Sprite* hand, engine::Sprite* layer);
    void towelMove(engine::Vec2 at);
    // Points the hint at the towel while it is the next tool and not in hand.
    void showTowelHint();
    // A pad move: lays the pad when it meets its eye target (rest and park in design units).
    void padMove(engine::Vec2 at, engine::Sprite* hand, engine::Sprite* target, bool& held, bool& placed,
                 engine::Vec2 rest, engine::Vec2 targetPark);
    void tweezerMove(engine::Vec2 at);
    void pluck(engine::Sprite* hair);
    // What every release ends with: sounds stopped, tool back on the shelf, hand parked
    // at a design point.
    void commonRelease(bool& held, engine::Sprite* tool, float toolScale, engine::Sprite* hand, engine::Vec2 handPark);
    bool allDropsDry() const;
    // The settings corner of this stage: the standard panel with its lower-case click.
    static SettingsPanelLayout settingsLayout();

    // Face and scene
    engine::Sprite* background = nullptr;
    engine::Sprite* character = nullptr;
    engine::Sprite* cap = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* leftEyeWhite = nullptr;
    engine::Sprite* eyeliner = nullptr;
    engine::Sprite* eyeBlink = nullptr;
    engine::Sprite* rightEyeWhite = nullptr;
    engine::Sprite* leftEyelance = nullptr;
    engine::Sprite* rightEyelance = nullptr;
    engine::Sprite* eyebrows = nullptr;
    engine::Sprite* chair = nullptr;
    engine::Sprite* bottomPanel = nullptr;
    // Tools on the shelf
    engine::Sprite* maskTray = nullptr;
    engine::Sprite* brushTool = nullptr;
    engine::Sprite* showerTool = nullptr;
    engine::Sprite* soapStandFront = nullptr;
    engine::Sprite* soapTool = nullptr;
    engine::Sprite* soapStandBack = nullptr;
    engine::Sprite* plate = nullptr;
    engine::Sprite* leftCucumber = nullptr;
    engine::Sprite* rightCucumber = nullptr;
    engine::Sprite* steamerTool = nullptr;
    engine::Sprite* tweezerTool = nullptr;
    // Layers the canvas reveals
    engine::Sprite* maskLayer = nullptr;
    engine::Sprite* foamLayer = nullptr;
    // Tools in the hand
    engine::Sprite* brushHand = nullptr;
    engine::Sprite* soapHand = nullptr;
    engine::Sprite* showerHand = nullptr;
    engine::Sprite* towelHand = nullptr;
    engine::Sprite* leftPadHand = nullptr;
    engine::Sprite* rightPadHand = nullptr;
    engine::Sprite* steamerHand = nullptr;
    engine::Sprite* tweezerHand = nullptr;
    engine::Sprite* leftEyeTarget = nullptr;
    engine::Sprite* rightEyeTarget = nullptr;
    std::array<engine::Sprite*, kHairSlots> leftHairs{};
    std::array<engine::Sprite*, kHairSlots> rightHairs{};
    SettingsPanel settings{settingsLayout()};
    engine::ParticleEmitter* showerWater = nullptr;
    engine::ParticleEmitter* steamerSmoke = nullptr;
    std::array<engine::Sprite*, kDropSlots> drops{};
    engine::Canvas* canvas = nullptr;
    engine::Sprite* eraser = nullptr;
    // Progress
    bool leftPadPlaced = false;
    bool rightPadPlaced = false;
    bool brushHeld = false;
    bool soapHeld = false;
    bool showerHeld = false;
    bool towelHeld = false;
    bool leftPadHeld = false;
    bool rightPadHeld = false;
    bool tweezersHeld = false;
    bool steamerHeld = false;
    bool maskPainted = false;
    bool foamPainted = false;
    bool towelReady = false;
    bool faceDry = false;
    int leftPlucks = 0;
    int rightPlucks = 0;
    engine::Sprite* handHint = nullptr;
    // Sound guards of the looping tool sounds
    int scrubSoundOn = 0;
    int towelSoundReady = 1;
    int showerSoundOn = 0;
    engine::Sprite* contactProbe = nullptr;
    engine::Sprite* hanger = nullptr;
    engine::Sprite* hangerTowel = nullptr;
    bool toolsEnabled = false;
    engine::Sprite* nextButton = nullptr;
    // Set once the next button rests where it slid to; it pulses for ever, so its running
    // actions cannot tell.
    bool nextButtonResting = false;
};
