// The title screen: the animated title picture, play, sound and more buttons; starts
// the background music and asks for the banner ad.
#pragma once

#include "scenes/SceneLayer.h"

class HelloWorld : public SceneLayer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    static std::unique_ptr<HelloWorld> create();
    bool init() override;

private:
    bool onTouchBegan(const engine::Touch& touch) override;

    engine::Sprite* background = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* moreButton = nullptr;
    engine::Sprite* soundButton = nullptr;
    engine::Sprite* grandmaSprite = nullptr;
    engine::Sprite* babyGirlSprite = nullptr;
};
