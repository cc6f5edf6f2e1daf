// Settings panel: open and close with their locks, the sound toggle and the menu.
#include "scenes/SettingsPanel.h"

#include "app/Globals.h"
#include "platform/Actions.h"
#include "platform/Audio.h"
#include "platform/Director.h"
#include "scenes/Level_Screen.h"
#include "scenes/SceneLayer.h"

using namespace engine;

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kToggleLockSeconds = 0.5f;
constexpr float kLiveDelaySeconds = 0.7f;
const char* const kTouchEnableKey = "Setting_Touch_Enable";
const char* const kFlagEnableKey = "Setting_Flag_Enable";

ActionPtr slideAndSpin(Vec2 to) {
    return act::spawn(act::moveTo(kSlideSeconds, to), act::rotateBy(kSlideSeconds, 360));
}

std::unique_ptr<Sprite> button(const char* name, const char* image, Vec2 at, float scale) {
    auto sprite = Sprite::create(image);
    sprite->setName(name);
    sprite->setScale(scale);
    sprite->setPosition(at);
    return sprite;
}

}  // namespace

void SettingsPanel::create(SceneLayer& owner, float scaleRatioX, float scaleRatioY) {
    owner_ = &owner;
    ratioX_ = scaleRatioX;
    ratioY_ = scaleRatioY;
    open = toggleLocked = buttonsLive = false;
    const Vec2 p = toScreen(layout_.anchor);
    gearButton = owner.addChild(button("gearButton", "Main_Setting.png", p, uniformScale()), 30);
    if (MUSIC == 1) {
        soundButton = owner.addChild(button("soundButton", "Main_Sound_On.png", p, uniformScale()), 28);
        audio().setBackgroundMusicVolume(1.0f);
    } else {
        soundButton = owner.addChild(button("soundButton", "Main_Sound_Off.png", p, uniformScale()), 28);
        audio().setBackgroundMusicVolume(0);
    }
    menuButton = owner.addChild(button("menuButton", "Main_Menu.png", p, uniformScale()), 28);
}

void SettingsPanel::show() {
    if (open) return;
    if (beforeShow_) beforeShow_();
    soundButton->runAction(slideAndSpin(toScreen(layout_.soundOpen)));
    menuButton->runAction(slideAndSpin(toScreen(layout_.menuOpen)));
    toggleLocked = true;
    open = true;
    owner_->scheduleOnce([this](float) { touchEnable(); }, kToggleLockSeconds, kTouchEnableKey);
    owner_->scheduleOnce([this](float) { flagEnable(); }, kLiveDelaySeconds, kFlagEnableKey);
}

void SettingsPanel::hide() {
    if (!open) return;
    const Vec2 p = toScreen(layout_.anchor);
    soundButton->runAction(slideAndSpin(p));
    menuButton->runAction(slideAndSpin(p));
    toggleLocked = true;
    open = false;
    buttonsLive = false;
    // A close before the buttons went live must not let them go live under the gear.
    owner_->unschedule(kFlagEnableKey);
    owner_->scheduleOnce([this](float) { touchEnable(); }, kToggleLockSeconds, kTouchEnableKey);
}

void SettingsPanel::outOfScreen() {
    // A slide still running would carry the buttons back on screen, where they would go live.
    const Vec2 off = toScreen(layout_.offScreen);
    for (Sprite* b : {gearButton, soundButton, menuButton}) {
        b->stopAllActions();
        b->setPosition(off);
    }
}

void SettingsPanel::squash(Sprite* b) { SceneLayer::pulse(b, uniformScale(), uniformScale(), 0.9); }

void SettingsPanel::touchBegan(Vec2 p) {
    const auto click = [this] { SceneLayer::playSound(layout_.click); };
    if (gearButton->boundingBox().containsPoint(p) && !toggleLocked) {
        click();
        gearButton->runAction(act::rotateBy(kSlideSeconds, 360));
        if (open) {
            hide();
        } else {
            show();
        }
    }
    if (soundButton->boundingBox().containsPoint(p) && buttonsLive) {
        click();
        squash(soundButton);
        if (MUSIC == 1) {
            audio().setBackgroundMusicVolume(0);
            soundButton->setImage("Main_Sound_Off.png");
            MUSIC = 0;
        } else {
            audio().setBackgroundMusicVolume(1.0f);
            soundButton->setImage("Main_Sound_On.png");
            MUSIC = 1;
        }
    }
    if (menuButton->boundingBox().containsPoint(p) && buttonsLive) {
        click();
        squash(menuButton);
        if (layout_.menuReleasesStack) {
            director().replaceStack(Level_Screen::createScene(), 0.5f);
        } else {
            director().replaceScene(Level_Screen::createScene(), 0.5f);
        }
    }
}
