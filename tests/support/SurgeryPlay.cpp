// The surgery stage played step by step, with the touches of replays/surgery.txt.
#include "support/SurgeryPlay.h"

#include "scenes/Surgery_View.h"

namespace {
// Plays the surgery stage from fixed touch points in design units. A step presses where the tray
// holds its tool, moves over its targets and lets go, so the previous step must be over and the
// next tool in place. start comes first, then the steps in the order upTo lists them.
// waitAfterSteps_ decides whether waitForTray waits at the end of a step.
struct Point {
    float x, y;
};
// Where the finger goes for each target (the tools reach above and beside the finger).
const Point kDirtTouches[5] = {{385, 624}, {438, 475}, {320, 477}, {475, 347}, {284, 344}};
const Point kZoneTouches[5] = {{383, 596}, {442, 447}, {315, 450}, {464, 312}, {295, 317}};
const Point kHandles[5] = {{521, 592}, {578, 446}, {456, 446}, {604, 311}, {436, 310}};
const Point kEyeLineTouches[2] = {{312, 477}, {504, 476}};
const Point kFaceLineTouches[3] = {{419, 632}, {305, 426}, {508, 432}};
const Point kLaserTouches[3] = {{375, 336}, {580, 338}, {488, 546}};
const Point kGelTouches[3] = {{275, 426}, {480, 428}, {388, 636}};
}  // namespace

void SurgeryPlay::start() { game_.start(Surgery_View::createScene()); }

void SurgeryPlay::rub(float x, float y, int n) {
    for (int i = 0; i < n; ++i) game_.move(x, y);
}

void SurgeryPlay::waitForTray() {
    if (waitAfterSteps_) game_.wait(2.0);
}

// Only waitForTray obeys the flag; the waits inside syringe and eyeTool still run. The flag is set
// back afterwards, so later steps wait again.
void SurgeryPlay::withoutWaiting(void (SurgeryPlay::*step)()) {
    waitAfterSteps_ = false;
    (this->*step)();
    waitAfterSteps_ = true;
}

void SurgeryPlay::plucker() {
    game_.down(429, 127);
    for (const Point& p : kDirtTouches) rub(p.x, p.y, 52);
    // Lets go at the last of kDirtTouches; the two must change together.
    game_.up(284, 344);
    waitForTray();
}

void SurgeryPlay::setSyringeOn(int zone) {
    game_.down(384, 125);
    game_.move(kZoneTouches[zone].x, kZoneTouches[zone].y);
    game_.up(kZoneTouches[zone].x, kZoneTouches[zone].y);
    // The handle is tapped after the syringe is released on the zone, and both tables share the
    // zone's index.
    game_.tap(kHandles[zone].x, kHandles[zone].y);
}

void SurgeryPlay::syringe() {
    for (int i = 0; i < 5; ++i) {
        setSyringeOn(i);
        // Lets one injection pass before the syringe is taken again. It is not part of
        // waitForTray, so it holds under withoutWaiting too.
        game_.wait(1.1);
    }
    waitForTray();
}

void SurgeryPlay::pencilEyes() {
    game_.down(382, 121);
    for (const Point& p : kEyeLineTouches) rub(p.x, p.y, 11);
    game_.up(504, 476);
    waitForTray();
}

void SurgeryPlay::eyeTool() {
    game_.down(386, 128);
    game_.move(381, 559);
    game_.up(381, 559);
    game_.wait(1.0);
    // The close-up's tray and tool slide in.
    game_.wait(0.6);
}

void SurgeryPlay::smoothEyes() {
    // The tool is picked up afresh for each eye, with the same touches both times.
    for (int eye = 0; eye < 2; ++eye) {
        game_.down(371, 137);
        rub(426, 366, 51);
        game_.up(426, 366);
    }
}

void SurgeryPlay::closeUp() {
    smoothEyes();
    waitForTray();
}

void SurgeryPlay::pencilFace() {
    game_.down(382, 121);
    for (const Point& p : kFaceLineTouches) rub(p.x, p.y, 11);
    game_.up(508, 432);
    waitForTray();
}

void SurgeryPlay::laser() {
    game_.down(380, 125);
    for (const Point& p : kLaserTouches) game_.move(p.x, p.y);
    game_.up(488, 546);
    waitForTray();
}

void SurgeryPlay::gel() {
    game_.down(437, 116);
    for (const Point& p : kGelTouches) game_.move(p.x, p.y);
    // No waitForTray here, as no tool follows the gel.
    game_.up(388, 636);
}

void SurgeryPlay::upTo(void (SurgeryPlay::*step)()) {
    using Step = void (SurgeryPlay::*)();
    for (Step s : {&SurgeryPlay::plucker, &SurgeryPlay::syringe, &SurgeryPlay::pencilEyes, &SurgeryPlay::eyeTool,
                   &SurgeryPlay::closeUp, &SurgeryPlay::pencilFace, &SurgeryPlay::laser, &SurgeryPlay::gel}) {
        (this->*s)();
        // The test comes after the call, so the named step is played too. A member that is not in
        // the list, such as smoothEyes, matches nothing and all eight steps run.
        if (s == step) return;
    }
}
