// Plays the surgery stage's steps through the harness with the touches a player makes:
// each step picks its tool up from the tray, rubs on the targets and lets go.
#pragma once

#include "support/GameHarness.h"

class SurgeryPlay {
public:
    explicit SurgeryPlay(GameHarness& game) : game_(game) {}

    // Starts a new surgery stage as the running scene.
    void start();
    // n move events at one design point, one frame each.
    void rub(float x, float y, int n);
    // Waits for the tray to leave and come back with the next tool.
    void waitForTray();

    // Each plays one whole step and waits for the next tool.
    void plucker();
    // Takes the syringe from the tray to injection zone `zone` (0 to 4), lets go there and
    // presses its handle; does not wait for the injection.
    void setSyringeOn(int zone);
    void syringe();
    void pencilEyes();
    // Lays the eye tool on the eyes and waits for the close-up to be pushed.
    void eyeTool();
    // Smooths both eyes in the close-up; the last release pops it.
    void smoothEyes();
    // The same, then waits for the next tool.
    void closeUp();
    void pencilFace();
    void laser();
    // The gel; the last release is the final completion.
    void gel();
    // Every step up to and including the one named by the member.
    void upTo(void (SurgeryPlay::*step)());
    // Plays one step's touches up to its last release, without waiting for the tray.
    void withoutWaiting(void (SurgeryPlay::*step)());

private:
    GameHarness& game_;
    bool waitAfterSteps_ = true;
};
