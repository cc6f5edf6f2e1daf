// Every image of the generated pack keeps its drawing inside its box: a shape reaching an
// edge was almost always cut off by a box drawn too small. Images meant to fill or bleed past
// their box (backgrounds, full-screen layers) are listed with the edges they may touch.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "support/GameHarness.h"

namespace {

// Edges as letters: t(op), b(ottom), l(eft), r(ight).
const std::map<std::string, std::string> kMayTouch = {
    // Full-screen pictures.
    {"Dressup_BG.png", "tblr"},
    {"Level_BG.png", "tblr"},
    {"Main_BG.png", "tblr"},
    {"MakeUp_BG.png", "tblr"},
    {"Spa_BG.png", "tblr"},
    {"Surgery_Background.png", "tblr"},
    {"poster.png", "tblr"},
    {"eye_Leftt_wrinkles.png", "tblr"},
    {"eye_Right_wrinkles.png", "tblr"},
    {"eye_Left_Clean_wrinkles.png", "tblr"},
    {"eye_Right_Clean_wrinkles.png", "tblr"},
    // Counters along the bottom of the screen, running off both sides.
    {"MakeUp_Panel.png", "blr"},
    {"Spa_Panel.png", "blr"},
    // The makeup list's panel stands past the left screen edge.
    {"MakeUp_Side_Panel.png", "l"},
    // Figures cut by the bottom of the screen.
    {"Main_Grandma1.png", "b"},
    {"Main_Grandma2.png", "b"},
    {"MakeUp_Character.png", "b"},
    {"Surgery_Character.png", "b"},
};

// An edge counts as touched when one of its pixels is this opaque: anti-aliased rims and soft
// glows fading out at the edge stay below it.
constexpr Uint8 kSolid = 96;

// The edges of a w x h image that carry solid paint; alpha(x, y) reads a pixel's, from the
// top left.
std::string touchedEdges(int w, int h, const std::function<Uint8(int x, int y)>& alpha) {
    bool top = false, bottom = false, left = false, right = false;
    for (int x = 0; x < w; ++x) {
        top = top || alpha(x, 0) >= kSolid;
        bottom = bottom || alpha(x, h - 1) >= kSolid;
    }
    for (int y = 0; y < h; ++y) {
        left = left || alpha(0, y) >= kSolid;
        right = right || alpha(w - 1, y) >= kSolid;
    }
    std::string edges;
    if (top) edges += 't';
    if (bottom) edges += 'b';
    if (left) edges += 'l';
    if (right) edges += 'r';
    return edges;
}

std::vector<std::string> packImages() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(testAssetDir())) {
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(AssetEdges, NoImageIsCutOffByItsBox) {
    const std::vector<std::string> names = packImages();
    ASSERT_GT(names.size(), 300u) << "the pack was not generated";
    for (const auto& [name, edges] : kMayTouch) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is listed but not drawn";
    }
    // Textures belong to an engine, which numbers them.
    GameHarness game;
    engine::TextureCache& images = game.engine().textures();
    for (const std::string& name : names) {
        const auto image = images.get(name);
        ASSERT_TRUE(image) << name;
        const auto allowed = kMayTouch.find(name);
        const std::string may = allowed == kMayTouch.end() ? "" : allowed->second;
        std::string cut;
        const auto alpha = [&image](int x, int y) { return image->pixel(x, y).a; };
        for (char edge : touchedEdges(image->width(), image->height(), alpha)) {
            if (may.find(edge) == std::string::npos) cut += edge;
        }
        EXPECT_EQ(cut, "") << name << " touches edges it should keep clear";
    }
}

// The check sees a cut: a disc drawn past the box's top edge.
TEST(AssetEdges, ADiscCutByTheTopEdgeIsSeenAndOneInsideIsNot) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    const auto disc = [s](int cx, int cy, int r) {
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) {
                    static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 200, 90, 90, 255);
                }
            }
        }
    };
    const auto alpha = [s](int x, int y) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b, &a);
        return a;
    };
    disc(20, 4, 10);
    EXPECT_EQ(touchedEdges(s->w, s->h, alpha), "t");
    disc(20, 15, 10);
    EXPECT_EQ(touchedEdges(s->w, s->h, alpha), "");
    disc(35, 25, 10);
    EXPECT_EQ(touchedEdges(s->w, s->h, alpha), "br");
    SDL_FreeSurface(s);
}

}  // namespace
