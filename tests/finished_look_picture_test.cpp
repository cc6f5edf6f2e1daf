// The finished look is drawn as the makeup stage last showed her: for a few faces, each
// feature (irises, brows, lids, lashes, cheeks, lips, earrings) has the same mean colour in
// the makeup stage's last frame and in the dress-up stage, within 24 levels a channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "scenes/MakeUp_View.h"
#include "support/EngineProbes.h"
#include "support/GameHarness.h"
#include "support/MakeupDriver.h"

using namespace engine;

namespace {

constexpr int kTolerance = 24;

// The dress-up art draws her makeup-stage head at 0.38 of its size, the head's centre
// (392, 560) landing at (382, 791).
constexpr float kHeadScale = 0.38f;
constexpr Vec2 kMakeupHead{392, 560}, kDressUpHead{382, 791};

// A box in the makeup stage's design units, by its centre and half sides.
struct Box {
    Vec2 centre;
    Vec2 half;
};

Box onDressUp(const Box& b) {
    return {{kDressUpHead.x + (b.centre.x - kMakeupHead.x) * kHeadScale,
             kDressUpHead.y + (b.centre.y - kMakeupHead.y) * kHeadScale},
            {b.half.x * kHeadScale, b.half.y * kHeadScale}};
}

using Mean = std::array<double, 3>;

// The mean colour over the boxes (the design screen: one pixel a unit), each pixel weighed
// by how much of it a box covers, so that a small box's mean does not hang on where its
// edges fall.
Mean meanOf(const Screen& screen, const std::vector<Box>& boxes) {
    Mean sum{0, 0, 0};
    double area = 0;
    for (const Box& b : boxes) {
        const float left = b.centre.x - b.half.x, right = b.centre.x + b.half.x;
        const float bottom = b.centre.y - b.half.y, top = b.centre.y + b.half.y;
        for (int y = static_cast<int>(std::floor(bottom)); y < static_cast<int>(std::ceil(top)); ++y) {
            const double h = std::min<double>(top, y + 1) - std::max<double>(bottom, y);
            for (int x = static_cast<int>(std::floor(left)); x < static_cast<int>(std::ceil(right)); ++x) {
                const double w = (std::min<double>(right, x + 1) - std::max<double>(left, x)) * h;
                const Color4B c = screen.at(x, y);
                sum[0] += w * c.r;
                sum[1] += w * c.g;
                sum[2] += w * c.b;
                area += w;
            }
        }
    }
    if (area > 0) {
        for (double& s : sum) s /= area;
    }
    return sum;
}

// A box at her left and at her right: the same height and size, at two x.
std::vector<Box> bothSides(float leftX, float rightX, float y, Vec2 half) {
    return {{{leftX, y}, half}, {{rightX, y}, half}};
}

struct Region {
    const char* name;
    std::vector<Box> boxes;
};

// The regions of a face, at her eyes (299 and 486), cheeks and lobes: the earrings' tops at
// the lobes, and inside the gem each hangs, whose height depends on the earring (the
// background around it is the stage's own).
std::vector<Region> regionsOf(float earringY) {
    return {
        {"irises", bothSides(299, 486, 587, {14, 12})},     {"brows", bothSides(299, 486, 650, {56, 16})},
        {"lids", bothSides(299, 486, 628, {40, 10})},       {"lashes", bothSides(272, 513, 620, {30, 14})},
        {"cheeks", bothSides(280, 505, 492, {45, 45})},     {"lips", {{{393, 418}, {64, 26}}}},
        {"earring tops", bothSides(196, 588, 520, {3, 3})}, {"earrings", bothSides(196, 588, earringY, {6, 6})},
    };
}

struct Choice {
    MakeupCategory category;
    int item;
};

struct Look {
    const char* name;
    std::vector<Choice> instant;  // hair, eye colour, earrings
    int painted;                  // the item of every painted category, 0 for none
    float earringY;
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

const MakeupCategory kHair{"hair", 6, "hairList", "hairButtons"};
const MakeupCategory kEyes{"eye colour", 2, "eyeballList", "eyeballButtons"};
const MakeupCategory kEarrings{"earrings", 1, "earringList", "earringButtons"};

class FinishedLookPicture : public ::testing::TestWithParam<Look> {};

TEST_P(FinishedLookPicture, EveryFeatureKeepsItsColour) {
    const Look& look = GetParam();
    GameHarness game;
    game.start(MakeUp_View::createScene());
    MakeupDriver stage(game);
    for (const Choice& c : look.instant) stage.choose(c.category, c.item);
    if (look.painted) {
        for (const PaintedCategory& painted : kPaintedCategories) {
            stage.choose(painted.category, look.painted);
            stage.paintWhole(painted);
            ASSERT_EQ(*painted.selected, look.painted) << painted.category.name;
        }
    }
    stage.pageTo(9);
    const Screen makeup = captureScreen(game.engine());
    game.tap("nextButton");
    game.wait(1);
    ASSERT_EQ(game.sceneName(), "DressUp_View");
    const Screen dressUp = captureScreen(game.engine());
    ASSERT_GT(makeup.width, 0);
    ASSERT_GT(dressUp.width, 0);

    for (const Region& region : regionsOf(look.earringY)) {
        std::vector<Box> shrunk;
        std::transform(region.boxes.begin(), region.boxes.end(), std::back_inserter(shrunk), onDressUp);
        const Mean there = meanOf(makeup, region.boxes), here = meanOf(dressUp, shrunk);
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_NEAR(here[ch], there[ch], kTolerance)
                << region.name << ", channel "
                << "rgb"[ch] << ": makeup (" << there[0] << ", " << there[1] << ", " << there[2] << "), dress-up ("
                << here[0] << ", " << here[1] << ", " << here[2] << ")";
        }
    }
}

// Earrings 5 and 6 are drops, 8 a heart on a chain: each hangs a gem wider than the box.
INSTANTIATE_TEST_SUITE_P(Looks, FinishedLookPicture,
                         ::testing::Values(Look{"NothingChosen", {}, 0, 482},
                                           Look{"EveryThirdItem", {{kHair, 2}, {kEyes, 3}, {kEarrings, 6}}, 3, 482},
                                           Look{"ASecondLook", {{kHair, 5}, {kEyes, 7}, {kEarrings, 8}}, 5, 483}),
                         [](const ::testing::TestParamInfo<Look>& look) { return std::string(look.param.name); });

}  // namespace
