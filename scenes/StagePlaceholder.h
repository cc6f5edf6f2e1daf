// A stand-in for a stage that is not built yet: its stage card and the settings
// panel, so the player can look and go back to the stage selection.
#pragma once

#include "scenes/SceneLayer.h"
#include "scenes/SettingsPanel.h"

class StagePlaceholder : public SceneLayer {
public:
    explicit StagePlaceholder(const char* cardImage) : cardImage_(cardImage) {}
    bool init() override;

private:
    bool onTouchBegan(const engine::Touch& touch) override;

    const char* cardImage_;
    SettingsPanel settings;
};
