// The dress-up lady's clothes fit her: each item's image, where the stage rests it, lands on
// her body where it must. Every bag hangs from her fist by its handle without covering her
// fingers, every pair of shoes covers her feet, every dress covers her slip and leaves her
// hanging hand in view; the list pictures fill their cells; and on a tall screen she is her
// design picture stretched only by the screen's two ratios.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "scenes/DressUp_View.h"
#include "support/EngineProbes.h"
#include "support/GameHarness.h"
#include "support/Wardrobe.h"

using namespace engine;

namespace {

// A pixel counts as painted from this opacity on (anti-aliased rims stay below it).
constexpr int kSolid = 160;

// A pack image as the 768 x 1024 stage draws it: centred on its design point, one pixel a
// design unit.
class Placed {
public:
    Placed(std::shared_ptr<Texture> image, Vec2 centre) : image_(std::move(image)) {
        if (!image_) return;
        left_ = static_cast<int>(std::lround(centre.x - image_->width() / 2.0f));
        bottom_ = static_cast<int>(std::lround(centre.y - image_->height() / 2.0f));
    }
    bool loaded() const { return image_ != nullptr; }
    // The pixel covering the design unit square whose bottom-left corner is (x, y); clear
    // outside the image.
    Color4B at(int x, int y) const {
        const int px = x - left_, py = image_->height() - 1 - (y - bottom_);
        if (px < 0 || py < 0 || px >= image_->width() || py >= image_->height()) return {0, 0, 0, 0};
        return image_->pixel(px, py);
    }
    bool painted(int x, int y) const { return at(x, y).a >= kSolid; }
    int left() const { return left_; }
    int bottom() const { return bottom_; }
    int right() const { return left_ + image_->width(); }
    int top() const { return bottom_ + image_->height(); }

private:
    std::shared_ptr<Texture> image_;
    int left_ = 0, bottom_ = 0;
};

struct Point {
    int x, y;
};

// The painted design points of an image.
std::vector<Point> paintedPoints(const Placed& image) {
    std::vector<Point> points;
    for (int y = image.bottom(); y < image.top(); ++y) {
        for (int x = image.left(); x < image.right(); ++x) {
            if (image.painted(x, y)) points.push_back({x, y});
        }
    }
    return points;
}

// The opaque region of an image grown from a seed through neighbours of nearly the same
// colour: one flat or softly shaded area bounded by its outlines.
std::vector<Point> areaAround(const Placed& image, Point seed) {
    std::vector<Point> area;
    const int w = image.right() - image.left(), h = image.top() - image.bottom();
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    const auto index = [&](Point p) {
        return static_cast<std::size_t>((p.y - image.bottom()) * w + p.x - image.left());
    };
    const auto near = [](Color4B a, Color4B b) {
        return a.a == 255 && b.a == 255 && std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 &&
               std::abs(a.b - b.b) <= 6;
    };
    std::vector<Point> todo{seed};
    seen[index(seed)] = 1;
    while (!todo.empty()) {
        const Point p = todo.back();
        todo.pop_back();
        area.push_back(p);
        for (const Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            const Point q{p.x + d.x, p.y + d.y};
            if (q.x < image.left() || q.y < image.bottom() || q.x >= image.right() || q.y >= image.top()) continue;
            if (seen[index(q)] || !near(image.at(p.x, p.y), image.at(q.x, q.y))) continue;
            seen[index(q)] = 1;
            todo.push_back(q);
        }
    }
    return area;
}

class DressUpFigureArt : public ::testing::Test {
protected:
    void SetUp() override { game.start(DressUp_View::createScene()); }
    Placed image(const std::string& name, Vec2 centre) { return Placed(game.engine().textures().get(name), centre); }
    Placed onStage(const std::string& node, const std::string& file) { return image(file, game.designPosition(node)); }
    static std::string item(const char* prefix, int i) { return prefix + std::to_string(i) + ".png"; }

    GameHarness game;
};

TEST_F(DressUpFigureArt, EveryBagHangsFromHerFistByItsHandle) {
    const Placed hand = onStage("hand", "Dressup_Hand.png");
    ASSERT_TRUE(hand.loaded());
    const std::vector<Point> handPoints = paintedPoints(hand);
    ASSERT_FALSE(handPoints.empty());
    // Her fist is the lowest part of the hand sprite, below the forearm.
    const int fistBottom =
        std::min_element(handPoints.begin(), handPoints.end(), [](Point a, Point b) { return a.y < b.y; })->y;
    int fistLeft = hand.right(), fistRight = hand.left();
    for (const Point p : handPoints) {
        if (p.y > fistBottom + 30) continue;
        fistLeft = std::min(fistLeft, p.x);
        fistRight = std::max(fistRight, p.x);
    }
    for (int i = 1; i <= 8; ++i) {
        const std::string name = item("Dressup_Use_Bag_", i);
        SCOPED_TRACE(name);
        const Placed bag = image(name, kBag.rest);
        ASSERT_TRUE(bag.loaded());
        const std::vector<Point> points = paintedPoints(bag);
        ASSERT_FALSE(points.empty());
        // The bag is drawn over the hand, so her fingers stay in view only where it paints nothing.
        const auto overFist =
            std::count_if(points.begin(), points.end(), [&](Point p) { return hand.painted(p.x, p.y); });
        EXPECT_EQ(overFist, 0) << "the bag paints over her fist";
        // The handle rises to the fist and meets it.
        const Point top = *std::max_element(points.begin(), points.end(), [](Point a, Point b) { return a.y < b.y; });
        EXPECT_GE(top.y, fistBottom) << "the handle stops below her fist";
        bool meets = false;
        for (int dy = 1; dy <= 4 && !meets; ++dy) meets = hand.painted(top.x, top.y + dy);
        EXPECT_TRUE(meets) << "the handle's top at (" << top.x << ", " << top.y << ") does not meet her hand";
        // Hanging from her fist, the bag's weight lies below it.
        double sum = 0;
        for (const Point p : points) sum += p.x;
        const double middle = sum / static_cast<double>(points.size());
        EXPECT_GE(middle, fistLeft) << "the bag hangs beside her fist";
        EXPECT_LE(middle, fistRight) << "the bag hangs beside her fist";
    }
}

TEST_F(DressUpFigureArt, EveryPairOfShoesCoversHerFeet) {
    const Placed body = onStage("character", "Dressup_Character.png");
    ASSERT_TRUE(body.loaded());
    const std::vector<Point> bodyPoints = paintedPoints(body);
    ASSERT_FALSE(bodyPoints.empty());
    const int soles =
        std::min_element(bodyPoints.begin(), bodyPoints.end(), [](Point a, Point b) { return a.y < b.y; })->y;
    // Her toes and the fronts of her feet: what every shoe covers, whatever its top line.
    std::vector<Point> feet;
    std::copy_if(bodyPoints.begin(), bodyPoints.end(), std::back_inserter(feet),
                 [&](Point p) { return p.y < soles + 14; });
    ASSERT_GT(feet.size(), 400u) << "two feet";
    for (int i = 1; i <= 10; ++i) {
        const std::string name = item("Dressup_Use_Shoes_", i);
        SCOPED_TRACE(name);
        const Placed shoes = image(name, kShoes.rest);
        ASSERT_TRUE(shoes.loaded());
        const auto bare = std::count_if(feet.begin(), feet.end(), [&](Point p) { return !shoes.painted(p.x, p.y); });
        EXPECT_LE(bare, static_cast<long>(feet.size() / 100)) << "of " << feet.size() << " points of her feet";
        const std::vector<Point> points = paintedPoints(shoes);
        ASSERT_FALSE(points.empty());
        const int lowest =
            std::min_element(points.begin(), points.end(), [](Point a, Point b) { return a.y < b.y; })->y;
        EXPECT_GE(lowest, soles - 10) << "the shoes reach far below her feet";
    }
}

TEST_F(DressUpFigureArt, EveryDressCoversHerSlipAndLeavesHerHandInView) {
    const Placed body = onStage("character", "Dressup_Character.png");
    ASSERT_TRUE(body.loaded());
    // Her slip, from the middle of her waist, and her hanging hand at her side below the wrist.
    const std::vector<Point> slip = areaAround(body, {382, 480});
    std::vector<Point> hand = areaAround(body, {505, 462});
    hand.erase(std::remove_if(hand.begin(), hand.end(), [](Point p) { return p.y > 480; }), hand.end());
    ASSERT_GT(slip.size(), 40000u) << "the slip covers her body";
    ASSERT_GT(hand.size(), 200u) << "her hand";
    ASSERT_LT(hand.size(), 2000u) << "her hand alone";
    for (int i = 1; i <= 7; ++i) {
        const std::string name = item("Dressup_Use_Dress_", i);
        SCOPED_TRACE(name);
        const Placed dress = image(name, kDress.rest);
        ASSERT_TRUE(dress.loaded());
        const auto shown = std::count_if(slip.begin(), slip.end(), [&](Point p) { return dress.at(p.x, p.y).a < 250; });
        EXPECT_LE(shown, static_cast<long>(slip.size() / 500)) << "points of her slip show, of " << slip.size();
        const auto covered =
            std::count_if(hand.begin(), hand.end(), [&](Point p) { return dress.at(p.x, p.y).a > 32; });
        EXPECT_EQ(covered, 0) << "the dress covers her hand";
    }
}

TEST_F(DressUpFigureArt, ListPicturesFillTheirCells) {
    struct List {
        const char* prefix;
        int items;
    };
    for (const List list : {List{"Dressup_Side_Dress_", 7}, List{"Dressup_Side_Nack_", 8}, List{"Dressup_Side_Bag_", 8},
                            List{"Dressup_Side_Shoes_", 10}}) {
        for (int i = 1; i <= list.items; ++i) {
            const std::string name = item(list.prefix, i);
            SCOPED_TRACE(name);
            const Placed cell = image(name, {0, 0});
            ASSERT_TRUE(cell.loaded());
            const std::vector<Point> points = paintedPoints(cell);
            ASSERT_FALSE(points.empty());
            int left = cell.right(), right = cell.left(), bottom = cell.top(), top = cell.bottom();
            for (const Point p : points) {
                left = std::min(left, p.x);
                right = std::max(right, p.x + 1);
                bottom = std::min(bottom, p.y);
                top = std::max(top, p.y + 1);
            }
            const int w = cell.right() - cell.left(), h = cell.top() - cell.bottom();
            // Grown to the cell's width or its height, and centred in it.
            EXPECT_TRUE(right - left >= 0.85 * w || top - bottom >= 0.85 * h)
                << "paints " << right - left << " x " << top - bottom << " of " << w << " x " << h;
            EXPECT_LE(std::abs((left - cell.left()) - (cell.right() - right)), 3) << "off centre across";
            EXPECT_LE(std::abs((bottom - cell.bottom()) - (cell.top() - top)), 3) << "off centre up and down";
        }
    }
}

// The dressed lady at one screen size, read at design points.
class DressedLady {
public:
    explicit DressedLady(Size size) : game_(size), rx_(size.width / 768), ry_(size.height / 1024) {
        game_.start(DressUp_View::createScene());
        dressFully(game_);
        game_.tap("nextButton");
        // The last burst has faded.
        game_.wait(2);
        screen_ = captureScreen(game_.engine());
    }
    bool ready() const { return screen_.width > 0; }
    Color4B at(float x, float y) const {
        return screen_.at(static_cast<int>(std::floor(x * rx_)), static_cast<int>(std::floor(y * ry_)));
    }

private:
    GameHarness game_;
    float rx_, ry_;
    Screen screen_;
};

TEST(DressUpFigureScreens, OnATallScreenSheIsTheDesignPictureStretchedByTheRatios) {
    const DressedLady design({768, 1024}), tall({1080, 2340});
    ASSERT_TRUE(design.ready());
    ASSERT_TRUE(tall.ready());
    // Over her figure, away from the screen's edges and buttons, sampled at the middles of
    // design units so that both screens read the same spot.
    int points = 0, apart = 0;
    double difference = 0;
    for (int y = 40; y < 910; y += 3) {
        for (int x = 220; x < 560; x += 3) {
            const Color4B a = design.at(x + 0.5f, y + 0.5f), b = tall.at(x + 0.5f, y + 0.5f);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            difference += d;
            apart += d > 64;
            ++points;
        }
    }
    EXPECT_LT(difference / points, 3) << "mean channel difference";
    EXPECT_LT(apart, points / 200) << "points that differ sharply, of " << points;
}

}  // namespace
