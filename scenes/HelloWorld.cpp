// Title screen set-up and its three buttons, tested in the order play, sound, more.
#include "scenes/HelloWorld.h"

#include "app/Globals.h"
#include "platform/Audio.h"
#include "platform/Bridge.h"
#include "platform/Director.h"
#include "scenes/Level_Screen.h"
#include "scenes/layout/TitleLayout.h"

using namespace engine;

// Builds the title picture with its looping animations and turns taps into actions. createScene
// wraps the layer in a scene, init places the sprites and starts their loops and the music, and
// onTouchBegan then tests the stored button pointers against the finger. Play swaps in the level
// scene, sound switches the setting, and more hides the banner ad that init asked for.
std::unique_ptr<Scene> HelloWorld::createScene() { return createSceneOf<HelloWorld>("HelloWorld"); }

std::unique_ptr<HelloWorld> HelloWorld::create() { return createLayer<HelloWorld>(); }

// Names the seven pictures that init hands to addSprite. The two places are kept in step by hand:
// a picture changed there and not here would no longer be decoded ahead.
std::vector<std::string> HelloWorld::imageFiles() {
    return {"Main_BG.png",       "Main_Tiitle.png",   "Main_Play.png",      "Main_More.png",
            "Main_Sound_On.png", "Main_Grandma1.png", "Main_baby_Girl1.png"};
}

bool HelloWorld::init() {
    bridge().showBannerAd(1);
    readVisibleSize();

    background = addSprite("background", "Main_BG.png", Placement::Background);

    const layout::DesignPoint title = layout::title::kTitle;
    titleSprite = addSprite("titleSprite", "Main_Tiitle.png", Placement::Ratios, title.x, title.y);
    // The jump ends at the title's own resting place, so the loop never drifts; one round takes
    // 0.5 + 2.5 = 3 seconds.
    titleSprite->runAction(
        act::repeatForever(act::sequence(act::delay(0.5f), act::jumpTo(2.5f, toScreen(title.x, title.y), 20, 2))));

    playButton = addSprite("playButton", "Main_Play.png", Placement::Uniform, 441, 561);
    playButton->runAction(act::repeatForever(act::sequence(act::delay(0.5f), act::rotateBy(1.0f, 360))));

    moreButton = addSprite("moreButton", "Main_More.png", Placement::Uniform, 631, 377);

    soundButton = addSprite("soundButton", "Main_Sound_On.png", Placement::Uniform, 349, 374);
    showSoundSetting(soundButton);
    if (MUSIC == 1) audio().playBackgroundMusic("BG_Sound.mp3", true);

    grandmaSprite = addSprite("grandmaSprite", "Main_Grandma1.png", Placement::Ratios, 214, 118);
    grandmaSprite->runAction(act::repeatForever(act::animate(imageSeries("Main_Grandma%d.png", 1, 2), 1.0f)));

    babyGirlSprite = addSprite("babyGirlSprite", "Main_baby_Girl1.png", Placement::Ratios, 519, 165);
    babyGirlSprite->runAction(act::repeatForever(act::animate(imageSeries("Main_baby_Girl%d.png", 1, 2), 1.1f)));

    // Comes last, since onTouchBegan uses the button pointers without a null check.
    listenForTouches();
    return true;
}

bool HelloWorld::onTouchBegan(const Touch& touch) {
    const Vec2 p = touch.location;
    if (playButton->boundingBox().containsPoint(p)) {
        playSound("Play_Btn.mp3");
        bounceUniform(playButton);
        director().replaceScene(Level_Screen::createScene(), 0.5f);
    } else if (soundButton->boundingBox().containsPoint(p)) {
        playSound("Button.mp3");
        bounceUniform(soundButton);
        toggleSoundSetting(soundButton);
    } else if (moreButton->boundingBox().containsPoint(p)) {
        playSound("Button.mp3");
        bridge().hideBannerAd();
        bounceUniform(moreButton);
    }
    return true;
}
