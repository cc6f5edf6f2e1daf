// Reaches a stage the way a player does: from the title screen through the stage
// selection, paging to the stage's card and tapping it.
#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "support/GameHarness.h"

// The stage selection's pages, in their order.
enum class StagePage { Surgery, Spa, Makeup, DressUp };

// Launches the game and taps play; returns once the stage selection takes touches.
void openStageSelection(GameHarness& game);
// Launches the game, opens the stage on `page` and returns once its fade has ended.
void openStageFromTitle(GameHarness& game, StagePage page);
// From the stage selection at its first page: opens the stage on `page` and returns once
// its fade has ended.
void openStage(GameHarness& game, StagePage page);

// The screens every quick-touch case is played on: the design, a taller phone and a
// tablet of the design's shape at twice its size.
const std::vector<engine::Size>& phoneScreens();
// A test-name suffix for a screen, such as "720x1280".
std::string screenName(engine::Size screen);
