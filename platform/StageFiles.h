// Whether a scene's pictures and sounds are here yet. In the browser the title's and the
// stage selection's files come first and each stage's follow in the background; on the
// desktop and headless every file is always here.
#pragma once

#include <string>

namespace engine {

class StageFiles {
public:
    virtual ~StageFiles() = default;
    // Whether every file the scene class (such as "Spa_View") needs has arrived.
    virtual bool ready(const std::string& sceneClass) = 0;
    // The player waits for that scene's files: they come first, and the page shows how much
    // is left (or why they do not come, with a button that tries again).
    virtual void awaiting(const std::string& sceneClass) = 0;
    // The wait is over: the scene opened, or the player chose something else.
    virtual void stopAwaiting() = 0;
};

StageFiles& stageFiles();

}  // namespace engine
