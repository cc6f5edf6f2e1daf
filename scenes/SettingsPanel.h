// The settings corner every stage carries: a gear that fans a sound button and a menu
// button out below it. Stages own one and forward their Setting_* operations to it.
#pragma once

#include <functional>
#include <utility>

#include "platform/Node.h"
#include "platform/Sprite.h"

class SceneLayer;

struct SettingsPanelLayout {
    // Design points: where the three buttons rest, where sound and menu open to, and
    // where Setting_OutOF_Screen parks them.
    engine::Vec2 anchor{701, 866};
    engine::Vec2 soundOpen{701, 768};
    engine::Vec2 menuOpen{701, 673};
    engine::Vec2 offScreen{1200, 866};
    // The click of this stage's buttons.
    const char* click = "Button.mp3";
    // Leaving through the menu also releases the scenes suspended beneath this one.
    bool menuReleasesStack = false;
};

// The panel's sprites and its three flags.
class SettingsPanel {
public:
    explicit SettingsPanel(SettingsPanelLayout layout = {}) : layout_(layout) {}

    // Creates the three buttons on the owner at their place in its layout, and sets
    // the music volume from the sound setting.
    void create(SceneLayer& owner);

    // Work the stage needs done each time the panel starts to open (the dress-up stage
    // clears its wardrobe from under the opening buttons).
    void setBeforeShow(std::function<void()> beforeShow) { beforeShow_ = std::move(beforeShow); }

    // Fans the sound and menu buttons out over 0.5 s; they go live 0.7 s later.
    void show();
    // Folds them back under the gear over 0.5 s and takes them out of play at once.
    void hide();
    // Parks the three buttons off screen at once, ending any slide in progress.
    void outOfScreen();
    // The 0.5 s lock after an open or close is over.
    void touchEnable() { toggleLocked = false; }
    // The sound and menu buttons answer taps from now on.
    void flagEnable() { buttonsLive = true; }
    // The gear, sound and menu tests of the stage's touch-began handler; each runs
    // independently of the others.
    void touchBegan(engine::Vec2 location);

    engine::Sprite* gearButton = nullptr;
    engine::Sprite* soundButton = nullptr;
    engine::Sprite* menuButton = nullptr;
    bool open = false;
    bool toggleLocked = false;
    bool buttonsLive = false;

private:
    SettingsPanelLayout layout_;
    std::function<void()> beforeShow_;
    SceneLayer* owner_ = nullptr;
};
