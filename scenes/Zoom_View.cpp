// Eye close-up: layout, the tray slide-in, the wrinkle tool, left then right eye, pop.
#include "scenes/Zoom_View.h"

#include "app/Globals.h"
#include "platform/Director.h"
#include "scenes/layout/ZoomLayout.h"

using namespace engine;

namespace {
// Runs a drag-to-smooth step over two eyes that share one place on the screen. A touch on the tool
// swaps it for a hand picture that follows the finger, and while a probe ahead of the hand
// overlaps the target, each move makes a clean eye more opaque over its wrinkled one. Releasing
// the hand moves the work on: after the left eye it uncovers the right one, after the right it
// plays a sound, sets _Cloth_Done and pops the scene. The flags wrinkleHeld, leftDone, rightClosed
// and rightDone carry that progress between the touch handlers.
constexpr float kToolScale = 0.5f;
}  // namespace

std::unique_ptr<Scene> Zoom_View::createScene() { return createSceneOf<Zoom_View>("Zoom_View"); }

std::unique_ptr<Zoom_View> Zoom_View::create() { return createLayer<Zoom_View>(); }

bool Zoom_View::init() {
    if (!Layer::init()) return false;
    wrinkleHeld = leftDone = rightDone = false;
    rightClosed = true;
    readVisibleSize();

    leftWrinkledEye = addSprite("leftWrinkledEye", "eye_Leftt_wrinkles.png", Placement::Ratios, 384, 512);
    // Scale 0 keeps the right eye out of sight while the left one, at the same point, is worked
    // on; onTouchEnded gives it its size.
    rightWrinkledEye = addSprite("rightWrinkledEye", "eye_Right_wrinkles.png", Placement::Ratios, 384, 512, 0);
    leftCleanEye = addSprite("leftCleanEye", "eye_Left_Clean_wrinkles.png", Placement::Ratios, 384, 512);
    leftCleanEye->setOpacity(0);
    rightCleanEye = addSprite("rightCleanEye", "eye_Right_Clean_wrinkles.png", Placement::Ratios, 384, 512);
    rightCleanEye->setOpacity(0);
    tray = addSprite("tray", "Tray.png", Placement::Ratios, 1200, 118);
    wrinkleTool = addSprite("wrinkleTool", "eye_wrinkles_Tool_Panel.png", Placement::Ratios, 1200, 137, kToolScale);
    wrinkleTool->setRotation(45);
    wrinkleHand = addSprite("wrinkleHand", "eye_wrinkles_Tool_move.png", Placement::Ratios, 381, 189, 0);
    contactProbe = addSprite("contactProbe", "CloseNormal.png", Placement::Ratios, 0, 0);
    contactProbe->setPosition(100000 * SCALE_RATIO_X, 100000 * SCALE_RATIO_Y);
    contactProbe->setOpacity(0);
    wrinkleTarget = addSprite("wrinkleTarget", "CloseNormal.png", Placement::Ratios, layout::zoom::kWrinkleTarget.x,
                              layout::zoom::kWrinkleTarget.y);
    wrinkleTarget->setOpacity(0);
    settings.create(*this);

    tray->runAction(act::moveTo(0.5f, toScreen(384, 118)));
    wrinkleTool->runAction(act::moveTo(0.5f, toScreen(371, 137)));
    listenForTouches();
    return true;
}

bool Zoom_View::onTouchBegan(const Touch& touch) {
    const Vec2 p = touch.location;
    settings.touchBegan(p);
    if (wrinkleTool->boundingBox().containsPoint(p)) {
        wrinkleTool->setScale(0);
        wrinkleHand->setScale(SCALE_RATIO_X, SCALE_RATIO_Y);
        wrinkleHeld = true;
    }
    return true;
}

// A clean eye starts at opacity 0, so 50 calls bring it to 250 and the 51st sets 255 and returns
// true.
bool Zoom_View::smooth(Sprite* cleanEye) {
    if (cleanEye->opacity() > 249) {
        cleanEye->setOpacity(255);
        return true;
    }
    cleanEye->setOpacity(cleanEye->opacity() + 5);
    return false;
}

void Zoom_View::onTouchMoved(const Touch& touch) {
    if (wrinkleHeld) {
        const Vec2 p = touch.location;
        wrinkleHand->setPosition(p);
        // The probe runs 150 design units above the finger: at a ratio of 1, a touch at y 366 puts
        // it at 516, the target's height.
        contactProbe->setPosition(p.x, p.y + 150 * SCALE_RATIO_Y);
        const bool onTarget = wrinkleTarget->boundingBox().intersectsRect(contactProbe->boundingBox());
        if (onTarget && !leftDone) leftDone = smooth(leftCleanEye);
        // rightClosed stays true until a release that follows the finished left eye, so one drag
        // cannot smooth both eyes.
        if (onTarget && !rightClosed && smooth(rightCleanEye)) rightClosed = rightDone = true;
    }
    logTouchLocation(touch);
}

void Zoom_View::onTouchEnded(const Touch&) {
    if (!wrinkleHeld) return;
    if (leftDone) {
        rightWrinkledEye->setScale(SCALE_RATIO_X, SCALE_RATIO_Y);
        leftCleanEye->setPosition(kFarOff);
        leftWrinkledEye->setPosition(kFarOff);
        rightClosed = false;
    }
    if (rightDone) {
        playSound("item_complete.mp3");
        tray->runAction(act::moveTo(0.5f, toScreen(-300, 118)));
        wrinkleTool->runAction(act::moveTo(0.5f, toScreen(-300, 137)));
        _Cloth_Done = true;
        director().popScene();
    }
    // Picking the tool up changed its scale but not its place, so restoring the scale is enough to
    // show it on the tray again.
    wrinkleTool->setScale(kToolScale * SCALE_RATIO_X, kToolScale * SCALE_RATIO_Y);
    wrinkleHand->setScale(0);
    wrinkleHand->setPosition(toScreen(381, 189));
    wrinkleHeld = false;
}

void Zoom_View::Setting_Show() { settings.show(); }

void Zoom_View::Setting_Hide() { settings.hide(); }

void Zoom_View::Setting_OutOF_Screen() { settings.outOfScreen(); }

void Zoom_View::Setting_Touch_Enable(float) { settings.touchEnable(); }

void Zoom_View::Setting_Flag_Enable(float) { settings.flagEnable(); }
