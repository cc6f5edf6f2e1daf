// Surgery stage tools: what each of the seven steps does at pick-up, drag and release.
//
// Sections:
//   [plucker]  step 1, dirt spots
//   [syringe]  step 2, injection zones, the press and Injection_Action
//   [eye tool] step 4 and cloth_tool_action
//   [pencil]   steps 3 and 5, the two marking passes
//   [laser]    step 6
//   [gel]      step 7 and the final completion
#include "app/Globals.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "scenes/Surgery_View.h"
#include "scenes/Zoom_View.h"

using namespace engine;

namespace {

// Where the syringe pieces stand when set down at a zone, and the handle's press.
struct InjectionZone {
    // Points are design coordinates and go through toScreen at use. pressFirst and pressSecond are
    // the handle's two stops during a press; in the first zone it goes from (521, 592) by (500,
    // 600) to (475, 625), closing in on the liquid at (448, 647).
    Vec2 liquid, handle, front, pressFirst, pressSecond;
    const char* setDownLine;  // null: the zone writes no debug line
};

// The index is shared with injectionTargets, syringeArrows, zoneArmed, zoneDone and the wrinkles
// array in Injection_Action, so a reordered row must be reordered in all of them. By that array
// the rows are head, right cheek, left cheek, right wrinkle, left wrinkle.
const InjectionZone kZones[5] = {
    {{448, 647}, {521, 592}, {446, 641}, {500, 600}, {475, 625}, nullptr},
    {{506, 502}, {578, 446}, {507, 495}, {540, 470}, {515, 490}, "++++++2222222222++++"},
    {{380, 502}, {456, 446}, {379, 499}, {420, 470}, {395, 490}, "++++++333333333333333++++"},
    {{531, 366}, {604, 311}, {530, 361}, {580, 325}, {537, 350}, "++++++4444444444444++++"},
    {{362, 368}, {436, 310}, {361, 363}, {400, 340}, {369, 360}, "++++++5555555555++++"},
};

bool allSet(const bool* flags, int count) {
    for (int i = 0; i < count; ++i) {
        if (!flags[i]) return false;
    }
    return true;
}

}  // namespace

// ---- [plucker] --------------------------------------------------------------------------

void Surgery_View::pickUpPlucker() {
    showArrows(pluckerArrows, 5, true);
    pluckerHeld = true;
    pluckerTool->setScale(0);
    showFull(pluckerHand);
}

void Surgery_View::dragPlucker(Vec2 p) {
    pluckerHand->setPosition(p);
    // Contact is tested with the probe, set at an offset from the finger, and not with the hand
    // sprite itself.
    placeProbe(p, 0, 70);
    for (int i = 0; i < 5; ++i) {
        // Finished spots are passed over, so a neighbour that also touches the probe can still be
        // worked on. The return below limits each move event to one spot.
        if (dirtDone[i] || !probeHits(dirtSpots[i])) continue;
        retireArrow(pluckerArrows[i]);
        // Progress is kept in the sprite's opacity, 5 per move event. The bound keeps the sum
        // within 255: a spot at 250 goes to 255, and the next hit takes the other branch and
        // finishes it.
        if (dirtSpots[i]->opacity() <= 250) {
            dirtSpots[i]->setOpacity(dirtSpots[i]->opacity() + 5);
        } else {
            dirtSpots[i]->setOpacity(255);
            dirtSpots[i]->runAction(act::fadeOut(1.0f));
            // Set at once, not when the fade ends, so further moves during that second do not
            // restart the fade.
            dirtDone[i] = true;
        }
        return;
    }
}

void Surgery_View::releasePlucker() {
    stopEffects();
    // Completion is judged only when the finger lifts; finishing the fifth spot in mid-drag does
    // not yet send the tray away.
    if (allSet(dirtDone, 5)) {
        playSound("item_complete.mp3");
        trayExit(&Surgery_View::tray_back_Action);
        slideOut(cottonBottle, 152);
        slideOut(pluckerTool, 127);
    }
    showArrows(pluckerArrows, 5, false);
    pluckerHeld = false;
    // Needed on the finishing release as well: the tool was scaled to 0 at pick-up and would
    // otherwise slide out with the tray unseen.
    showFull(pluckerTool);
    hideAt(pluckerHand, 435, 142);
}

// ---- [syringe] --------------------------------------------------------------------------

void Surgery_View::pickUpSyringe() {
    showArrows(syringeArrows, 5, true);
    syringeHeld = true;
    syringeTool->setScale(0);
    showFull(syringeHand);
}

void Surgery_View::dragSyringe(Vec2 p) {
    syringeHand->setPosition(p);
    placeProbe(p, 0, 100);
    for (int i = 0; i < 5; ++i) {
        // There is no zoneDone test here; the loop relies on Injection_Action having retired the
        // target of a treated zone.
        if (!probeHits(injectionTargets[i])) continue;
        const InjectionZone& zone = kZones[i];
        retireArrow(syringeArrows[i]);
        // The single hand sprite is swapped for three separate pieces, because the press moves the
        // handle and shrinks the liquid independently while the front stays still.
        syringeHand->setScale(0);
        showFull(syringeLiquid);
        syringeLiquid->setPosition(toScreen(zone.liquid));
        showFull(syringeHandle);
        syringeHandle->setPosition(toScreen(zone.handle));
        showFull(syringeFront);
        syringeFront->setPosition(toScreen(zone.front));
        if (zone.setDownLine) logDebug("%s", zone.setDownLine);
        // This flag is the link to the next two stages: pressSyringe looks it up to choose the
        // handle's path, and Injection_Action uses it to choose what to treat.
        zoneArmed[i] = true;
        // The hold ends on contact, even with the finger still down, so the pieces stay at the
        // zone and wait for a press.
        syringeHeld = false;
        return;
    }
}

void Surgery_View::releaseSyringe() {
    showArrows(syringeArrows, 5, false);
    stopEffects();
    syringeHeld = false;
    showFull(syringeTool);
    hideAt(syringeHand, 399, 134);
    for (Sprite* piece : {syringeLiquid, syringeHandle, syringeFront}) piece->setScale(0);
}

void Surgery_View::pressSyringe() {
    // Finds the first armed zone; the index stops at 5 when the syringe has not been set down
    // anywhere, and the press is then ignored.
    int zone = 0;
    while (zone < 5 && !zoneArmed[zone]) ++zone;
    // One press per set-down: a second tap while the handle moves would run
    // Injection_Action twice and could complete the step twice.
    if (zone == 5 || pressUnderWay) return;
    pressUnderWay = true;
    playSound("injection.mp3");
    // The two moves take 0.5 s each, and the liquid below shrinks in two steps of the same length,
    // so it is gone after 1.0 s, just as the handle arrives and Injection_Action runs. Change both
    // durations together.
    syringeHandle->runAction(act::sequence(act::moveTo(0.5f, toScreen(kZones[zone].pressFirst)),
                                           act::moveTo(0.5f, toScreen(kZones[zone].pressSecond)),
                                           act::call([this](Node* handle) { Injection_Action(handle); })));
    syringeLiquid->runAction(
        act::sequence(act::scaleTo(0.5f, 0.5f * SCALE_RATIO_X, 0.5f * SCALE_RATIO_Y), act::scaleTo(0.5f, 0)));
}

void Surgery_View::Injection_Action(Node*) {
    pressUnderWay = false;
    showFull(syringeTool);
    syringeHand->setScale(0);
    // The hand is already invisible; the move only puts it back near the tray for the next
    // pick-up.
    syringeHand->runAction(act::moveTo(0.3f, toScreen(403, 145)));
    for (Sprite* piece : {syringeHandle, syringeLiquid, syringeFront}) {
        piece->setScale(0);
        piece->runAction(act::moveTo(0.1f, toScreen(702, -1000)));
    }
    // Listed in zone order, so that one index names the zone, its target and the wrinkle it
    // removes.
    Sprite* const wrinkles[5] = {headWrinkles, rightCheekWrinkle, leftCheekWrinkle, rightWrinkle, leftWrinkle};
    for (int i = 0; i < 5; ++i) {
        if (!zoneArmed[i]) continue;
        // Must be cleared, or the search in pressSyringe would stop at this zone again after the
        // next set-down.
        zoneArmed[i] = false;
        retire(wrinkles[i]);
        retire(injectionTargets[i]);
        zoneDone[i] = true;
    }
    // The step completes here and not in releaseSyringe, since a zone counts as treated only after
    // the press animation has ended.
    if (!allSet(zoneDone, 5)) return;
    stopEffects();
    playSound("item_complete.mp3");
    // Ends any movement still running on the tray and the tool, which would compete with the exit
    // moves started next.
    tray->stopAllActions();
    syringeTool->stopAllActions();
    trayExit(&Surgery_View::tray_back_Action1);
    slideOut(syringeTool, 152);
}

// ---- [eye tool] -------------------------------------------------------------------------

void Surgery_View::pickUpEyeTool() {
    eyeToolArrow->setVisible(true);
    // Stays on after the tool is released; pickUpGel scales it back to 0.
    showFull(eyeFlash);
    eyeToolHeld = true;
}

void Surgery_View::dragEyeTool(Vec2 p) {
    eyeTool->setPosition(p);
    // Unlike the other tools, this one tests its own bounding box against the target and does not
    // use the probe.
    if (!eyeTool->boundingBox().intersectsRect(eyeTarget->boundingBox())) return;
    retireArrow(eyeToolArrow);
    eyeToolHeld = false;
    showFull(eyeToolApplied);
    eyeToolApplied->setPosition(toScreen(374, 581));
    // The dragged sprite is put far off the screen and eyeToolApplied takes its place on the eyes
    // during the one-second wait.
    eyeTool->setPosition(toScreen(10000, 10000));
    scheduleOnce([this](float dt) { cloth_tool_action(dt); }, 1.0f, "cloth_tool_action");
}

void Surgery_View::releaseEyeTool() {
    eyeToolArrow->setVisible(false);
    stopEffects();
    eyeToolHeld = false;
    showFull(eyeTool);
    eyeTool->setPosition(toScreen(386, 128));
}

// Pushing keeps this stage on the scene stack; Zoom_View pops itself when both eyes are done,
// which leads back here.
void Surgery_View::cloth_tool_action(float) { director().pushScene(Zoom_View::createScene()); }

// ---- [pencil] ---------------------------------------------------------------------------

void Surgery_View::pickUpPencil(bool secondPass) {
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

// One routine serves both passes. pencilLines holds all five lines, while the arrows and done
// flags are counted per pass: in the second pass k = 1 is the left face, with pencilLines[3],
// faceLineArrows[1] and faceLinesDone[1].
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
        // The line is drawn faintly first and then snaps to full. Starting from 0, ten hits raise
        // it to 50, and the eleventh sets 255 and marks it done. Later hits only set the same
        // values again.
        if (line->opacity() > 49) {
            line->setOpacity(255);
            (secondPass ? faceLinesDone[k] : eyeLinesDone[k]) = true;
        } else {
            line->setOpacity(line->opacity() + 5);
        }
        return;
    }
}

void Surgery_View::releasePencil(bool secondPass) {
    stopEffects();
    if (secondPass) {
        pencilFaceHeld = false;
        if (allSet(faceLinesDone, 3)) {
            playSound("item_complete.mp3");
            // The same pencil sprite leaves after either pass, so the callback decides which tool
            // follows: tray_back_Action4 here, tray_back_Action2 after the eye lines.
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

void Surgery_View::dragLaser(Vec2 p) {
    playSound("laser.mp3");
    laserHand->setPosition(p);
    placeProbe(p, -100, 170);
    // The table translates between two orders. The left face has mark 0 but part 1, so it uses
    // laserMarks[0], laserArrows[1] and pencilLines[3].
    for (const FaceArea& area : kFaceAreas) {
        if (!probeHits(laserMarks[area.mark])) continue;
        retireArrow(laserArrows[area.part]);
        pencilLines[2 + area.part]->setOpacity(0);
        // One contact finishes an area. Its mark becomes fully opaque and stays in place, because
        // dragGel uses it as its target.
        laserMarks[area.mark]->setOpacity(255);
        // The table stores a pointer to a member, so it can be static and still reach this
        // instance's spots sprite.
        retire(this->*area.spots);
        laserDone[area.mark] = true;
        return;
    }
}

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
    showArrows(gelArrows, 3, true);
    lampLight->setScale(0);
    eyeFlash->setScale(0);
    gelHeld = true;
}

void Surgery_View::dragGel(Vec2 p) {
    // The tube itself is dragged, with no separate hand sprite, so releaseGel has to move it back
    // to the tray.
    gelTube->setPosition(p);
    placeProbe(p, 0, 80);
    for (const FaceArea& area : kFaceAreas) {
        if (!probeHits(laserMarks[area.mark])) continue;
        retireArrow(gelArrows[area.part]);
        // Counts as done before the blob has finished its 2.0 s of growing, resting and shrinking,
        // so a quick release can complete the stage while the blob still shows.
        gelDone[area.mark] = true;
        gelBlobs[area.part]->runAction(act::sequence(act::scaleTo(0.5f, SCALE_RATIO_X, SCALE_RATIO_Y),
                                                     act::delay(1.0f), act::scaleTo(0.5f, 0)));
        retire(laserMarks[area.mark]);
        return;
    }
}

void Surgery_View::releaseGel() {
    stopEffects();
    if (allSet(gelDone, 3)) finalCompletion();
    showArrows(gelArrows, 3, false);
    gelHeld = false;
    gelTube->setPosition(toScreen(437, 116));
}

void Surgery_View::finalCompletion() {
    completionPopup->setOpacity(255);
    nextButton->setVisible(true);
    playSound("menu_complete.mp3");
    trayExit(nullptr);
    slideOut(gelTube, 116);
}
