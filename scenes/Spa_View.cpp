// Spa stage.
//
// Sections:
//   [set-up]    the sprites in creation order, the intro sweep of the shelf
//               tools, the 2.6 s tool timer and the completion callbacks of the chain
//   [canvas]    the face snapshot and the alpha-only erase under the eraser
//   [touches]   the touch-began tests in their order, the per-move work of each held
//               tool, the releases that finish a step, and the shower routine
#include "scenes/Spa_View.h"

#include "app/Globals.h"
#include "platform/Audio.h"
#include "platform/Bridge.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "scenes/MakeUp_View.h"
#include "scenes/layout/SpaLayout.h"

using namespace engine;
namespace at = layout::spa;

namespace {
// Used by every slideTo move, by the intro sweep and by the exit slides, so a change here shifts
// when each next tool arrives.
constexpr float kSlideSeconds = 1.0f;
constexpr float kToolEnableSeconds = 2.6f;
constexpr float kOffLeftX = -200;
constexpr float kOffRightX = 1200;
// Hands wait here (design units) until their tool is picked up.
constexpr float kHandParkX = 1000;
constexpr float kHandParkY = 10000;
// The two emitters wait here (design units) while their tool is not in use.
constexpr Vec2 kEmitterPark{1000000, 100000};

// Design points on the face. Drop i takes entry i - 1, so kDropsUsed may not exceed the eight
// places listed.
const Vec2 kDropAt[] = {{319, 697}, {438, 692}, {396, 542}, {269, 510}, {499, 499}, {311, 413}, {493, 412}, {406, 362}};

}  // namespace

std::unique_ptr<Scene> Spa_View::createScene() { return createSceneOf<Spa_View>("Spa_View"); }

std::unique_ptr<Spa_View> Spa_View::create() { return createLayer<Spa_View>(); }

// Only the click sound differs from the default layout. The buttons keep their default points, and
// the menu leaves by replaceScene because menuReleasesStack stays false.
SettingsPanelLayout Spa_View::settingsLayout() {
    SettingsPanelLayout layout;
    layout.click = "button.mp3";
    return layout;
}

// The order matters: the ratios must be read before anything is placed, the face must exist before
// createOverlays draws it into the canvas, and the tools must exist before startIntro moves them.
bool Spa_View::init() {
    if (!Layer::init()) return false;
    readVisibleSize();
    logVisibleSize();

    createFace();
    createTools();
    createOverlays();
    settings.create(*this);

    // The emitters are shown and hidden purely by position: touch moves bring them to the finger
    // and the release parks them again. At z 90 they draw beneath the hands at z 100.
    showerWater = addEmitter("showerWater", "Water_Shawer.plist", toScreen(kEmitterPark), 90);
    steamerSmoke = addEmitter("steamerSmoke", "Smoke.plist", toScreen(kEmitterPark), 90);

    // Waits off the left edge, already pulsing, until _Tool_done_Action7 slides it in at the end
    // of the chain.
    nextButton = addSprite("nextButton", "Main_Next.png", Placement::Uniform, kOffLeftX, 114, 1, 30);
    pulseForever(nextButton, uniformScale(), uniformScale(), 1.1, 0.1f, 0.1f);

    startIntro();
    scheduleOnce([this](float dt) { _Tool_Enable_Action(dt); }, kToolEnableSeconds, "_Tool_Enable_Action");
    listenForTouches();
    return true;
}

// The scene, the face parts and the stray brow hairs.
void Spa_View::createFace() {
    // Parts without a z argument lie at z 0, below the canvas at z 3, and are the ones
    // clearTexture copies. Parts at z 10 and up stay above the canvas and are not in the snapshot.
    background = addSprite("background", "Spa_BG.png", Placement::Background);
    chair = addSprite("chair", "Spa_Chair.png", Placement::Ratios, at::kChair.x, at::kChair.y);
    leftEyeWhite =
        addSprite("leftEyeWhite", "Spa_L_back_White_eye_part.png", Placement::Ratios, at::kLeftEye.x, at::kLeftEye.y);
    rightEyeWhite =
        addSprite("rightEyeWhite", "R_back_White_eye_part.png", Placement::Ratios, at::kRightEye.x, at::kRightEye.y);
    leftEyelance = addSprite("leftEyelance", "Spa_L_eyelance.png", Placement::Ratios, at::kLeftEye.x, at::kLeftEye.y);
    rightEyelance =
        addSprite("rightEyelance", "Spa_R_eyelance.png", Placement::Ratios, at::kRightEye.x, at::kRightEye.y);
    character = addSprite("character", "Spa_Character.png", Placement::Ratios, at::kCharacter.x, at::kCharacter.y);
    bottomPanel =
        addSprite("bottomPanel", "Spa_Panel.png", Placement::Ratios, at::kBottomPanel.x, at::kBottomPanel.y, 1, 15);
    cap = addSprite("cap", "Spa_Cap.png", Placement::Ratios, at::kCap.x, at::kCap.y, 1, 10);
    lips = addSprite("lips", "Lips.png", Placement::Ratios, at::kLips.x, at::kLips.y, 1, 10);
    eyebrows = addSprite("eyebrows", "Spa_eyebrows.png", Placement::Ratios, at::kEyebrows.x, at::kEyebrows.y, 1, 10);
    eyeliner = addSprite("eyeliner", "Spa_eyeliner.png", Placement::Ratios, at::kEyeliner.x, at::kEyeliner.y, 1, 10);
    eyeBlink = addSprite("eyeBlink", "Spa_eyeblink.png", Placement::Ratios, at::kEyeBlink.x, at::kEyeBlink.y, 1, 10);
    eyeBlink->runAction(act::repeatForever(act::blink(3.0f, 1)));
    hanger = addSprite("hanger", "Use_Hanger.png", Placement::Ratios, at::kHanger.x, at::kHanger.y, 1, 10);
    // The towel's home on the hanger. onTouchEnded puts it back at the same (65, 671), so the
    // literals must change together.
    hangerTowel = addSprite("hangerTowel", "Use_Hanger_Towel.png", Placement::Ratios, 65, 671, 1, 10);

    // Slot 0 stays unused. The hairs are created at the origin and get their places in the second
    // loop.
    for (int i = 1; i <= kHairsUsed; ++i) {
        leftHairs[i] = addSprite(memberName("leftHairs", i).c_str(), imageName("Extra_Hair_Left_%d.png", i),
                                 Placement::Ratios, 0, 0, 1, 10);
        rightHairs[i] = addSprite(memberName("rightHairs", i).c_str(), imageName("Extra_Hair_Right_%d.png", i),
                                  Placement::Ratios, 0, 0, 1, 10);
    }
    static_assert(kHairsUsed <= at::kBrowHairs, "every stray hair has its place on the brow");
    for (int i = 1; i <= kHairsUsed; ++i) {
        leftHairs[i]->setPosition(toScreen(at::kLeftBrowHairs[i - 1].x, at::kLeftBrowHairs[i - 1].y));
        rightHairs[i]->setPosition(toScreen(at::kRightBrowHairs[i - 1].x, at::kRightBrowHairs[i - 1].y));
    }
}

// The two revealed layers, the shelf tools off the left edge and the
// hands parked off screen.
void Spa_View::createTools() {
    // Both layers start hidden at z 1, under the opaque canvas at z 3, so they can show only where
    // the canvas has been erased. Water_Shower_Method picks its layer by visibility, so neither
    // may start visible.
    maskLayer = addSprite("maskLayer", "Use_Mask_1.png", Placement::Ratios, at::kMask.x, at::kMask.y, 1, 1);
    maskLayer->setVisible(false);
    foamLayer = addSprite("foamLayer", "Use_Mask_3.png", Placement::Ratios, at::kFoam.x, at::kFoam.y, 1, 1);
    foamLayer->setVisible(false);

    maskTray = addSprite("maskTray", "Use_Pink_Mask_Tools_panel.png", Placement::Ratios, kOffLeftX, 116, 1, 20);
    brushTool = addSprite("brushTool", "Use_Pink_mask_Tools_brush_Panel.png", Placement::Ratios, kOffLeftX, 145, 1, 20);
    showerTool = addSprite("showerTool", "Use_Shower_On_use.png", Placement::Ratios, kOffLeftX, 81, 1, 20);
    // Created back, soap, front at one shared z, so that the soap stands between the two halves of
    // its stand.
    soapStandBack = addSprite("soapStandBack", "Use_Soap_Stand_Back.png", Placement::Ratios, kOffLeftX, 126, 1, 20);
    // The 0.8 scale must match the one onTouchEnded passes to commonRelease, or the soap changes
    // size after its first use.
    soapTool = addSprite("soapTool", "Use_Soap.png", Placement::Ratios, kOffLeftX, 139, 0.8f, 20);
    soapStandFront = addSprite("soapStandFront", "Use_Soap_Stand_Front.png", Placement::Ratios, kOffLeftX, 109, 1, 20);
    plate = addSprite("plate", "Use_Plate.png", Placement::Ratios, kOffLeftX, 121, 1, 20);
    leftCucumber = addSprite("leftCucumber", "Use_Cuke_1.png", Placement::Ratios, kOffLeftX, 141, 1, 20);
    rightCucumber = addSprite("rightCucumber", "Use_Cuke_2.png", Placement::Ratios, kOffLeftX, 138, 1, 20);
    steamerTool = addSprite("steamerTool", "Use_Steamer.png", Placement::Ratios, kOffLeftX, 155, 1, 20);
    tweezerTool = addSprite("tweezerTool", "Use_Tweezer_1.png", Placement::Ratios, kOffLeftX, 106, 1, 20);

    // A hand is the copy of a tool that follows the finger, at z 100 above the shelf. It is moved
    // in and out of view, not shown and hidden.
    const auto hand = [this](const char* member, const char* image) {
        return addSprite(member, image, Placement::Ratios, kHandParkX, kHandParkY, 1, 100);
    };
    brushHand = hand("brushHand", "Use_Pink_mask_Tools_brush_Panel.png");
    soapHand = hand("soapHand", "Use_Soap.png");
    showerHand = hand("showerHand", "Use_Shower_On_Panel.png");
    towelHand = hand("towelHand", "Use_Towel_On_Hand.png");
    leftPadHand = hand("leftPadHand", "spaeyemaskleft1.png");
    rightPadHand = hand("rightPadHand", "spaeyemaskright.png");
    steamerHand = hand("steamerHand", "Use_Steamer.png");
    tweezerHand = hand("tweezerHand", "Use_Tweezer_1.png");
}

// Invisible targets and probe, the drops, the hint, canvas and eraser.
void Spa_View::createOverlays() {
    // Opacity 0 keeps the target unseen while its bounding box still serves the overlap test in
    // padMove. The point equals the pad's resting place passed there.
    leftEyeTarget = addSprite("leftEyeTarget", "CloseSelected.png", Placement::Ratios, 284, 586, 1, 100);
    leftEyeTarget->setOpacity(0);
    rightEyeTarget = addSprite("rightEyeTarget", "CloseSelected.png", Placement::Ratios, 484, 579, 1, 100);
    rightEyeTarget->setOpacity(0);

    // A drop's opacity doubles as its wetness: 0 is dry, 255 fully wet. The shower raises it and
    // the towel sets it back to 0.
    for (int i = 1; i <= kDropsUsed; ++i) {
        drops[i] = addSprite(memberName("drops", i).c_str(), "drop1.png", Placement::Ratios, 0, 0, 1, 10);
        drops[i]->setOpacity(0);
    }
    for (int i = 1; i <= kDropsUsed; ++i) drops[i]->setPosition(toScreen(kDropAt[i - 1]));

    // Its bounding box is the contact area of the shower, towel and tweezers. Each of them moves
    // it into place before testing against it.
    contactProbe = addSprite("contactProbe", "CloseSelected.png", Placement::Ratios, 10000, 10000, 1, 10);
    contactProbe->setOpacity(0);

    handHint = addSprite("handHint", "hand.png", Placement::Ratios, 65, 453, 1, 20);
    handHint->setVisible(false);
    pulseForever(handHint, SCALE_RATIO_X, SCALE_RATIO_Y, 1.1, 0.1f, 0.2f);

    canvas = addSnapshotCanvas();
    // Fills the canvas at once, so the face is covered by its own picture before any tool is used.
    clearTexture();

    // Only the size of this image matters, since the stamp clears a whole rectangle whatever the
    // picture shows.
    eraser = addEraser("Use_Cuke_1.png", SCALE_RATIO_X, SCALE_RATIO_Y);
}

// The shelf tools sweep across from the left one group after the other and wait off
// the right edge; only the mask tray and its brush stop on the shelf.
void Spa_View::startIntro() {
    // The delay is in seconds from the start of the intro; x and y are design units.
    struct Sweep {
        Sprite* sprite;
        float delay;
        float x, y;
    };
    // Groups start half a second apart. Those sent to x 1200 wait there, and the _Tool_done_Action
    // callbacks later bring them in from the right; finished tools leave to x -200.
    const Sweep sweeps[] = {
        {tweezerTool, 0.0f, kOffRightX, 106},
        {steamerTool, 0.5f, kOffRightX, 155},
        {plate, 1.0f, kOffRightX, 121},
        {leftCucumber, 1.0f, kOffRightX, 141},
        {rightCucumber, 1.0f, kOffRightX, 138},
        {soapStandBack, 1.5f, kOffRightX, 126},
        {soapTool, 1.5f, kOffRightX, 139},
        {soapStandFront, 1.5f, kOffRightX, 109},
        {showerTool, 2.0f, kOffRightX, 81},
        {brushTool, 2.5f, 438, 145},
        {maskTray, 2.5f, 385, 116},
    };
    for (const Sweep& s : sweeps) {
        auto move = act::moveTo(kSlideSeconds, toScreen(s.x, s.y));
        s.sprite->runAction(s.delay > 0 ? act::sequence(act::delay(s.delay), std::move(move)) : std::move(move));
    }
}

// Maps the design point to the screen and moves there in one second. With a null done it is a
// plain move; otherwise done runs on this layer after the move ends and receives the moved node.
// Actions already running on the node are not stopped.
void Spa_View::slideTo(Node* node, float x, float y, void (Spa_View::*done)(Node*)) {
    auto move = act::moveTo(kSlideSeconds, toScreen(x, y));
    if (!done) {
        node->runAction(std::move(move));
        return;
    }
    node->runAction(act::sequence(std::move(move), act::call([this, done](Node* n) { (this->*done)(n); })));
}

// Until this runs, onTouchBegan serves only the settings panel.
void Spa_View::_Tool_Enable_Action(float) { toolsEnabled = true; }

// The chain runs mask, shower, towel, soap, shower, towel, pads, steamer, tweezers, next button.
// Each callback brings in the next tool once the finished one has left. This one follows both the
// brush and the soap.
void Spa_View::_Tool_done_Action1(Node*) { slideTo(showerTool, 379, 81); }

void Spa_View::_Tool_done_Action2(Node*) {
    // The shower is used twice. It has just left to x -200, so it is put back off the right edge
    // to enter from there after the soap.
    showerTool->setPosition(toScreen(kOffRightX, 81));
    // The towel may already be in hand, or its pass done, by the time the shower has left.
    showTowelHint();
}

void Spa_View::_Tool_done_Action3(Node*) {
    // The first towel pass left this true. Without the reset the second pass would count as dry
    // before its drops were wiped.
    faceDry = false;
    slideTo(soapStandBack, 370, 126);
    slideTo(soapTool, 373, 139);
    slideTo(soapStandFront, 370, 109);
}

// Reached after the foam has been washed off and the face dried for the second time.
void Spa_View::_Tool_done_Action4(Node*) {
    slideTo(plate, 376, 121);
    slideTo(leftCucumber, 325, 141);
    slideTo(rightCucumber, 419, 138);
}

void Spa_View::_Tool_done_Action5(Node*) { slideTo(steamerTool, 366, 155); }

void Spa_View::_Tool_done_Action6(Node*) { slideTo(tweezerTool, 369, 106); }

void Spa_View::_Tool_done_Action7(Node*) { slideTo(nextButton, 375, 114, &Spa_View::nextButtonSlidIn); }

// Set only at the end of the slide, so a tap on the button while it is still moving does nothing.
void Spa_View::nextButtonSlidIn(Node*) { nextButtonResting = true; }

// ==== [canvas] ================================================================
// The spa face snapshot: filling the canvas with the scene sprites at z 0, and the
// alpha-only erase under the eraser that lets the mask or the foam show through.

void Spa_View::clearTexture() {
    // Drawn from back to front, in the order createFace made them. This also restores full alpha,
    // closing every hole erased earlier.
    beginSnapshot(canvas, {background, chair, leftEyeWhite, rightEyeWhite, leftEyelance, rightEyelance, character});
    canvas->end();
}

// The first stamp already marks the step as painted, so one touch inside the layer is enough for
// the release to send the tool away. Going to z 2 puts the layer above the other one but still
// under the canvas at z 3.
void Spa_View::drawTexture() {
    director().purgeUnusedTextures();
    director().flushDrawing();
    if (soapHeld) {
        foamLayer->setLocalZOrder(2);
        foamPainted = true;
    }
    if (brushHeld) {
        maskLayer->setLocalZOrder(2);
        maskPainted = true;
    }
    // The hole stays open until the next clearTexture. Where the layer does not reach, the
    // original face sprites at z 0 show through it and look the same as the snapshot.
    eraseUnder(canvas, eraser);
}

// The hand follows the finger everywhere, but erasing happens only while the touch is inside the
// layer's box. Making the whole layer visible reveals nothing by itself, because the canvas still
// covers it.
void Spa_View::paintStep(Vec2 at, Sprite* hand, Sprite* layer) {
    hand->setPosition(at);
    layer->setVisible(true);
    layer->setOpacity(255);
    if (!layer->boundingBox().containsPoint(at)) return;
    // The flag starts the loop once per hold instead of on each move; commonRelease clears it and
    // stops the sound.
    if (MUSIC == 1 && scrubSoundOn == 0) {
        scrubSoundOn = 1;
        playSound("Scrubber.mp3", true);
    }
    // The stamp sits 50 design units above the finger, so at a y ratio of 2 it is 100 points
    // higher.
    eraser->setPosition(at.x, at.y + 50 * SCALE_RATIO_Y);
    drawTexture();
}

// ==== [touches] ===============================================================
// The spa treatment chain: the touch-began tests in their order, the per-move work
// of each held tool, the releases that finish a step, and the shower routine.

namespace {
// Design points far outside every screen where released hands wait.
constexpr Vec2 kHandPark{10000, 100000};
constexpr Vec2 kFarHandPark{100000, 110000};
constexpr Vec2 kPadPark{100000, 100000};
constexpr float kPadRestSeconds = 1.0f;
constexpr float kPadSlideSeconds = 1.0f;
constexpr float kHairFallSeconds = 3.0f;
constexpr float kTweezerFrameSeconds = 0.2f;
constexpr float kTowelBackSeconds = 0.3f;
constexpr int kShowerWetStep = 3;
// Must divide 255 evenly, because the wash is finished only when the opacity is exactly 0: 255 / 3
// gives 85 moves to reach it.
constexpr int kShowerFadeStep = 3;
// Stops the opacity from running past 255. From 0, steps of 3 reach 246 after 82 moves, and the
// next contact sets 255 directly.
constexpr int kNearlyWet = 245;
constexpr int kPlucksPerSide = 4;  // a side is done with more contacts than this
}  // namespace

// ---- touch began ---------------------------------------------------------------------

void Spa_View::pickUp(Sprite* tool, Sprite* hand, bool& held, Vec2 at) {
    // The shelf tool vanishes by scale and keeps its position, so a release can restore it where
    // it stood. commonRelease must set the scale again.
    tool->setScale(0);
    hand->setPosition(at);
    held = true;
}

// The panel is tested first and does not end the handler. The tool tests form one else-if chain,
// so a touch takes up at most one tool, the first that matches. Returning true keeps the later
// move and end events coming.
bool Spa_View::onTouchBegan(const Touch& touch) {
    const Vec2 p = touch.location;
    settings.touchBegan(p);
    if (!toolsEnabled) return true;

    // A tool whose step is finished slides away and cannot be taken up again: the brush
    // or the soap would clear the canvas under a mask or foam the chain takes as there.
    const bool plucked = leftPlucks > kPlucksPerSide && rightPlucks > kPlucksPerSide;
    if (brushTool->boundingBox().containsPoint(p) && !maskPainted) {
        clearTexture();
        pickUp(brushTool, brushHand, brushHeld, p);
    } else if (showerTool->boundingBox().containsPoint(p) && !towelReady) {
        pickUp(showerTool, showerHand, showerHeld, p);
    } else if (soapTool->boundingBox().containsPoint(p) && !foamPainted) {
        // Closes the holes the brush made, so the foam shows only where the soap itself has
        // rubbed.
        clearTexture();
        pickUp(soapTool, soapHand, soapHeld, p);
    } else if (leftCucumber->boundingBox().containsPoint(p)) {
        pickUp(leftCucumber, leftPadHand, leftPadHeld, p);
    } else if (rightCucumber->boundingBox().containsPoint(p)) {
        pickUp(rightCucumber, rightPadHand, rightPadHeld, p);
    } else if (steamerTool->boundingBox().containsPoint(p)) {
        pickUp(steamerTool, steamerHand, steamerHeld, p);
    } else if (tweezerTool->boundingBox().containsPoint(p) && !plucked) {
        // towelReady becomes true only when a layer has been fully washed off, so the towel cannot
        // be taken earlier.
        pickUp(tweezerTool, tweezerHand, tweezersHeld, p);
    } else if (hangerTowel->boundingBox().containsPoint(p) && towelReady) {
        hangerTowel->setPosition(100000, 10000);
        handHint->setVisible(false);
        towelHeld = true;
        towelHand->setPosition(p);
    } else if (nextButtonResting && nextButton->boundingBox().containsPoint(p)) {
        // Ends the endless pulse, which would otherwise work on the same scale as the bounce.
        nextButton->stopAllActions();
        bounceUniform(nextButton);
        bridge().showFullScreenAd();
        director().replaceScene(MakeUp_View::createScene(), 0.5f);
    }
    return true;
}

// ---- touch moved -----------------------------------------------------------------------

void Spa_View::onTouchMoved(const Touch& touch) {
    // The work of a tool is done per move event, so a finger held still neither wets, wipes nor
    // fades anything.
    const Vec2 p = touch.location;
    if (brushHeld) {
        paintStep(p, brushHand, maskLayer);
    } else if (soapHeld) {
        paintStep(p, soapHand, foamLayer);
    } else if (showerHeld) {
        showerHand->setPosition(p);
        contactProbe->setPosition(p);
        showerWater->setPosition(p.x, p.y + 100 * SCALE_RATIO_Y);
        if (MUSIC == 1 && showerSoundOn == 0) {
            showerSoundOn = 1;
            playSound("Shower.mp3", true);
        }
        Water_Shower_Method();
    } else if (towelHeld) {
        towelMove(p);
    } else if (leftPadHeld) {
        // The fourth and fifth arguments are the held and placed flags; the points are the pad's
        // rest on the eye and where its target is parked afterwards.
        padMove(p, leftPadHand, leftEyeTarget, leftPadHeld, leftPadPlaced, {284, 586}, {10000, 100000});
    } else if (rightPadHeld) {
        padMove(p, rightPadHand, rightEyeTarget, rightPadHeld, rightPadPlaced, {484, 579}, {1000000, 10000});
    } else if (steamerHeld) {
        // The steamer has no contact test: the step counts as done at the release, wherever it was
        // held.
        steamerHand->setPosition(p);
        steamerSmoke->setPosition(p);
    } else if (tweezersHeld) {
        tweezerMove(p);
    }
    logTouchLocation(touch);
}

// Called once per shower move. Only drops under the probe get wetter, but the visible layer fades
// on every move, wherever the shower is.
void Spa_View::Water_Shower_Method() {
    const Rect probe = contactProbe->boundingBox();
    for (int i = 1; i <= kDropsUsed; ++i) {
        Sprite* drop = drops[i];
        if (!drop->boundingBox().intersectsRect(probe)) continue;
        drop->setOpacity(drop->opacity() < kNearlyWet ? drop->opacity() + kShowerWetStep : 255);
    }
    // The mask is hidden again when its wash ends, which lets the second wash find the foam here.
    // With neither layer visible, only the drops change.
    Sprite* layer = maskLayer->isVisible() ? maskLayer : foamLayer->isVisible() ? foamLayer : nullptr;
    if (!layer) return;
    // Checked before the subtraction, so the move after the one that reached 0 finishes the wash:
    // 85 moves fade the layer and the 86th readies the towel.
    if (layer->opacity() == 0) {
        layer->setOpacity(0);
        layer->setVisible(false);
        towelReady = true;
    } else {
        layer->setOpacity(layer->opacity() - kShowerFadeStep);
    }
}

// Also true when no drop was ever wet, so it says the face is dry, not that it was wiped.
bool Spa_View::allDropsDry() const {
    for (int i = 1; i <= kDropsUsed; ++i) {
        if (drops[i]->opacity() != 0) return false;
    }
    return true;
}

// The hint shows while the towel may be taken and is not in hand. Call it after either flag may
// have changed.
void Spa_View::showTowelHint() { handHint->setVisible(towelReady && !towelHeld); }

void Spa_View::towelMove(Vec2 p) {
    towelHand->setPosition(p);
    contactProbe->setPosition(p);
    // This flag works the other way round from the scrub and shower ones: 1 means the loop may
    // start, and commonRelease sets it back to 1.
    if (MUSIC == 1 && towelSoundReady == 1) {
        towelSoundReady = 0;
        playSound("towel rub.mp3", true);
    }
    const Rect probe = contactProbe->boundingBox();
    for (int i = 1; i <= kDropsUsed; ++i) {
        // One contact dries a drop completely, however wet it is.
        if (drops[i]->boundingBox().intersectsRect(probe)) drops[i]->setOpacity(0);
    }
    if (allDropsDry()) faceDry = true;
}

// The pad snaps into place as soon as its box overlaps the target, while the finger is still down.
// Parking the target keeps it from matching again.
void Spa_View::padMove(Vec2 p, Sprite* hand, Sprite* target, bool& held, bool& placed, Vec2 rest, Vec2 targetPark) {
    hand->setPosition(p);
    if (!target->boundingBox().intersectsRect(hand->boundingBox())) return;
    target->setPosition(toScreen(targetPark));
    // Ends the hold early, so the coming release skips commonRelease for this pad. The pad is left
    // to finish its rest, and its cucumber on the plate stays at scale 0.
    held = false;
    placed = true;
    // The pad rests on the eye for a second, then slides off the bottom.
    hand->setPosition(toScreen(rest));
    hand->runAction(act::sequence(act::delay(kPadRestSeconds), act::moveTo(kPadSlideSeconds, toScreen(rest.x, -200))));
    // True only for the second pad, whichever eye that is. Only one of the three equal slides
    // carries the callback, so the steamer is sent in once.
    if (leftPadPlaced && rightPadPlaced) {
        slideTo(plate, -200, 121);
        slideTo(leftCucumber, -200, 141);
        slideTo(rightCucumber, -200, 138, &Spa_View::_Tool_done_Action5);
    }
}

// The hairs are tested against the probe, set 70 design units left of and 10 below the finger, not
// against the finger itself.
void Spa_View::tweezerMove(Vec2 p) {
    tweezerHand->setPosition(p);
    contactProbe->setPosition(p.x - 70 * SCALE_RATIO_X, p.y - 10 * SCALE_RATIO_Y);
    const Rect probe = contactProbe->boundingBox();
    for (int i = 1; i <= kHairsUsed; ++i) {
        // The counts are of contacts, not of hairs: a hair still under the probe on the next move
        // counts again. For one index, the right hair is tested only when the left one is not
        // touched.
        if (leftHairs[i]->boundingBox().intersectsRect(probe)) {
            pluck(leftHairs[i]);
            ++leftPlucks;
        } else if (rightHairs[i]->boundingBox().intersectsRect(probe)) {
            pluck(rightHairs[i]);
            ++rightPlucks;
        }
    }
}

void Spa_View::pluck(Sprite* hair) {
    playSound("Twizzer.mp3");
    // The second image is the one the hand was created with, so the animation ends on its normal
    // look.
    tweezerHand->runAction(act::animate({"Use_Tweezer_2.png", "Use_Tweezer_1.png"}, kTweezerFrameSeconds));
    // The hair falls straight down: its x is already in screen points and is kept, while the end
    // height is scaled from design units.
    hair->runAction(act::moveTo(kHairFallSeconds, {hair->position().x, -200 * SCALE_RATIO_Y}));
}

// ---- touch ended -----------------------------------------------------------------------

void Spa_View::commonRelease(bool& held, Sprite* tool, float toolScale, Sprite* hand, Vec2 handPark) {
    // Shared end of every hold. Both kinds of sound flag are reset so the loops can start again,
    // and all effects are stopped because playSound returns nothing to stop a single loop by.
    scrubSoundOn = 0;
    showerSoundOn = 0;
    towelSoundReady = 1;
    audio().stopAllEffects();
    held = false;
    // Undoes the zero scale of pickUp. The towel passes null, as it was moved away rather than
    // scaled.
    if (tool) tool->setScale(toolScale * SCALE_RATIO_X, toolScale * SCALE_RATIO_Y);
    hand->setPosition(toScreen(handPark));
}

// An unfinished step only returns its tool to the shelf, where it can be taken up again. A
// finished one also starts the slide whose callback brings in the next tool.
void Spa_View::onTouchEnded(const Touch&) {
    if (brushHeld) {
        if (maskPainted) {
            slideTo(maskTray, -200, 116);
            slideTo(brushTool, -200, 145, &Spa_View::_Tool_done_Action1);
        }
        commonRelease(brushHeld, brushTool, 1, brushHand, kHandPark);
    } else if (soapHeld) {
        if (foamPainted) {
            slideTo(soapStandBack, -200, 126);
            slideTo(soapTool, -200, 139);
            slideTo(soapStandFront, -200, 109, &Spa_View::_Tool_done_Action1);
        }
        commonRelease(soapHeld, soapTool, 0.8f, soapHand, kHandPark);
    } else if (showerHeld) {
        // towelReady here means that the mask or foam is gone; a shorter wash leaves the shower on
        // the shelf with the layer partly faded.
        if (towelReady) slideTo(showerTool, -200, 81, &Spa_View::_Tool_done_Action2);
        commonRelease(showerHeld, showerTool, 1, showerHand, kHandPark);
        showerWater->setPosition(toScreen(kEmitterPark));
    } else if (towelHeld) {
        // The pass counts only with every drop wiped. The next step must be chosen before
        // maskPainted is cleared: true means the first pass and leads to the soap, false means the
        // foam pass and leads to the pads.
        if (faceDry && (maskPainted || foamPainted)) {
            // The towel is back on the hanger by the time this move starts, so it
            // only holds the next tool back for 0.3 s.
            auto next = maskPainted ? &Spa_View::_Tool_done_Action3 : &Spa_View::_Tool_done_Action4;
            maskPainted = false;
            // Locks the towel until the next layer has been washed off, and keeps the hint from
            // showing again.
            towelReady = false;
            hangerTowel->runAction(act::sequence(act::moveTo(kTowelBackSeconds, toScreen(65, 671)),
                                                 act::call([this, next](Node* n) { (this->*next)(n); })));
        }
        commonRelease(towelHeld, nullptr, 1, towelHand, kHandPark);
        hangerTowel->setPosition(toScreen(65, 671));
        // A pass that leaves the face wet hangs the towel back as the next tool.
        showTowelHint();
    } else if (steamerHeld) {
        steamerSmoke->setPosition(10000000, 100000000);  // a screen point, not mapped
        slideTo(steamerTool, -200, 155, &Spa_View::_Tool_done_Action6);
        commonRelease(steamerHeld, steamerTool, 1, steamerHand, kFarHandPark);
    } else if (tweezersHeld) {
        // Both sides need at least five contacts, so four on the left and nine on the right keep
        // the tweezers on the shelf.
        if (leftPlucks > kPlucksPerSide && rightPlucks > kPlucksPerSide) {
            slideTo(tweezerTool, -200, 106, &Spa_View::_Tool_done_Action7);
        }
        commonRelease(tweezersHeld, tweezerTool, 1, tweezerHand, kFarHandPark);
    } else if (leftPadHeld) {
        // Reached only when the pad was let go before touching its eye; the cucumber then
        // reappears on the plate for another try.
        commonRelease(leftPadHeld, leftCucumber, 1, leftPadHand, kPadPark);
    } else if (rightPadHeld) {
        commonRelease(rightPadHeld, rightCucumber, 1, rightPadHand, kPadPark);
    }
}
