// Settings panel: open and close with their locks, the sound toggle and the menu.
#include "scenes/SettingsPanel.h"

#include <cmath>

#include "app/Globals.h"
#include "platform/Actions.h"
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

}  // namespace

void SettingsPanel::create(SceneLayer& owner) {
    owner_ = &owner;
    open = toggleLocked = buttonsLive = false;
    const Vec2 p = layout_.anchor;
    gearButton = owner.addSprite("gearButton", "Main_Setting.png", Placement::Uniform, p.x, p.y, 1, 30);
    soundButton = owner.addSprite("soundButton", SceneLayer::soundImage(), Placement::Uniform, p.x, p.y, 1, 28);
    SceneLayer::showSoundSetting(soundButton);
    menuButton = owner.addSprite("menuButton", "Main_Menu.png", Placement::Uniform, p.x, p.y, 1, 28);
}

void SettingsPanel::show() {
    if (open) return;
    if (beforeShow_) beforeShow_();
    soundButton->runAction(slideAndSpin(owner_->toScreen(layout_.soundOpen)));
    menuButton->runAction(slideAndSpin(owner_->toScreen(layout_.menuOpen)));
    toggleLocked = true;
    open = true;
    owner_->scheduleOnce([this](float) { touchEnable(); }, kToggleLockSeconds, kTouchEnableKey);
    owner_->scheduleOnce([this](float) { flagEnable(); }, kLiveDelaySeconds, kFlagEnableKey);
}

void SettingsPanel::hide() {
    if (!open) return;
    const Vec2 p = owner_->toScreen(layout_.anchor);
    // A close may come while the opening slide still runs (the dress-up wardrobe icons
    // close the panel): that slide is stopped, and the spin back ends upright, on the
    // whole turn nearest to one more turn, with a squash in progress eased back.
    for (Sprite* b : {soundButton, menuButton}) {
        b->stopAllActions();
        const float upright = 360 * std::round((b->rotation() + 360) / 360);
        b->runAction(act::spawn(act::moveTo(kSlideSeconds, p), act::rotateTo(kSlideSeconds, upright),
                                act::scaleTo(kSlideSeconds, owner_->uniformScale())));
    }
    toggleLocked = true;
    open = false;
    buttonsLive = false;
    // A close before the buttons went live must not let them go live under the gear.
    owner_->unschedule(kFlagEnableKey);
    owner_->scheduleOnce([this](float) { touchEnable(); }, kToggleLockSeconds, kTouchEnableKey);
}

void SettingsPanel::outOfScreen() {
    // A slide still running would carry the buttons back on screen, where they would go live.
    const Vec2 off = owner_->toScreen(layout_.offScreen);
    for (Sprite* b : {gearButton, soundButton, menuButton}) {
        b->stopAllActions();
        b->setPosition(off);
    }
}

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
        owner_->squashUniform(soundButton);
        SceneLayer::toggleSoundSetting(soundButton);
    }
    if (menuButton->boundingBox().containsPoint(p) && buttonsLive) {
        click();
        owner_->squashUniform(menuButton);
        if (layout_.menuReleasesStack) {
            director().replaceStack(Level_Screen::createScene(), 0.5f);
        } else {
            director().replaceScene(Level_Screen::createScene(), 0.5f);
        }
    }
}
