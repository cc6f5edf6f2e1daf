// The surgery stage: the lady in the clinic chair and seven treatment steps handed in
// on a tray (plucker, syringe, pencil, eye tool, pencil again, laser, gel); the eye
// tool opens the eye close-up, and the gel ends the stage with the next button.
#pragma once

#include "platform/Sprite.h"
#include "scenes/SceneLayer.h"
#include "scenes/SettingsPanel.h"

class Surgery_View : public SceneLayer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    static std::unique_ptr<Surgery_View> create();
    bool init() override;
    // The activation step: on every activation, and the return from the close-up when
    // it has just been finished.
    void onEnter() override;

    // The settings panel's operations, forwarded to the panel.
    void Setting_Show();
    void Setting_Hide();
    void Setting_OutOF_Screen();
    // One-shot: the gear answers again.
    void Setting_Touch_Enable(float elapsed);
    // One-shot: the sound and menu buttons answer.
    void Setting_Flag_Enable(float elapsed);

    // Tray return callbacks, each bringing in the next step's tool; the node is the tray.
    void tray_back_Action(engine::Node* tray);
    void tray_back_Action1(engine::Node* tray);
    void tray_back_Action2(engine::Node* tray);
    void tray_back_Action3(engine::Node* tray);
    void tray_back_Action4(engine::Node* tray);
    void tray_back_Action5(engine::Node* tray);
    // End of the syringe press: the armed zone is treated; the node is the handle.
    void Injection_Action(engine::Node* handle);
    // One-shot, 1.0 s after the eye tool is laid on the eyes: pushes the close-up.
    void cloth_tool_action(float elapsed);

private:
    // One face area as the pencil (second pass), the laser and the gel see it.
    struct FaceArea {
        int mark;  // index in laserMarks, laserDone, gelDone (left face, right face, head)
        int part;  // index in gelBlobs, faceLinesDone and the arrows (head, left face, right face);
                   // its pencil line is pencilLines[2 + part]
        engine::Sprite* Surgery_View::*spots;
    };
    static const FaceArea kFaceAreas[3];

    // ---- composition ----
    void addFaceAndBlemishes();
    void addTrayAndTools();
    void addTargetsAndMarks();
    void addHintArrows();
    engine::Sprite* addArrow(const char* name, float x, float y, bool mirrored, float rotation = 0);
    void returnFromCloseUp();

    // ---- touch dispatch ----
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    // A tray tool answers only at rest: not while it slides in with the tray, nor
    // while it slides away finished (which would finish its step a second time).
    static bool restsUnder(const engine::Node* tool, engine::Vec2 p);
    void firstPickUpChain(engine::Vec2 p);
    void secondPickUpChain(engine::Vec2 p);

    // ---- shared tool helpers ----
    void showFull(engine::Node* node) { node->setScale(SCALE_RATIO_X, SCALE_RATIO_Y); }
    void hideAt(engine::Node* node, float x, float y);
    void placeProbe(engine::Vec2 touch, float dx, float dy);
    bool probeHits(const engine::Node* target) const;
    static void retire(engine::Node* node);
    static void retireArrow(engine::Node* arrow);
    static void showArrows(engine::Sprite* const* arrows, int count, bool visible);
    // The tray leaves left and reappears off right, then calls next (none at the end).
    void trayExit(void (Surgery_View::*next)(engine::Node*));
    void slideOut(engine::Node* item, float y);
    void trayReturn(engine::Node* incoming, float x, float y);
    static void stopEffects();

    // ---- the tools ----
    void pickUpPlucker();
    void dragPlucker(engine::Vec2 p);
    void releasePlucker();
    void pickUpSyringe();
    void dragSyringe(engine::Vec2 p);
    void releaseSyringe();
    void pressSyringe();
    void pickUpEyeTool();
    void dragEyeTool(engine::Vec2 p);
    void releaseEyeTool();
    void pickUpPencil(bool secondPass);
    void dragPencil(engine::Vec2 p, bool secondPass);
    void releasePencil(bool secondPass);
    void pickUpLaser();
    void dragLaser(engine::Vec2 p);
    void releaseLaser();
    void pickUpGel();
    void dragGel(engine::Vec2 p);
    void releaseGel();
    void finalCompletion();

    engine::Sprite* background = nullptr;
    engine::Sprite* chair = nullptr;
    engine::Sprite* character = nullptr;
    engine::Sprite* leftEyeWhite = nullptr;
    engine::Sprite* rightEyeWhite = nullptr;
    engine::Sprite* leftEyelance = nullptr;
    engine::Sprite* rightEyelance = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* eyeBlink = nullptr;
    engine::Sprite* eyeliner = nullptr;
    engine::Sprite* eyebrows = nullptr;
    engine::Sprite* leftCheekSpots = nullptr;
    engine::Sprite* rightCheekSpots = nullptr;
    engine::Sprite* headSpots = nullptr;
    engine::Sprite* leftUnderEyeWrinkles = nullptr;
    engine::Sprite* rightUnderEyeWrinkles = nullptr;
    engine::Sprite* headWrinkles = nullptr;
    engine::Sprite* leftWrinkle = nullptr;
    engine::Sprite* rightWrinkle = nullptr;
    engine::Sprite* leftCheekWrinkle = nullptr;
    engine::Sprite* rightCheekWrinkle = nullptr;
    engine::Sprite* tray = nullptr;
    engine::Sprite* syringeTool = nullptr;
    engine::Sprite* cottonBottle = nullptr;
    engine::Sprite* pluckerTool = nullptr;
    engine::Sprite* pluckerHand = nullptr;
    engine::Sprite* syringeHand = nullptr;
    engine::Sprite* dirtSpots[5] = {};
    engine::Sprite* injectionTargets[5] = {};
    engine::Sprite* contactProbe = nullptr;
    engine::Sprite* syringeHandle = nullptr;
    engine::Sprite* syringeLiquid = nullptr;
    engine::Sprite* syringeFront = nullptr;
    engine::Sprite* pencilTool = nullptr;
    engine::Sprite* eyeTool = nullptr;
    engine::Sprite* laserTool = nullptr;
    engine::Sprite* eyeToolApplied = nullptr;
    engine::Sprite* pencilHand = nullptr;
    engine::Sprite* eyeTarget = nullptr;
    // Left eye, right eye, head, left face, right face.
    engine::Sprite* pencilLines[5] = {};
    // Left face, right face, head.
    engine::Sprite* laserMarks[3] = {};
    // Head, left face, right face.
    engine::Sprite* gelBlobs[3] = {};
    engine::Sprite* gelTube = nullptr;
    engine::Sprite* laserHand = nullptr;
    engine::Sprite* lampLight = nullptr;
    engine::Sprite* eyeFlash = nullptr;
    SettingsPanel settings;
    bool pluckerHeld = false;
    bool dirtDone[5] = {};
    bool pencilEyesHeld = false;
    bool syringeHeld = false;
    bool zoneArmed[5] = {};
    bool eyeToolHeld = false;
    bool laserHeld = false;
    bool pencilFaceHeld = false;
    // Left face, right face, head.
    bool laserDone[3] = {};
    bool gelDone[3] = {};
    bool zoneDone[5] = {};
    // Left, right.
    bool eyeLinesDone[2] = {};
    // Head, left face, right face.
    bool faceLinesDone[3] = {};
    bool gelHeld = false;
    // A press of the syringe handle is under way; a second press waits for its end.
    bool pressUnderWay = false;
    engine::Sprite* pluckerArrows[5] = {};
    engine::Sprite* syringeArrows[5] = {};
    engine::Sprite* eyeLineArrows[2] = {};
    // Head, left face, right face, as are laserArrows and gelArrows.
    engine::Sprite* faceLineArrows[3] = {};
    engine::Sprite* laserArrows[3] = {};
    engine::Sprite* gelArrows[3] = {};
    engine::Sprite* eyeToolArrow = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* completionPopup = nullptr;
};
