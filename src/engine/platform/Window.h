#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Application.h"
#include "engine/scene/View.h"

struct SDL_Window;

namespace engine {

class Gpu;
class Renderer;

struct WindowOptions {
    std::string title;
    Size size{480, 800};
    /// Scales `size`, keeping its shape, to take most of the display's height.
    bool fitsDisplay = false;
    /// Draws into memory, and needs no display.
    bool offscreen = false;
    SurfaceFormat format;
};

/// A resizable window with an OpenGL ES 2 context. There is one at a time.
class Window : public View {
public:
    /// Null, after one line in the log, when there is no display or no such context.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    ~Window() override;

    Size frameSize() const override;
    /// In the units of pointer positions, which on a dense display are larger than pixels.
    Size pointerArea() const;

    Renderer& renderer() { return *renderer_; }
    /// What has been drawn and not yet presented.
    Image readPixels() const;
    void present();

private:
    Window();
    /// False when it fails; `error` then says why.
    bool create(const WindowOptions& options, std::string& error);

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Gpu> gpu_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
