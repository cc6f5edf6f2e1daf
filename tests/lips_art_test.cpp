// Her lips smile once the surgery is done: in the spa, in every lipstick of the makeup stage
// and on the dress-up figure the line where her lips meet rises from the middle of the mouth
// towards its corners; and every lipstick paints exactly the mouth her own lips show, so that
// a stroke through the makeup canvas never leaves her lips half in one shape, half in another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "support/GameHarness.h"

namespace {

double lum(engine::Color4B c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// Coverage at which a pixel counts as part of the lips.
constexpr int kSolid = 200;

// The height (pixels from the image's top) of the line where the lips meet, in one column: the
// darkest band between the lips' top and bottom edges, leaving out their outlines (`margin`
// pixels), found to a fraction of a pixel. Negative when the column holds no lips.
double meetingLineAt(const engine::Texture& image, int x, double margin) {
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y).a < kSolid) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    const int from = static_cast<int>(std::ceil(top + margin)), to = static_cast<int>(std::floor(bottom - margin));
    if (top < 0 || from >= to) return -1;
    int darkest = from;
    double lightest = 0;
    for (int y = from; y <= to; ++y) {
        const double l = lum(image.pixel(x, y));
        if (l < lum(image.pixel(x, darkest))) darkest = y;
        lightest = std::max(lightest, l);
    }
    double weight = 0, sum = 0;
    for (int y = std::max(from, darkest - 2); y <= std::min(to, darkest + 2); ++y) {
        const double w = lightest - lum(image.pixel(x, y));
        weight += w;
        sum += w * y;
    }
    return weight > 0 ? sum / weight : darkest;
}

// The leftmost and rightmost columns that hold lips.
std::pair<int, int> mouthEnds(const engine::Texture& image) {
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y).a < kSolid) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return {left, right};
}

struct LipsImage {
    std::string name;
    double scale;  // image pixels per design unit of the makeup stage's face
};

std::vector<LipsImage> smilingLips() {
    std::vector<LipsImage> images = {{"Lips.png", 1}, {"Dressup_Lips.png", 0.38}};
    for (int i = 1; i <= 7; ++i) {
        images.push_back({"MakeUp_Use_Lips_" + std::to_string(i) + ".png", 1});
        images.push_back({"Dressup_M_Lips_" + std::to_string(i) + ".png", 0.38});
    }
    return images;
}

// How far the meeting line must rise, in face units, from the middle of the mouth to three
// quarters of the way to each corner: a closed mouth at rest rises about 3.
constexpr double kSmileRise = 5;

TEST(LipsArt, SheSmilesInTheSpaInEveryLipstickAndOnTheDressUpFigure) {
    GameHarness game;  // its engine holds the pack's images
    for (const LipsImage& lips : smilingLips()) {
        const auto image = game.engine().textures().get(lips.name);
        ASSERT_TRUE(image) << lips.name;
        const auto [left, right] = mouthEnds(*image);
        ASSERT_LT(left, right) << lips.name << " holds no lips";
        const double middle = (left + right) / 2.0, half = (right - left) / 2.0;
        const double margin = 4 * lips.scale;
        const double centre = meetingLineAt(*image, static_cast<int>(std::lround(middle)), margin);
        ASSERT_GE(centre, 0) << lips.name;
        for (const double side : {-1.0, 1.0}) {
            const double corner =
                meetingLineAt(*image, static_cast<int>(std::lround(middle + side * 0.75 * half)), margin);
            ASSERT_GE(corner, 0) << lips.name;
            EXPECT_GE((centre - corner) / lips.scale, kSmileRise)
                << lips.name << (side < 0 ? ", left" : ", right") << ": the line rises "
                << (centre - corner) / lips.scale;
        }
    }
}

// The share of coverage two images of one size have in common (1: the same shape).
double overlap(const engine::Texture& a, const engine::Texture& b) {
    double both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int p = a.pixel(x, y).a, q = b.pixel(x, y).a;
            both += std::min(p, q);
            either += std::max(p, q);
        }
    }
    return either > 0 ? both / either : 0;
}

TEST(LipsArt, EveryLipstickPaintsExactlyHerMouth) {
    GameHarness game;
    engine::TextureCache& images = game.engine().textures();
    struct Series {
        const char* ownLips;
        const char* lipstick;
    };
    for (const Series& s :
         {Series{"MakeUp_Use_Lips_1.png", "MakeUp_Use_Lips_"}, Series{"Dressup_Lips.png", "Dressup_M_Lips_"}}) {
        const auto own = images.get(s.ownLips);
        ASSERT_TRUE(own) << s.ownLips;
        for (int i = 1; i <= 7; ++i) {
            const std::string name = s.lipstick + std::to_string(i) + ".png";
            const auto lipstick = images.get(name);
            ASSERT_TRUE(lipstick) << name;
            ASSERT_EQ(lipstick->width(), own->width()) << name;
            ASSERT_EQ(lipstick->height(), own->height()) << name;
            EXPECT_GT(overlap(*lipstick, *own), 0.97) << name << " is not the shape of " << s.ownLips;
        }
    }
}

}  // namespace
