// The application base: the host calls these four operations, and the base keeps the
// single instance for the life of the process.
#pragma once

#include <memory>

namespace engine {

// Bits per channel of the drawing surface, asked for before the window exists.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
public:
    virtual ~Application() = default;

    virtual void initSurfaceAttributes() = 0;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Registers the instance; a second registration replaces the first.
    static void install(std::unique_ptr<Application> app);
    static Application* instance();
    static void setSurfaceAttributes(const SurfaceAttributes& attributes);
    static SurfaceAttributes surfaceAttributes();
};

}  // namespace engine
