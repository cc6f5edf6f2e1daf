// A fixture that keeps a bare engine current for each test: nodes and textures belong to
// one, which numbers them and counts the steps.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/TestEngine.h"

class EngineFixture : public ::testing::Test {
private:
    std::unique_ptr<engine::Engine> engine_ = offscreenEngine("", engine::kDesignSize);
};
