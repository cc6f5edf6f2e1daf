// Stand-in for the dress-up stage until it is built.
#pragma once

#include "scenes/StagePlaceholder.h"

class DressUp_View : public StagePlaceholder {
public:
    DressUp_View() : StagePlaceholder("Level_dressup.png") {}
    static std::unique_ptr<engine::Scene> createScene() { return createSceneOf<DressUp_View>("DressUp_View"); }
    static std::unique_ptr<DressUp_View> create() { return createLayer<DressUp_View>(); }
};
