// Surgery stage: composition, activation and return from the close-up, touch dispatch,
// tray hand-over, the next button, and the seven tools.
//
// Sections:
//   [layout]      the 89 sprites in creation order, hint arrows
//   [activation]  onEnter and the return step after the close-up
//   [touch]       began chain, moved and ended dispatch
//   [helpers]     probe, retiring, arrows, tray exit and return
//   [callbacks]   tray_back_Action..5, settings forwarders
//   [tools]       the seven steps: plucker, syringe, eye tool, pencil, laser, gel
#include "scenes/Surgery_View.h"

#include <string>
#include <utility>

#include "app/Globals.h"
#include "platform/Audio.h"
#include "platform/Bridge.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "scenes/Spa_View.h"
#include "scenes/Zoom_View.h"
#include "scenes/layout/SurgeryLayout.h"

using namespace engine;
namespace at = layout::surgery;

namespace {
// Design-space x positions where tools and the tray wait out of view: they enter from 1200 and
// leave towards -300. Code converts them with toScreen before moving a node.
constexpr float kOffRight = 1200;
constexpr float kOffLeft = -300;
constexpr Vec2 kTrayRest{381, 105};

// The ratios are multiplied into the scale targets because scaleTo sets an absolute scale, which
// would otherwise drop the screen fit. One cycle lasts 0.5 s: 0.1 s of rest, 0.2 s up to 1.4 and
// 0.2 s down to 1.3.
ActionPtr arrowPulse(float rx, float ry) {
    return act::repeatForever(act::sequence(act::delay(0.1f), act::scaleTo(0.2f, 1.4f * rx, 1.4f * ry),
                                            act::scaleTo(0.2f, 1.3f * rx, 1.3f * ry)));
}
}  // namespace

// Joins two different orders. The first number indexes laserMarks and the done flags (left, right,
// head); the second indexes arrows, gel blobs and face pencil lines (head, left, right). Row one
// pairs mark 0 at 275, 506 with part 1, whose arrow stands at 242, 517. Reordering either set of
// sprites means changing this table too.
const Surgery_View::FaceArea Surgery_View::kFaceAreas[3] = {
    {0, 1, &Surgery_View::leftCheekSpots},
    {1, 2, &Surgery_View::rightCheekSpots},
    {2, 0, &Surgery_View::headSpots},
};

std::unique_ptr<Scene> Surgery_View::createScene() { return createSceneOf<Surgery_View>("Surgery_View"); }

std::unique_ptr<Surgery_View> Surgery_View::create() { return createLayer<Surgery_View>(); }

// ---- [layout] -------------------------------------------------------------------

bool Surgery_View::init() {
    if (!Layer::init()) return false;
    readVisibleSize();

    background = addSprite("background", "Surgery_Background.png", Placement::Background);
    chair = addSprite("chair", "Surgery_Chair.png", Placement::Ratios, at::kChair.x, at::kChair.y);
    addFaceAndBlemishes();
    addTrayAndTools();
    addTargetsAndMarks();
    addHintArrows();
    settings.create(*this);
    // The button is created hidden and already pulsing; finalCompletion only has to make it
    // visible, and onTouchBegan ignores it until then.
    nextButton = addSprite("nextButton", "Main_Next.png", Placement::Uniform, 371, 113, 1, 28);
    nextButton->setVisible(false);
    pulseForever(nextButton, uniformScale(), uniformScale(), 1.1, 0.1f, 0.2f);
    completionPopup = addSprite("completionPopup", "Surgery_pop.png", Placement::Ratios, 384, 512, 1, 100);
    completionPopup->setOpacity(0);

    // The touch handlers and onEnter use the sprites and the settings sound button without null
    // checks, so both calls have to stay behind the creation steps above.
    listenForTouches();
    onEnter();
    return true;
}

void Surgery_View::addFaceAndBlemishes() {
    leftEyeWhite = addSprite("leftEyeWhite", "Surgery_L_back_White_eye_part.png", Placement::Ratios, at::kLeftEye.x,
                             at::kLeftEye.y);
    rightEyeWhite = addSprite("rightEyeWhite", "Surgery_R_back_White_eye_part.png", Placement::Ratios, at::kRightEye.x,
                              at::kRightEye.y);
    leftEyelance =
        addSprite("leftEyelance", "Surgery_L_eyelance.png", Placement::Ratios, at::kLeftEye.x, at::kLeftEye.y);
    rightEyelance =
        addSprite("rightEyelance", "Surgery_R_eyelance.png", Placement::Ratios, at::kRightEye.x, at::kRightEye.y);
    character = addSprite("character", "Surgery_Character.png", Placement::Ratios, at::kCharacter.x, at::kCharacter.y);
    eyeliner = addSprite("eyeliner", "Surgery_eyeliner.png", Placement::Ratios, at::kEyeliner.x, at::kEyeliner.y);
    eyeBlink = addSprite("eyeBlink", "Surgery_eyeblink.png", Placement::Ratios, at::kEyeBlink.x, at::kEyeBlink.y);
    eyeBlink->runAction(act::repeatForever(act::blink(2.0f, 1)));
    lips = addSprite("lips", "Surgery_Lips.png", Placement::Ratios, 377, 419);
    eyebrows = addSprite("eyebrows", "Surgery_eyebrows.png", Placement::Ratios, at::kEyebrows.x, at::kEyebrows.y);
    headWrinkles = addSprite("headWrinkles", "Surgery_Head_Wrinkls.png", Placement::Ratios, 386, 703);
    headSpots = addSprite("headSpots", "Surgery_Head_Dots.png", Placement::Ratios, 388, 717);
    leftCheekSpots = addSprite("leftCheekSpots", "Surgery_L_Dots_Chiks.png", Placement::Ratios, 276, 519);
    rightCheekSpots = addSprite("rightCheekSpots", "Surgery_R_Dots_Chiks.png", Placement::Ratios, 475, 522);
    leftUnderEyeWrinkles =
        addSprite("leftUnderEyeWrinkles", "Surgery_L_Down_eye_wrinkls.png", Placement::Ratios, 279, 549);
    rightUnderEyeWrinkles =
        addSprite("rightUnderEyeWrinkles", "Surgery_R_Down_eye_wrinkls.png", Placement::Ratios, 480, 549);
    leftWrinkle = addSprite("leftWrinkle", "Surgery_L_Wrinkle.png", Placement::Ratios, 278, 423);
    rightWrinkle = addSprite("rightWrinkle", "Surgery_R_Wrinkle.png", Placement::Ratios, 477, 421);
    leftCheekWrinkle = addSprite("leftCheekWrinkle", "Surgery_L_Wrinkle_chiks.png", Placement::Ratios, 309, 541);
    rightCheekWrinkle = addSprite("rightCheekWrinkle", "Surgery_R_Wrinkle_chiks.png", Placement::Ratios, 447, 537);
}

// Only the first step's tools start on the tray. The later ones wait at x 1200 until a tray_back
// callback brings them in, and the two hand sprites start at scale 0 until their tool is picked
// up.
void Surgery_View::addTrayAndTools() {
    tray = addSprite("tray", "Tray.png", Placement::Ratios, kTrayRest.x, kTrayRest.y);
    cottonBottle = addSprite("cottonBottle", "Plucker_With_Cotton_Bottle.png", Placement::Ratios, 343, 152);
    pluckerTool = addSprite("pluckerTool", "Plucker_With_Cotton.png", Placement::Ratios, 429, 127);
    syringeTool = addSprite("syringeTool", "Injection1.png", Placement::Ratios, kOffRight, 125);
    pencilTool = addSprite("pencilTool", "Panel_Pencil_Tools.png", Placement::Ratios, kOffRight, 121);
    eyeTool = addSprite("eyeTool", "Panel_Tools_eye.png", Placement::Ratios, kOffRight, 128);
    laserTool = addSprite("laserTool", "Panel_Laser_Tools.png", Placement::Ratios, kOffRight, 125);
    pluckerHand = addSprite("pluckerHand", "Use_Plucker.png", Placement::Ratios, 435, 142, 0);
    syringeHand = addSprite("syringeHand", "Injection.png", Placement::Ratios, 399, 134, 0);
}

void Surgery_View::addTargetsAndMarks() {
    struct Row {
        const char* image;
        float x, y, s;
    };
    // The order here is head, right under-eye, left under-eye, lower right, lower left. The
    // injection zones, both sets of five arrows, kZones and the wrinkle list in Injection_Action
    // follow the same order, since one index is used across them.
    const Row dirt[5] = {{"Use_dirt2.png", 385, 694, 1},
                         {"Use_dirt1.png", 438, 545, 0.7f},
                         {"Use_dirt1.png", 320, 547, 0.7f},
                         {"Use_dirt1.png", 475, 417, 0.7f},
                         {"Use_dirt1.png", 284, 414, 0.7f}};
    for (int i = 0; i < 5; ++i) {
        dirtSpots[i] = addSprite(memberName("dirtSpots", i + 1).c_str(), dirt[i].image, Placement::Ratios, dirt[i].x,
                                 dirt[i].y, dirt[i].s);
        // Opacity 0 hides the spot but keeps its bounding box, so the probe can still find it;
        // dragPlucker then raises the opacity step by step.
        dirtSpots[i]->setOpacity(0);
    }
    const Row zones[5] = {{"CloseNormal.png", 383, 696, 1},
                          {"CloseNormal.png", 442, 547, 0.5f},
                          {"CloseNormal.png", 315, 550, 0.5f},
                          {"CloseNormal.png", 464, 412, 0.5f},
                          {"CloseNormal.png", 295, 417, 0.5f}};
    for (int i = 0; i < 5; ++i) {
        injectionTargets[i] = addSprite(memberName("injectionTargets", i + 1).c_str(), zones[i].image,
                                        Placement::Ratios, zones[i].x, zones[i].y, zones[i].s);
        injectionTargets[i]->setOpacity(0);
    }
    syringeLiquid = addSprite("syringeLiquid", "Liquid.png", Placement::Ratios, 362, 368, 0);
    syringeHandle = addSprite("syringeHandle", "Injection_handle.png", Placement::Ratios, 436, 310, 0);
    syringeFront = addSprite("syringeFront", "Injection_front.png", Placement::Ratios, 361, 363, 0);
    // Entries 0 and 1 are the eye lines of the first pencil pass, 2 to 4 the head, left face and
    // right face of the second. dragPencil and dragLaser rely on that offset of 2.
    const Row lines[5] = {{"Pencil_Line_Left_eye.png", 282, 557, 1},
                          {"Pencil_Line_Right_eye.png", 474, 556, 1},
                          {"Pencil_Line_Head.png", 389, 712, 1},
                          {"Pencil_Line_Left_Face1.png", 275, 506, 1},
                          {"Pencil_Line_Right_face.png", 478, 512, 1}};
    for (int i = 0; i < 5; ++i) {
        pencilLines[i] = addSprite(memberName("pencilLines", i + 1).c_str(), lines[i].image, Placement::Ratios,
                                   lines[i].x, lines[i].y);
        pencilLines[i]->setOpacity(0);
    }
    // These run left, right, head, unlike the pencil lines and gel blobs, which put the head
    // first. kFaceAreas translates between the two orders.
    const Row marks[3] = {
        {"Raid_Skin_1.png", 275, 506, 1}, {"Raid_Skin_2.png", 480, 508, 1}, {"Raid_Skin_3.png", 388, 716, 1}};
    for (int i = 0; i < 3; ++i) {
        laserMarks[i] = addSprite(memberName("laserMarks", i + 1).c_str(), marks[i].image, Placement::Ratios,
                                  marks[i].x, marks[i].y);
        laserMarks[i]->setOpacity(0);
    }
    const Vec2 blobs[3] = {{386, 704}, {271, 517}, {475, 508}};
    for (int i = 0; i < 3; ++i) {
        gelBlobs[i] = addSprite(memberName("gelBlobs", i + 1).c_str(), "Use_Tube_Gel.png", Placement::Ratios,
                                blobs[i].x, blobs[i].y, 0);
    }
    pencilHand = addSprite("pencilHand", "Use_Pencil.png", Placement::Ratios, 372, 145, 0);
    laserHand = addSprite("laserHand", "Use_Laser_Tools.png", Placement::Ratios, 359, 3, 0);
    // The anchor moves the sprite's held point to 80 % of its height, so most of the laser hangs
    // below the finger while dragLaser sets its position.
    laserHand->setAnchorPoint({0.5f, 0.8f});
    eyeTarget = addSprite("eyeTarget", "Flash.png", Placement::Ratios, 381, 559, 0.7f);
    eyeTarget->setOpacity(0);
    // An unseen, small rectangle that stands for the working tip of the tool in hand. placeProbe
    // moves it on each drag and probeHits compares it with the targets.
    contactProbe = addSprite("contactProbe", "CloseNormal.png", Placement::Ratios, 284, 414, 0.2f, 1000);
    contactProbe->setOpacity(0);
    eyeToolApplied = addSprite("eyeToolApplied", "use_tools_eye.png", Placement::Ratios, at::kEyeToolApplied.x,
                               at::kEyeToolApplied.y, 0);
    gelTube = addSprite("gelTube", "Use_Tube.png", Placement::Ratios, kOffRight, 116);
    eyeFlash = addSprite("eyeFlash", "Flash.png", Placement::Ratios, 272, 607, 0);
    lampLight = addSprite("lampLight", "Light.png", Placement::Ratios, -40, 757, 0);
}

// Arrows are created hidden but already pulsing, so a pick-up needs only to switch their
// visibility. Mirroring is used for the arrows on the right side of the face.
Sprite* Surgery_View::addArrow(const char* name, float x, float y, bool mirrored, float rotation) {
    Sprite* arrow = addSprite(name, "Hint_arrow.png", Placement::Ratios, x, y);
    arrow->setVisible(false);
    arrow->setFlippedX(mirrored);
    arrow->setRotation(rotation);
    arrow->runAction(arrowPulse(SCALE_RATIO_X, SCALE_RATIO_Y));
    return arrow;
}

void Surgery_View::addHintArrows() {
    struct Row {
        float x, y;
        bool mirrored;
    };
    // The same five places serve the dirt spots and the injection zones.
    const Row spots[5] = {{299, 705, false}, {480, 537, true}, {288, 555, false}, {490, 412, true}, {268, 423, false}};
    for (int i = 0; i < 5; ++i) {
        pluckerArrows[i] =
            addArrow(memberName("pluckerArrows", i + 1).c_str(), spots[i].x, spots[i].y, spots[i].mirrored);
    }
    // Four rows equal the dirt arrows; the head arrow differs, standing at 383, 693 instead of
    // 299, 705. Row i must belong to injectionTargets[i], because dragSyringe retires both by the
    // same index.
    const Row zones[5] = {{383, 693, false}, {480, 537, true}, {288, 555, false}, {490, 412, true}, {268, 423, false}};
    for (int i = 0; i < 5; ++i) {
        syringeArrows[i] =
            addArrow(memberName("syringeArrows", i + 1).c_str(), zones[i].x, zones[i].y, zones[i].mirrored);
    }
    eyeLineArrows[0] = addArrow("eyeLineArrows.1", 225, 563, false);
    eyeLineArrows[1] = addArrow("eyeLineArrows.2", 515, 551, true);
    eyeToolArrow = addArrow("eyeToolArrow", 362, 607, false, 50);
    // Head, left face, right face for the pencil, the laser and the gel.
    const Row face[3] = {{354, 701, false}, {242, 517, false}, {466, 519, true}};
    // Pencil, laser and gel each get their own three arrows at the same places, because an arrow
    // is retired for good once its area is reached and the next tool needs fresh ones.
    const std::pair<Sprite**, const char*> groups[3] = {
        {faceLineArrows, "faceLineArrows"}, {laserArrows, "laserArrows"}, {gelArrows, "gelArrows"}};
    for (const auto& [group, name] : groups) {
        for (int i = 0; i < 3; ++i)
            group[i] = addArrow(memberName(name, i + 1).c_str(), face[i].x, face[i].y, face[i].mirrored);
    }
}

// ---- [activation] ------------------------------------------------------------------

void Surgery_View::onEnter() {
    SceneLayer::onEnter();
    // The sound may have been switched in the close-up above this stage.
    settings.soundButton->setImage(soundImage());
    // Reads the flag on each entry, including the direct call at the end of init. The same flag
    // later tells onTouchBegan that a pick-up of the pencil belongs to its second pass.
    if (_Cloth_Done) returnFromCloseUp();
}

// Finishes the eye-tool step. dragEyeTool left the tool at 10000, 10000, so it is first set back
// on the tray at full size and then slides out together with the tray. The under-eye wrinkles and
// both eye lines leave the face, and tray_back_Action3 brings the pencil back for its second pass.
void Surgery_View::returnFromCloseUp() {
    eyeFlash->setScale(0);
    retire(eyeToolApplied);
    retire(eyeTarget);
    showFull(eyeTool);
    eyeTool->setPosition(toScreen(386, 128));
    retire(leftUnderEyeWrinkles);
    retire(rightUnderEyeWrinkles);
    retire(pencilLines[0]);
    retire(pencilLines[1]);
    eyeTool->stopAllActions();
    trayExit(&Surgery_View::tray_back_Action3);
    eyeTool->runAction(act::backOut(act::moveTo(1.0f, toScreen(kOffLeft, 152))));
}

// ---- [touch] -------------------------------------------------------------------------

bool Surgery_View::onTouchBegan(const Touch& touch) {
    const Vec2 p = touch.location;
    // The visibility test is needed beside the box test: a hidden button still occupies its
    // rectangle at 371, 113, which lies over the tray area where tools are picked up.
    if (nextButton->boundingBox().containsPoint(p) && nextButton->isVisible()) {
        nextButton->stopAllActions();
        bridge().showFullScreenAd();
        director().replaceScene(Spa_View::createScene(), 0.5f);
    }
    settings.touchBegan(p);
    firstPickUpChain(p);
    secondPickUpChain(p);
    return true;
}

// A tool that is still sliding has a running action and is refused, so it cannot be grabbed
// halfway in or while it leaves after its step is complete.
bool Surgery_View::restsUnder(const Node* tool, Vec2 p) {
    return tool->numberOfRunningActions() == 0 && tool->boundingBox().containsPoint(p);
}

// The else-if order lets one touch start at most one of these four actions. The syringe handle is
// tested by its box alone; pressSyringe itself returns when no zone is armed or a press is already
// running.
void Surgery_View::firstPickUpChain(Vec2 p) {
    if (restsUnder(pluckerTool, p)) {
        pickUpPlucker();
    } else if (restsUnder(syringeTool, p)) {
        pickUpSyringe();
    } else if (syringeHandle->boundingBox().containsPoint(p)) {
        pressSyringe();
    } else if (restsUnder(eyeTool, p)) {
        pickUpEyeTool();
    }
}

// Called after the first chain whatever that chain found. The pencil serves two steps, so the flag
// passed here selects which lines, arrows and held flag the pick-up uses.
void Surgery_View::secondPickUpChain(Vec2 p) {
    if (restsUnder(pencilTool, p)) {
        pickUpPencil(_Cloth_Done);
    } else if (restsUnder(laserTool, p)) {
        pickUpLaser();
    } else if (restsUnder(gelTube, p)) {
        pickUpGel();
    }
}

// The held flags decide which tool receives the move. dragSyringe and dragEyeTool clear their own
// flag on contact, so later moves of the same touch no longer reach them.
void Surgery_View::onTouchMoved(const Touch& touch) {
    const Vec2 p = touch.location;
    if (pluckerHeld) {
        dragPlucker(p);
    } else if (syringeHeld) {
        dragSyringe(p);
    } else if (eyeToolHeld) {
        dragEyeTool(p);
    } else if (pencilEyesHeld) {
        dragPencil(p, false);
    } else if (pencilFaceHeld) {
        dragPencil(p, true);
    } else if (laserHeld) {
        dragLaser(p);
    } else if (gelHeld) {
        dragGel(p);
    }
    logTouchLocation(touch);
}

// A tool is released only while its flag is still set. After the syringe is set down or the eye
// tool is applied the flag is already false, so lifting the finger leaves the pieces in place
// instead of returning the tool to the tray.
void Surgery_View::onTouchEnded(const Touch&) {
    if (pluckerHeld) {
        releasePlucker();
    } else if (syringeHeld) {
        releaseSyringe();
    } else if (pencilEyesHeld) {
        releasePencil(false);
    } else if (eyeToolHeld) {
        releaseEyeTool();
    } else if (pencilFaceHeld) {
        releasePencil(true);
    } else if (laserHeld) {
        releaseLaser();
    } else if (gelHeld) {
        releaseGel();
    }
}

// ---- [helpers] -----------------------------------------------------------------------

void Surgery_View::hideAt(Node* node, float x, float y) {
    // Scale 0 hides the hand while it waits at its design point; the next pick-up restores the
    // scale and shows it there until the first move brings it to the finger.
    node->setScale(0);
    node->setPosition(toScreen(x, y));
}

// The touch is already in screen units, while the offset is in design units and is scaled here.
// With both ratios at 0.5, the laser's offset of -100, 170 puts the probe 50 left of and 85 above
// the finger.
void Surgery_View::placeProbe(Vec2 touch, float dx, float dy) {
    contactProbe->setPosition(touch.x + dx * SCALE_RATIO_X, touch.y + dy * SCALE_RATIO_Y);
}

// Compares bounding rectangles, not pixels, so a transparent target counts as hit. Targets that
// are finished have to be retired or skipped by their done flag to stop matching.
bool Surgery_View::probeHits(const Node* target) const {
    return contactProbe->boundingBox().intersectsRect(target->boundingBox());
}

// Moves the node out of reach instead of removing it, so the member pointers stay valid and loops
// over the arrays need no null checks.
void Surgery_View::retire(Node* node) { node->setPosition(kFarOff); }

// A retired arrow may still be switched visible by showArrows, but it stays far off. That is why
// each pick-up can show the whole group and only unfinished places appear marked. Calling this
// again on the same arrow changes nothing.
void Surgery_View::retireArrow(Node* arrow) {
    arrow->stopAllActions();
    retire(arrow);
}

void Surgery_View::showArrows(Sprite* const* arrows, int count, bool visible) {
    for (int i = 0; i < count; ++i) arrows[i]->setVisible(visible);
}

// Silences whatever effect is playing, so callers run it before they start a completion sound; the
// other way round the sound would be cut at once.
void Surgery_View::stopEffects() { audio().stopAllEffects(); }

// The tray slides out left, hides, and crosses unseen to x 1200, so that trayReturn can bring it
// in from the right like a new tray. With a null callback it stays there, hidden.
void Surgery_View::trayExit(void (Surgery_View::*next)(Node*)) {
    // The last exit leaves nothing running on the tray to stop.
    if (next) tray->stopAllActions();
    std::vector<ActionPtr> steps;
    steps.push_back(act::moveTo(1.0f, toScreen(kOffLeft, kTrayRest.y)));
    steps.push_back(act::hide());
    steps.push_back(act::moveTo(0.1f, toScreen(kOffRight, kTrayRest.y)));
    // Keep the callback as the last step: it runs trayReturn, which stops the tray's running
    // actions, including this sequence, so a step added behind it would be lost.
    if (next) steps.push_back(act::call([this, next](Node* node) { (this->*next)(node); }));
    tray->runAction(act::backOut(act::sequence(std::move(steps))));
}

// Uses the same easing, left end and 1 s duration as the tray's first leg, so item and tray leave
// together. The height is given by the caller; with 152 an item resting at 125 drifts up a little
// on its way.
void Surgery_View::slideOut(Node* item, float y) {
    item->runAction(act::backOut(act::moveTo(1.0f, toScreen(kOffLeft, y))));
}

// Shows the tray that trayExit hid and moves it to its rest point while the next tool slides in
// from wherever it stands. The tool takes 1.1 s against the tray's 1 s, and restsUnder refuses
// touches on it until that move has ended.
void Surgery_View::trayReturn(Node* incoming, float x, float y) {
    playSound("dish.mp3");
    tray->stopAllActions();
    incoming->stopAllActions();
    tray->runAction(act::backIn(act::sequence(act::show(), act::moveTo(1.0f, toScreen(kTrayRest.x, kTrayRest.y)))));
    incoming->runAction(act::backIn(act::moveTo(1.1f, toScreen(x, y))));
}

// ---- [callbacks] -------------------------------------------------------------------------

void Surgery_View::tray_back_Action(Node*) { trayReturn(syringeTool, 384, 125); }

// First pencil pass, after the fifth injection.
void Surgery_View::tray_back_Action1(Node*) { trayReturn(pencilTool, 382, 121); }

void Surgery_View::tray_back_Action2(Node*) {
    // The tray's eased exit calls back before the pencil's own slide-out has ended; a
    // move still running would carry the parked pencil back to the left edge.
    pencilTool->stopAllActions();
    // Parking it on the right matters for the second pass: tray_back_Action3 only starts a slide
    // from the current position, and from x -300 the pencil would come in from the wrong side.
    pencilTool->setPosition(toScreen(kOffRight, 121));
    trayReturn(eyeTool, 386, 128);
}

// The same slide as tray_back_Action1; what differs is the state of _Cloth_Done when the pencil is
// next picked up.
void Surgery_View::tray_back_Action3(Node*) { trayReturn(pencilTool, 382, 121); }

void Surgery_View::tray_back_Action4(Node*) { trayReturn(laserTool, 380, 125); }

void Surgery_View::tray_back_Action5(Node*) { trayReturn(gelTube, 437, 116); }

void Surgery_View::Setting_Show() { settings.show(); }

void Surgery_View::Setting_Hide() { settings.hide(); }

void Surgery_View::Setting_OutOF_Screen() { settings.outOfScreen(); }

void Surgery_View::Setting_Touch_Enable(float) { settings.touchEnable(); }

void Surgery_View::Setting_Flag_Enable(float) { settings.flagEnable(); }

// ==== [tools] =================================================================
// What each of the seven steps does at pick-up, drag and release:
//   [plucker]  step 1, dirt spots
//   [syringe]  step 2, injection zones, the press and Injection_Action
//   [eye tool] step 4 and cloth_tool_action
//   [pencil]   steps 3 and 5, the two marking passes
//   [laser]    step 6
//   [gel]      step 7 and the final completion

namespace {

// Where the syringe pieces stand when set down at a zone, and the handle's press.
struct InjectionZone {
    // Design points, converted with toScreen at use. The press moves the handle in two legs
    // towards the front piece: in the last zone from 436, 310 through 400, 340 to 369, 360, next
    // to the front at 361, 363.
    Vec2 liquid, handle, front, pressFirst, pressSecond;
    const char* setDownLine;  // null: the zone writes no debug line
};

// Row order must match injectionTargets, because dragSyringe picks the row with the index of the
// target it hit and pressSyringe with the index of the armed flag.
const InjectionZone kZones[5] = {
    {{448, 647}, {521, 592}, {446, 641}, {500, 600}, {475, 625}, nullptr},
    {{506, 502}, {578, 446}, {507, 495}, {540, 470}, {515, 490}, "++++++2222222222++++"},
    {{380, 502}, {456, 446}, {379, 499}, {420, 470}, {395, 490}, "++++++333333333333333++++"},
    {{531, 366}, {604, 311}, {530, 361}, {580, 325}, {537, 350}, "++++++4444444444444++++"},
    {{362, 368}, {436, 310}, {361, 363}, {400, 340}, {369, 360}, "++++++5555555555++++"},
};

// Returns true for a count of 0; the callers pass the full number of places their step has.
bool allSet(const bool* flags, int count) {
    for (int i = 0; i < count; ++i) {
        if (!flags[i]) return false;
    }
    return true;
}

}  // namespace

// ---- [plucker] --------------------------------------------------------------------------

void Surgery_View::pickUpPlucker() {
    // The tray sprite shrinks to nothing and the hand sprite takes its place at 435, 142 until the
    // first move. The five arrows can be shown together, since those of touched spots are already
    // far off.
    showArrows(pluckerArrows, 5, true);
    pluckerHeld = true;
    pluckerTool->setScale(0);
    showFull(pluckerHand);
}

// Each move feeds the first unfinished spot under the probe, which sits 70 above the finger. A
// spot gains 5 per move: from 0 it reaches 255 on the 51st move, and the 52nd starts the fade-out
// and marks it done.
void Surgery_View::dragPlucker(Vec2 p) {
    pluckerHand->setPosition(p);
    placeProbe(p, 0, 70);
    for (int i = 0; i < 5; ++i) {
        // Without the done test a spot that is fading out would drop to 250 or less, and the next
        // move would start raising it again.
        if (dirtDone[i] || !probeHits(dirtSpots[i])) continue;
        retireArrow(pluckerArrows[i]);
        if (dirtSpots[i]->opacity() <= 250) {
            dirtSpots[i]->setOpacity(dirtSpots[i]->opacity() + 5);
        } else {
            dirtSpots[i]->setOpacity(255);
            dirtSpots[i]->runAction(act::fadeOut(1.0f));
            dirtDone[i] = true;
        }
        return;
    }
}

// Completion is checked when the finger lifts, not during the drag. If the five spots are done,
// bottle and plucker leave with the tray and the syringe comes next; otherwise the plucker simply
// reappears on the tray.
void Surgery_View::releasePlucker() {
    stopEffects();
    if (allSet(dirtDone, 5)) {
        playSound("item_complete.mp3");
        trayExit(&Surgery_View::tray_back_Action);
        slideOut(cottonBottle, 152);
        slideOut(pluckerTool, 127);
    }
    showArrows(pluckerArrows, 5, false);
    pluckerHeld = false;
    // Needed in both cases: pick-up scaled the tool to 0, and it has to be visible again whether
    // it stays on the tray or is sliding out with it.
    showFull(pluckerTool);
    hideAt(pluckerHand, 435, 142);
}

// ---- [syringe] --------------------------------------------------------------------------

void Surgery_View::pickUpSyringe() {
    showArrows(syringeArrows, 5, true);
    syringeHeld = true;
    syringeTool->setScale(0);
    // Taken again just after an injection, the hand may still be on its way back to
    // the tray; in hand it follows the finger alone.
    syringeHand->stopAllActions();
    showFull(syringeHand);
}

// On reaching a zone the hand is replaced by three separate pieces, so that the handle can be
// pressed on its own. Zones already injected were retired and no longer match. The tray tool stays
// at scale 0 until Injection_Action restores it.
void Surgery_View::dragSyringe(Vec2 p) {
    syringeHand->setPosition(p);
    placeProbe(p, 0, 100);
    for (int i = 0; i < 5; ++i) {
        if (!probeHits(injectionTargets[i])) continue;
        const InjectionZone& zone = kZones[i];
        retireArrow(syringeArrows[i]);
        syringeHand->setScale(0);
        // The last injection's pieces may still be flying off; their moves would carry
        // them away from the zone.
        for (Sprite* piece : {syringeLiquid, syringeHandle, syringeFront}) piece->stopAllActions();
        showFull(syringeLiquid);
        syringeLiquid->setPosition(toScreen(zone.liquid));
        showFull(syringeHandle);
        syringeHandle->setPosition(toScreen(zone.handle));
        showFull(syringeFront);
        syringeFront->setPosition(toScreen(zone.front));
        if (zone.setDownLine) logDebug("%s", zone.setDownLine);
        // Arming records which zone the next press belongs to. Clearing the held flag ends the
        // drag, so onTouchEnded does not run releaseSyringe, which would shrink the pieces just
        // set down.
        zoneArmed[i] = true;
        syringeHeld = false;
        return;
    }
}

// Reached when the finger lifts before the syringe met a zone: the tool returns to the tray and no
// zone is armed.
void Surgery_View::releaseSyringe() {
    showArrows(syringeArrows, 5, false);
    stopEffects();
    syringeHeld = false;
    showFull(syringeTool);
    hideAt(syringeHand, 399, 134);
    for (Sprite* piece : {syringeLiquid, syringeHandle, syringeFront}) piece->setScale(0);
}

void Surgery_View::pressSyringe() {
    int zone = 0;
    while (zone < 5 && !zoneArmed[zone]) ++zone;
    // One press per set-down: a second tap while the handle moves would run
    // Injection_Action twice and could complete the step twice.
    if (zone == 5 || pressUnderWay) return;
    pressUnderWay = true;
    playSound("injection.mp3");
    syringeHandle->runAction(act::sequence(act::moveTo(0.5f, toScreen(kZones[zone].pressFirst)),
                                           act::moveTo(0.5f, toScreen(kZones[zone].pressSecond)),
                                           act::call([this](Node* handle) { Injection_Action(handle); })));
    // Two halves of 0.5 s keep pace with the handle's two legs: the liquid is at half size when
    // the handle reaches its first point and gone at the second, just as Injection_Action is
    // called.
    syringeLiquid->runAction(
        act::sequence(act::scaleTo(0.5f, 0.5f * SCALE_RATIO_X, 0.5f * SCALE_RATIO_Y), act::scaleTo(0.5f, 0)));
}

// Ends a press: the tray tool comes back, the pieces go out of view and the armed zone is
// completed. When the fifth zone is done it also ends the step and calls for the pencil.
void Surgery_View::Injection_Action(Node*) {
    pressUnderWay = false;
    showFull(syringeTool);
    syringeHand->setScale(0);
    syringeHand->runAction(act::moveTo(0.3f, toScreen(403, 145)));
    // Besides shrinking, the pieces move far below the screen, so the handle's box is no longer on
    // the face. dragSyringe stops these moves if the next zone is reached before they end.
    for (Sprite* piece : {syringeHandle, syringeLiquid, syringeFront}) {
        piece->setScale(0);
        piece->runAction(act::moveTo(0.1f, toScreen(702, -1000)));
    }
    // Follows the zone order, not left before right: zone 1 at 442, 547 removes the right cheek
    // wrinkle at 447, 537, and zone 2 at 315, 550 the left one at 309, 541.
    Sprite* const wrinkles[5] = {headWrinkles, rightCheekWrinkle, leftCheekWrinkle, rightWrinkle, leftWrinkle};
    for (int i = 0; i < 5; ++i) {
        if (!zoneArmed[i]) continue;
        zoneArmed[i] = false;
        retire(wrinkles[i]);
        retire(injectionTargets[i]);
        zoneDone[i] = true;
    }
    if (!allSet(zoneDone, 5)) return;
    stopEffects();
    playSound("item_complete.mp3");
    syringeTool->stopAllActions();
    trayExit(&Surgery_View::tray_back_Action1);
    slideOut(syringeTool, 152);
}

// ---- [eye tool] -------------------------------------------------------------------------

void Surgery_View::pickUpEyeTool() {
    // This tool has no separate hand sprite; the tray sprite itself follows the finger. The flash
    // shown here stays until the return from the close-up or the gel pick-up scales it to 0.
    eyeToolArrow->setVisible(true);
    showFull(eyeFlash);
    eyeToolHeld = true;
}

// Tests the tool's own box rather than the probe. On contact the applied sprite takes over and the
// tool is moved far away, staying there until returnFromCloseUp sets it back on the tray.
void Surgery_View::dragEyeTool(Vec2 p) {
    eyeTool->setPosition(p);
    if (!eyeTool->boundingBox().intersectsRect(eyeTarget->boundingBox())) return;
    retireArrow(eyeToolArrow);
    eyeToolHeld = false;
    showFull(eyeToolApplied);
    eyeToolApplied->setPosition(toScreen(at::kEyeToolApplied.x, at::kEyeToolApplied.y));
    eyeTool->setPosition(toScreen(10000, 10000));
    // Leaves the applied tool in view for 1 s before the close-up opens. The held flag is already
    // cleared, so further moves of this touch cannot schedule it again.
    scheduleOnce([this](float dt) { cloth_tool_action(dt); }, 1.0f, "cloth_tool_action");
}

void Surgery_View::releaseEyeTool() {
    eyeToolArrow->setVisible(false);
    stopEffects();
    eyeToolHeld = false;
    showFull(eyeTool);
    eyeTool->setPosition(toScreen(386, 128));
}

// Pushes rather than replaces, so this stage and its progress stay alive underneath and onEnter
// can continue the treatment afterwards.
void Surgery_View::cloth_tool_action(float) { director().pushScene(Zoom_View::createScene()); }

// ---- [pencil] ---------------------------------------------------------------------------

void Surgery_View::pickUpPencil(bool secondPass) {
    // The pass decides the arrows and the held flag, and the flag then carries the pass on to
    // dragging and releasing. The lamp light is switched on in the first pass and stays until
    // pickUpGel.
    if (secondPass) {
        showArrows(faceLineArrows, 3, true);
    } else {
        showArrows(eyeLineArrows, 2, true);
        showFull(lampLight);
    }
    pencilTool->setScale(0);
    showFull(pencilHand);
    (secondPass ? pencilFaceHeld : pencilEyesHeld) = true;
}

// Works on the first line the probe touches, 30 left of and 80 above the finger. A line gains 5
// per move until it stands at 50 after ten moves; the eleventh sets it to 255 and marks it done,
// so a short stroke is enough.
void Surgery_View::dragPencil(Vec2 p, bool secondPass) {
    pencilHand->setPosition(p);
    placeProbe(p, -30, 80);
    // First pass: the two eye lines; second pass: head, left face, right face.
    const int first = secondPass ? 2 : 0;
    const int count = secondPass ? 3 : 2;
    for (int k = 0; k < count; ++k) {
        Sprite* line = pencilLines[first + k];
        if (!probeHits(line)) continue;
        retireArrow(secondPass ? faceLineArrows[k] : eyeLineArrows[k]);
        if (line->opacity() > 49) {
            line->setOpacity(255);
            (secondPass ? faceLinesDone[k] : eyeLinesDone[k]) = true;
        } else {
            line->setOpacity(line->opacity() + 5);
        }
        return;
    }
}

// Both passes end alike but lead on differently: finished eye lines call for the eye tool,
// finished face lines for the laser. With lines missing, the pencil goes back to the tray and can
// be taken again.
void Surgery_View::releasePencil(bool secondPass) {
    stopEffects();
    if (secondPass) {
        pencilFaceHeld = false;
        if (allSet(faceLinesDone, 3)) {
            playSound("item_complete.mp3");
            trayExit(&Surgery_View::tray_back_Action4);
            slideOut(pencilTool, 152);
        }
        showArrows(faceLineArrows, 3, false);
    } else {
        if (allSet(eyeLinesDone, 2)) {
            playSound("item_complete.mp3");
            trayExit(&Surgery_View::tray_back_Action2);
            slideOut(pencilTool, 152);
        }
        showArrows(eyeLineArrows, 2, false);
        pencilEyesHeld = false;
    }
    // The scale must be restored even when the pencil is leaving, because the same sprite comes
    // back for the second pass and trayReturn does not change its scale.
    showFull(pencilTool);
    hideAt(pencilHand, 372, 145);
}

// ---- [laser] ----------------------------------------------------------------------------

void Surgery_View::pickUpLaser() {
    showArrows(laserArrows, 3, true);
    laserTool->setScale(0);
    showFull(laserHand);
    laserHeld = true;
}

// One contact finishes an area: its pencil line disappears, the mark appears and the spots leave
// the face. For the head, mark 2 and part 0 select laserArrows[0], pencilLines[2] and headSpots.
// The marks stay in place because they are the gel's targets.
void Surgery_View::dragLaser(Vec2 p) {
    playSound("laser.mp3");
    laserHand->setPosition(p);
    placeProbe(p, -100, 170);
    for (const FaceArea& area : kFaceAreas) {
        if (!probeHits(laserMarks[area.mark])) continue;
        retireArrow(laserArrows[area.part]);
        pencilLines[2 + area.part]->setOpacity(0);
        laserMarks[area.mark]->setOpacity(255);
        retire(this->*area.spots);
        laserDone[area.mark] = true;
        return;
    }
}

// Stops the laser sound started by the moves, then checks the three areas. When they are done the
// tray leaves with the laser and returns with the gel tube.
void Surgery_View::releaseLaser() {
    stopEffects();
    if (allSet(laserDone, 3)) {
        playSound("item_complete.mp3");
        trayExit(&Surgery_View::tray_back_Action5);
        slideOut(laserTool, 152);
    }
    showArrows(laserArrows, 3, false);
    laserHeld = false;
    showFull(laserTool);
    hideAt(laserHand, 359, 3);
}

// ---- [gel] ------------------------------------------------------------------------------

void Surgery_View::pickUpGel() {
    // The last step needs neither the lamp light nor the flash, so both are scaled away. As with
    // the eye tool, the tube sprite itself is dragged.
    showArrows(gelArrows, 3, true);
    lampLight->setScale(0);
    eyeFlash->setScale(0);
    gelHeld = true;
}

// Finds areas by their laser marks. The mark is retired on contact, so an area is treated once and
// its blob plays a single 2 s run: 0.5 s growing, 1 s resting, 0.5 s shrinking.
void Surgery_View::dragGel(Vec2 p) {
    gelTube->setPosition(p);
    placeProbe(p, 0, 80);
    for (const FaceArea& area : kFaceAreas) {
        if (!probeHits(laserMarks[area.mark])) continue;
        retireArrow(gelArrows[area.part]);
        gelDone[area.mark] = true;
        gelBlobs[area.part]->runAction(
            act::sequence(act::scaleTo(0.5f, SCALE_RATIO_X, SCALE_RATIO_Y), act::delay(1.0f), act::scaleTo(0.5f, 0)));
        retire(laserMarks[area.mark]);
        return;
    }
}

// The effects are stopped before finalCompletion, which starts its own sound. The arrows are
// hidden and the drag ended whether or not the three areas are done.
void Surgery_View::releaseGel() {
    stopEffects();
    if (allSet(gelDone, 3)) finalCompletion();
    showArrows(gelArrows, 3, false);
    gelHeld = false;
    gelTube->setPosition(toScreen(437, 116));
}

// Making the next button visible is what opens the way to the spa stage, as onTouchBegan tests for
// it. No callback is passed to trayExit because no further tool follows.
void Surgery_View::finalCompletion() {
    completionPopup->setOpacity(255);
    nextButton->setVisible(true);
    playSound("menu_complete.mp3");
    trayExit(nullptr);
    slideOut(gelTube, 116);
}
