// Stand-in for the makeup stage until it is built.
#pragma once

#include "scenes/StagePlaceholder.h"

class MakeUp_View : public StagePlaceholder {
public:
    MakeUp_View() : StagePlaceholder("Level_Makeup.png") {}
    static std::unique_ptr<engine::Scene> createScene() { return createSceneOf<MakeUp_View>("MakeUp_View"); }
    static std::unique_ptr<MakeUp_View> create() { return createLayer<MakeUp_View>(); }
};
