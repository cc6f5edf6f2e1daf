// What the surgery smoothed stays smooth: the spa, makeup and dress-up stages draw no wrinkle lines
// at the outer eye corners, under the eyes or on the cheeks, where the surgery's finished face
// has none. A line is a thin dark ridge on the skin: a pixel darker than the pixels a few
// steps away on both sides; soft blush and shading are gradients and never ridges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "scenes/DressUp_View.h"
#include "scenes/MakeUp_View.h"
#include "scenes/Spa_View.h"
#include "support/EngineProbes.h"
#include "support/GameHarness.h"
#include "support/MakeupDriver.h"
#include "support/SurgeryPlay.h"

using namespace engine;

namespace {

// Where a stage draws her face: the centres of her eye openings, and design units of the
// stage per unit of the makeup stage's face (the dress-up figure wears that face at 0.38).
struct FacePlace {
    Vec2 leftEye, rightEye;
    float scale;
};

constexpr FacePlace kSurgeryFace{{282, 588}, {473, 592}, 1};
constexpr FacePlace kMakeupFace{{299, 587}, {486, 587}, 1};
// The spa chair holds her at the same place, her eyes as large.
constexpr FacePlace kSpaFace = kMakeupFace;
// The dress-up head: the makeup head's centre (392, 560) at (382, 791), shrunk by 0.38.
constexpr FacePlace kDressUpFace{
    {382 + (299 - 392) * 0.38f, 791 + 27 * 0.38f}, {382 + (486 - 392) * 0.38f, 791 + 27 * 0.38f}, 0.38f};

// A region beside one eye, in makeup face units from the eye's centre: x runs outwards (away
// from the nose), y up.
struct Region {
    const char* name;
    float outerFrom, outerTo, downFrom, downTo;
};

// Her eye openings are 88 x 52 units: the outer corner below the level where lashes and liner
// wings rise, the band under the lower rim, and the cheek from beside the nose to near the
// edge of the face, above the corners of the mouth.
const Region kSmoothRegions[] = {
    {"outer eye corner", 50, 72, 2, 16},
    {"under the eye", -30, 30, 30, 48},
    {"cheek", -56, 54, 48, 130},
};
// The lower rim of the eye opening, which every stage outlines: proves that the regions land
// on her face and that a line there is seen.
const Region kEyeRim{"lower eye rim", -20, 20, 14, 30};

struct Box {
    int left, right, bottom, top;  // design pixels, inclusive
};

Box boxOf(const FacePlace& face, bool left, const Region& r) {
    const Vec2 eye = left ? face.leftEye : face.rightEye;
    const float out = left ? -1.0f : 1.0f;
    const float x1 = eye.x + out * r.outerFrom * face.scale, x2 = eye.x + out * r.outerTo * face.scale;
    return {static_cast<int>(std::lround(std::min(x1, x2))), static_cast<int>(std::lround(std::max(x1, x2))),
            static_cast<int>(std::lround(eye.y - r.downTo * face.scale)),
            static_cast<int>(std::lround(eye.y - r.downFrom * face.scale))};
}

// Luminance in levels 0 to 255.
double lum(const Screen& s, int x, int y) {
    const Color4B c = s.at(x, y);
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// Steps to each side of a pixel (wider than any line she has) and how much darker than both
// sides the pixel must be.
constexpr int kReach = 3;
constexpr double kRidgeDepth = 10;

// The pixels of the box that lie on a dark line running across x or across y.
int linePixels(const Screen& s, const Box& b) {
    int count = 0;
    for (int y = b.bottom; y <= b.top; ++y) {
        for (int x = b.left; x <= b.right; ++x) {
            const double here = lum(s, x, y) + kRidgeDepth;
            const bool acrossX = here < std::min(lum(s, x - kReach, y), lum(s, x + kReach, y));
            const bool acrossY = here < std::min(lum(s, x, y - kReach), lum(s, x, y + kReach));
            if (acrossX || acrossY) ++count;
        }
    }
    return count;
}

// The surgery's finished face, with the completion banner taken off it.
const Screen& surgeryEnd() {
    static const Screen shot = [] {
        GameHarness game;
        SurgeryPlay play(game);
        play.start();
        play.upTo(&SurgeryPlay::gel);
        game.wait(3);  // the gel blobs fade away
        game.node("completionPopup").setVisible(false);
        return captureScreen(game.engine());
    }();
    return shot;
}

struct MadeOverFace {
    const char* name;
    FacePlace place;
    std::function<Screen()> shoot;
};

void PrintTo(const MadeOverFace& face, std::ostream* out) { *out << face.name; }

Screen spaStart() {
    GameHarness game;
    game.start(Spa_View::createScene());
    game.wait(1);
    return captureScreen(game.engine());
}

Screen makeupStart() {
    GameHarness game;
    game.start(MakeUp_View::createScene());
    game.wait(1);
    return captureScreen(game.engine());
}

Screen dressUpStart() {
    GameHarness game;
    game.start(DressUp_View::createScene());
    game.wait(1);
    return captureScreen(game.engine());
}

// Every painted category at item 3, hair 2 and eye colour 3, taken into the dress-up stage.
Screen dressUpMadeUp() {
    GameHarness game;
    game.start(MakeUp_View::createScene());
    MakeupDriver stage(game);
    stage.choose({"hair", 6, "hairList", "hairButtons"}, 2);
    stage.choose({"eye colour", 2, "eyeballList", "eyeballButtons"}, 3);
    for (const PaintedCategory& painted : kPaintedCategories) {
        stage.choose(painted.category, 3);
        stage.paintWhole(painted);
    }
    stage.pageTo(9);
    game.tap("nextButton");
    game.wait(1);
    EXPECT_EQ(game.sceneName(), "DressUp_View");
    return captureScreen(game.engine());
}

class SmoothSkin : public ::testing::TestWithParam<MadeOverFace> {};

TEST_P(SmoothSkin, NoWrinkleLinesWhereTheSurgeryLeftNone) {
    const MadeOverFace& face = GetParam();
    const Screen& before = surgeryEnd();
    const Screen after = face.shoot();
    ASSERT_GT(before.width, 0);
    ASSERT_GT(after.width, 0);
    for (const bool left : {true, false}) {
        const char* side = left ? "left" : "right";
        EXPECT_GT(linePixels(before, boxOf(kSurgeryFace, left, kEyeRim)), 0) << side << " surgery eye rim";
        EXPECT_GT(linePixels(after, boxOf(face.place, left, kEyeRim)), 0) << side << " eye rim";
        for (const Region& region : kSmoothRegions) {
            const int surgery = linePixels(before, boxOf(kSurgeryFace, left, region));
            const int here = linePixels(after, boxOf(face.place, left, region));
            EXPECT_EQ(surgery, 0) << side << " " << region.name << " after the surgery";
            EXPECT_LE(here, surgery) << side << " " << region.name << ": " << here << " line pixels";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, SmoothSkin,
                         ::testing::Values(MadeOverFace{"SpaStart", kSpaFace, spaStart},
                                           MadeOverFace{"MakeupStart", kMakeupFace, makeupStart},
                                           MadeOverFace{"DressUpStart", kDressUpFace, dressUpStart},
                                           MadeOverFace{"DressUpMadeUp", kDressUpFace, dressUpMadeUp}),
                         [](const ::testing::TestParamInfo<MadeOverFace>& face) {
                             return std::string(face.param.name);
                         });

}  // namespace
