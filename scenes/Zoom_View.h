// The eye close-up, pushed over the surgery stage: the wrinkle tool smooths the left
// eye, then the right one; finishing both pops back to the surgery stage.
#pragma once

#include "platform/Sprite.h"
#include "scenes/SceneLayer.h"
#include "scenes/SettingsPanel.h"

class Zoom_View : public SceneLayer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    static std::unique_ptr<Zoom_View> create();
    bool init() override;

    // The settings panel's operations, forwarded to the panel.
    void Setting_Show();
    void Setting_Hide();
    void Setting_OutOF_Screen();
    // One-shot: the gear answers again.
    void Setting_Touch_Enable(float elapsed);
    // One-shot: the sound and menu buttons answer.
    void Setting_Flag_Enable(float elapsed);

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    // Raises a clean eye's opacity by 5, or finishes it above 249; true when finished.
    static bool smooth(engine::Sprite* cleanEye);

    engine::Sprite* leftWrinkledEye = nullptr;
    engine::Sprite* rightWrinkledEye = nullptr;
    engine::Sprite* leftCleanEye = nullptr;
    engine::Sprite* rightCleanEye = nullptr;
    engine::Sprite* tray = nullptr;
    engine::Sprite* wrinkleTool = nullptr;
    engine::Sprite* wrinkleHand = nullptr;
    engine::Sprite* wrinkleTarget = nullptr;
    bool wrinkleHeld = false;
    engine::Sprite* contactProbe = nullptr;
    bool leftDone = false;
    bool rightClosed = true;
    bool rightDone = false;
    // Leaving through the menu also releases the surgery stage suspended beneath:
    // nothing would ever return to it.
    SettingsPanel settings{[] {
        SettingsPanelLayout layout;
        layout.menuReleasesStack = true;
        return layout;
    }()};
};
