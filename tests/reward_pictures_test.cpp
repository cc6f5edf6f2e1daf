// Rewards as the player sees them at 768 x 1024: the dress-up star burst spreads around
// each item and stands out from what lies under it; the plucker's cleaned spots stand out
// on her skin; "Well Done!" leaves the mended face in view on every screen shape.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/DressUp_View.h"
#include "support/GameHarness.h"
#include "support/PaintedPixels.h"
#include "support/SurgeryPlay.h"
#include "support/Wardrobe.h"

using namespace engine;

namespace {

// Mid-burst, at least this many of the burst's pixels lie past a side of the item (the
// rectangle its pixels cover), are near white, and stand at 3 : 1 or more to the pixel
// under them.
constexpr int kSideFloor = 100;
constexpr int kHotFloor = 80;
constexpr int kStrongFloor = 200;
// The part of a cleaned spot's pixels at 3 : 1 or more to her skin under them.
constexpr double kStrongShare = 0.06;

// The rectangle the pixels cover, in scene pixels.
Rect extentOf(const std::vector<PaintedPixel>& pixels) {
    if (pixels.empty()) return {};
    int x0 = pixels[0].x, x1 = x0, y0 = pixels[0].y, y1 = y0;
    for (const PaintedPixel& p : pixels) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect{{static_cast<float>(x0), static_cast<float>(y0)},
                {static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)}};
}

int countIf(const std::vector<PaintedPixel>& pixels, bool (*keep)(const PaintedPixel&)) {
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), keep));
}

TEST(RewardPictures, TheStarBurstSpreadsAroundEachItemAndStandsOutFromWhatIsUnderIt) {
    for (const WardrobeCategory* c : {&kDress, &kBag, &kNecklace, &kShoes}) {
        SCOPED_TRACE(c->worn);
        GameHarness game;
        game.start(DressUp_View::createScene());
        putOn(game, *c);
        game.wait(0.3);  // mid-burst
        const std::vector<PaintedPixel> burst = paintedBy(game, game.node("starBurst"));
        const Rect item = extentOf(paintedBy(game, game.node(c->worn)));
        int left = 0, right = 0, above = 0, below = 0;
        for (const PaintedPixel& p : burst) {
            left += p.x < item.minX();
            right += p.x > item.maxX();
            above += p.y > item.maxY();
            below += p.y < item.minY();
        }
        const int strong = countIf(burst, [](const PaintedPixel& p) { return contrastRatio(p.with, p.without) >= 3; });
        const int hot = countIf(burst, [](const PaintedPixel& p) {
            return std::min({p.with.r, p.with.g, p.with.b}) >= 235;
        });
        // Glints past the item's left and right and past its top or its bottom: around it,
        // not a blot on it. (The burst stands at the item's place; a long dress reaches far
        // below that, so its hem may have none.)
        EXPECT_GE(left, kSideFloor);
        EXPECT_GE(right, kSideFloor);
        EXPECT_GE(std::max(above, below), kSideFloor);
        // A white-hot centre reads on coloured cloth, a dark rim on pale cloth and the wall.
        EXPECT_GE(hot, kHotFloor);
        EXPECT_GE(strong, kStrongFloor);
    }
}

TEST(RewardPictures, ACleanedSpotStandsOutOnHerSkin) {
    const struct {
        const char* spot;
        Vec2 finger;  // the plucker's tip is 70 above it
    } spots[] = {{"dirtSpots.1", {385, 624}}, {"dirtSpots.2", {438, 475}}, {"dirtSpots.5", {284, 344}}};
    for (const auto& s : spots) {
        SCOPED_TRACE(s.spot);
        GameHarness game;
        SurgeryPlay play(game);
        play.start();
        const Vec2 plucker = game.centreOf("pluckerTool");
        game.down(plucker.x, plucker.y);
        play.rub(s.finger.x, s.finger.y, 51);
        game.up(s.finger.x, s.finger.y);
        const std::vector<PaintedPixel> spot = paintedBy(game, game.node(s.spot));
        const int strong = countIf(spot, [](const PaintedPixel& p) { return contrastRatio(p.with, p.without) >= 3; });
        ASSERT_EQ(game.node(s.spot).opacity(), 255);
        ASSERT_FALSE(spot.empty());
        EXPECT_GE(static_cast<double>(strong) / static_cast<double>(spot.size()), kStrongShare) << spot.size();
    }
}

// The face the player mended, on screen: from beside the eye whites to the lips and the
// brows, with a margin of 20 design units.
Rect faceBox(GameHarness& game, Size screen) {
    const float mx = 20 * screen.width / 768, my = 20 * screen.height / 1024;
    const Rect leftEye = game.node("leftEyeWhite").boundingBox();
    const Rect rightEye = game.node("rightEyeWhite").boundingBox();
    const Rect lips = game.node("lips").boundingBox();
    const Rect brows = game.node("eyebrows").boundingBox();
    const float x0 = leftEye.minX() - mx, x1 = rightEye.maxX() + mx;
    const float y0 = lips.minY() - my, y1 = brows.maxY() + my;
    return Rect{{x0, y0}, {x1 - x0, y1 - y0}};
}

class WellDone : public ::testing::TestWithParam<Size> {};

TEST_P(WellDone, LeavesTheMendedFaceInView) {
    const Size screen = GetParam();
    GameHarness game(screen);
    SurgeryPlay play(game);
    play.start();
    play.upTo(&SurgeryPlay::gel);
    game.wait(2.5);  // the gel has gone
    ASSERT_EQ(game.node("completionPopup").opacity(), 255);
    const Rect face = faceBox(game, screen);
    const std::vector<PaintedPixel> popup = paintedBy(game, game.node("completionPopup"));
    const auto onFace = std::count_if(popup.begin(), popup.end(), [&](const PaintedPixel& p) {
        return face.containsPoint({static_cast<float>(p.x) + 0.5f, static_cast<float>(p.y) + 0.5f});
    });
    EXPECT_EQ(onFace, 0);
    // The banner shows: a good part of the screen, a tenth of the design screen's.
    EXPECT_GE(static_cast<double>(popup.size()), 0.1 * 768 * 1024 * (screen.width / 768) * (screen.height / 1024));
}

INSTANTIATE_TEST_SUITE_P(Screens, WellDone, ::testing::Values(Size{768, 1024}, Size{1080, 2340}),
                         [](const auto& param) {
                             return std::to_string(static_cast<int>(param.param.width)) + "x" +
                                    std::to_string(static_cast<int>(param.param.height));
                         });

}  // namespace
