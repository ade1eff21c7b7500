#pragma once

namespace engine {

/// The bits per pixel that a drawing surface must have at least.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
};

/// The game as its host sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the view is made.
    virtual SurfaceFormat surfaceFormat() const { return {}; }

    /// Sets the director up and runs the first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
};

/// The engine's name and version, for the log.
constexpr const char* kVersion = "Pelmorank engine 1.0";

}  // namespace engine
