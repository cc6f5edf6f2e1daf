// The title's list of its first frame's images, which the browser decodes ahead of building
// it: each image decodes, the built title holds each, and shows the very textures decoded ahead.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "platform/Sprite.h"
#include "scenes/HelloWorld.h"
#include "support/GameHarness.h"

using namespace engine;

TEST(TitleDecodeAhead, EveryListedImageDecodesAndTheBuiltTitleHoldsIt) {
    GameHarness game;
    game.start(HelloWorld::createScene());
    for (const std::string& file : HelloWorld::imageFiles()) {
        EXPECT_TRUE(game.engine().textures().holds(file)) << file << " is listed but the title does not load it";
        EXPECT_NE(game.engine().textures().get(file), nullptr) << file;
    }
}

TEST(TitleDecodeAhead, TheTitleShowsTheTexturesDecodedAhead) {
    GameHarness game;
    std::set<Texture*> ahead;
    for (const std::string& file : HelloWorld::imageFiles()) ahead.insert(game.engine().textures().get(file).get());
    game.start(HelloWorld::createScene());
    for (const char* name :
         {"background", "titleSprite", "playButton", "moreButton", "soundButton", "grandmaSprite", "babyGirlSprite"}) {
        auto* sprite = dynamic_cast<Sprite*>(&game.node(name));
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(ahead.count(sprite->texture().get()), 1u) << name << " shows an image not decoded ahead";
    }
}
