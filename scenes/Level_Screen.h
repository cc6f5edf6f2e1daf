// The stage selection: one stage icon at a time, paged with next and previous, the
// icon in view opens its stage, home goes back to the title.
#pragma once

#include "scenes/SceneLayer.h"

class Level_Screen : public SceneLayer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    static std::unique_ptr<Level_Screen> create();
    bool init() override;
    // One-shot: re-opens the paging buttons.
    void touch_Enable(float elapsed);

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    // Turns one page forward (+1) or back (-1), moving the leaving and entering icons.
    void turnPage(int direction);
    engine::Sprite* iconOfPage(int page) const;
    void openStage(engine::Sprite* icon, std::unique_ptr<engine::Scene> (*createStage)());

    engine::Sprite* background = nullptr;
    engine::Sprite* levelNextButton = nullptr;
    engine::Sprite* levelPreviousButton = nullptr;
    engine::Sprite* spaIcon = nullptr;
    engine::Sprite* makeupIcon = nullptr;
    engine::Sprite* dressupIcon = nullptr;
    engine::Sprite* surgeryIcon = nullptr;
    engine::Sprite* homeButton = nullptr;
    int page = 0;
    bool touchLocked = false;
};
