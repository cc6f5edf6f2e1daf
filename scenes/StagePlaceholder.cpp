// Stand-in stage: background, card, settings panel.
#include "scenes/StagePlaceholder.h"

// The base layer must initialise first, and a failure there stops the build. Touches are requested
// last, once the settings panel that receives them has been created.
bool StagePlaceholder::init() {
    if (!Layer::init()) return false;
    readVisibleSize();
    addSprite("background", "Level_BG.png", Placement::Background);
    addSprite("card", cardImage_, Placement::Ratios, 384, 512);
    settings.create(*this, SCALE_RATIO_X, SCALE_RATIO_Y);
    listenForTouches();
    return true;
}

bool StagePlaceholder::onTouchBegan(const engine::Touch& touch) {
    settings.touchBegan(touch.location);
    return true;
}
