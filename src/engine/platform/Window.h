#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Quad.h"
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
    /// The packaged picture to show as the window's icon, if any.
    std::string icon;
};

/// A resizable window with an OpenGL ES 2 context. There is one at a time. Its frames may take
/// part of it, and the margins around them are filled with their own colours.
class Window : public View {
public:
    /// Null, after one line in the log, when there is no display or no such context.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    ~Window() override;

    /// Of the frame placed last. At first frames take the whole window.
    Size frameSize() const override { return frame_.size; }

    /// Places the frames from now on in the window as it now is: of `shape`, centred and as large
    /// as fits, or over the whole window when `shape` is empty.
    void fitFrames(Size shape);
    /// In the units of pointer positions, which on a dense display are larger than pixels.
    Size pointerArea() const;
    /// Where frames are placed, in the same units from the window's top left, as the window was
    /// when they were fitted.
    Rect pointerFrame() const;
    /// A point given as shares of the window's width and height from its top left, in the same
    /// units and of the same window.
    Vec2 pointerAt(float across, float down) const {
        return {across * pointerSurface_.width, down * pointerSurface_.height};
    }

    Renderer& renderer() { return *renderer_; }
    /// Fills what the frame leaves of the window. Presenting does it too.
    void fillMargins();
    /// What has been drawn and not yet presented, over the whole window.
    Image readPixels() const;
    void present();

private:
    Window();
    /// False when it fails; `error` then says why.
    bool create(const WindowOptions& options, std::string& error);
    void showIcon(const std::string& name);
    Size drawableSize() const;

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Gpu> gpu_;
    std::unique_ptr<Renderer> renderer_;
    /// In pixels: the whole window, and the frame within it from its lower left.
    Size surface_;
    Rect frame_;
    /// The whole window in pointer units.
    Size pointerSurface_;
    /// What fills the margins, taken anew from the frame now and then, and where it was taken.
    std::vector<Quad> margins_;
    Rect marginsFrame_;
    Size marginsSurface_;
    int framesSinceMargins_ = 0;
};

}  // namespace engine
