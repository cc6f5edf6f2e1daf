// Drives the spa stage through the harness: its tools by name, the painting strokes, the
// shower, the towel, the pads, the steamer and the tweezers, and the steps before a given one.
#pragma once

#include <string>
#include <vector>

#include "support/GameHarness.h"

class SpaStage {
public:
    explicit SpaStage(GameHarness& game) : game_(game) {}

    // Runs the spa stage and waits until the tray and its brush rest on the shelf.
    void start();
    // Holds the named tool, moves to each design point in turn, and lets go at the last.
    void stroke(const std::string& tool, const std::vector<engine::Vec2>& points);
    // Points whose stamps (50 units above the finger) fall on the face, in zig-zag rows.
    static std::vector<engine::Vec2> faceStroke();
    // Shower moves circling the drops, n of them in one hold.
    void shower(int moves);
    // One towel pass over every drop.
    void towel();
    // Drags a cucumber slice onto the point and lets go there.
    void pad(const std::string& slice, engine::Vec2 eye);
    // The tweezer moves that touch the named hair n times as it falls, then the release.
    void pluck(const std::string& hair, int contacts);

    // Plays the steps before `step` (1 to 10) and waits until that step's tool is in place.
    void playUpTo(int step);
    // The same on the stage already running.
    void finishStepsBefore(int step);

    // Seconds for a tool that left at a release to hand over and the next one to slide in.
    static constexpr double kHandOver = 2.2;
    // The drops on the face (design units).
    static const std::vector<engine::Vec2>& dropPoints();

private:
    GameHarness& game_;
};
