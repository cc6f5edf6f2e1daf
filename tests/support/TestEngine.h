// A bare engine for engine tests: a visible size, an asset folder and the offscreen view
// software drawing makes, with no game running on it.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"

std::unique_ptr<engine::Engine> offscreenEngine(const std::string& assetDir, engine::Size visibleSize);
