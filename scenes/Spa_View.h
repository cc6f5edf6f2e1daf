// Stand-in for the spa stage until it is built.
#pragma once

#include "scenes/StagePlaceholder.h"

class Spa_View : public StagePlaceholder {
public:
    Spa_View() : StagePlaceholder("Level_Spa.png") {}
    static std::unique_ptr<engine::Scene> createScene() { return createSceneOf<Spa_View>("Spa_View"); }
    static std::unique_ptr<Spa_View> create() { return createLayer<Spa_View>(); }
};
