// The title screen: the animated title picture, play, sound and more buttons; starts
// the background music and asks for the banner ad.
#pragma once

#include <string>
#include <vector>

#include "scenes/SceneLayer.h"

class HelloWorld : public SceneLayer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    static std::unique_ptr<HelloWorld> create();
    bool init() override;
    // The images of the title's first frame (its animations' later frames load as they come):
    // a host may decode them ahead, a few at a time, so that building the title finds them.
    static std::vector<std::string> imageFiles();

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
