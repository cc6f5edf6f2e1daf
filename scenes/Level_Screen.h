// The stage selection: one stage icon at a time, paged with next and previous, the
// icon in view opens its stage, home goes back to the title. A stage whose files have not
// arrived yet (in the browser) opens once they are in; its icon swells gently meanwhile.
#pragma once

#include "scenes/SceneLayer.h"

class Level_Screen : public SceneLayer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    static std::unique_ptr<Level_Screen> create();
    bool init() override;
    // One-shot: re-opens the paging buttons.
    void touch_Enable(float elapsed);
    // One-shot, repeated while a stage waits for its files: opens it once they are in.
    void stage_Files_Check(float elapsed);

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    // Turns one page forward (+1) or back (-1), moving the leaving and entering icons.
    void turnPage(int direction);
    engine::Sprite* iconOfPage(int page) const;
    void openStage(engine::Sprite* icon, const char* stageClass, std::unique_ptr<engine::Scene> (*createStage)());
    // Ends the wait for a stage's files without opening it.
    void stopWaiting();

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
    // The stage tapped before its files arrived: its icon, class and builder; null when none.
    engine::Sprite* waitingIcon = nullptr;
    const char* waitingClass = nullptr;
    std::unique_ptr<engine::Scene> (*waitingStage)() = nullptr;
};
