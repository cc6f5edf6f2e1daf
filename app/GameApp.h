// The application object: configures the surface, shows the title screen and pauses
// and resumes with the host.
#pragma once

#include "platform/Application.h"

class GameApp : public engine::Application {
public:
    void initSurfaceAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
