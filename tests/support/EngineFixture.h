// A fixture that keeps an engine current for each test: nodes and textures belong to one,
// which numbers them and counts the steps.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"

class EngineFixture : public ::testing::Test {
private:
    engine::Engine engine_{engine::EngineOptions{}};
};
