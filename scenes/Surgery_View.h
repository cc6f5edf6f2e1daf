// Stand-in for the surgery stage until it is built.
#pragma once

#include "scenes/StagePlaceholder.h"

class Surgery_View : public StagePlaceholder {
public:
    Surgery_View() : StagePlaceholder("Level_Surgery.png") {}
    static std::unique_ptr<engine::Scene> createScene() { return createSceneOf<Surgery_View>("Surgery_View"); }
    static std::unique_ptr<Surgery_View> create() { return createLayer<Surgery_View>(); }
};
