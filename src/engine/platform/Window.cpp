/*
 * Opens an SDL window with an OpenGL ES 2 context and keeps track of where frames lie in it.
 * Opening goes through the hints, the video driver, the window, its context, the Gpu and the
 * Renderer in that order, and the destructor undoes however much of it was reached. fitFrames
 * takes a snapshot of the window's sizes, from which the margins, the pixel reads and pointerFrame
 * work until it is called again. Presenting paints the margins from the frame just drawn and then
 * swaps the buffers.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/DriverThreads.h"
#include "engine/platform/Gpu.h"
#include "engine/platform/ImageFile.h"
#include "engine/platform/Margins.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;
constexpr int kFramesBetweenMargins = 3;

// SDL reads the driver hint as it starts video, so this runs before startVideo. The override
// priority lets the offscreen driver win over one named in the environment; the other hints give
// way to the environment.
void setHints(const WindowOptions& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nothing reads events offscreen, so an interrupt must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise a touch would arrive a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

bool isSet(const char* value) {
    return value && *value;
}

/// False when there is no display. Unless a driver was asked for, one that shows nothing is none.
bool startVideo() {
    // Also true when the environment names a driver, since SDL looks for a hint there too.
    const bool asked = isSet(SDL_GetHint(SDL_HINT_VIDEODRIVER));
    const bool named = isSet(std::getenv("DISPLAY")) || isSet(std::getenv("WAYLAND_DISPLAY"));
    if (!(asked || named) || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (asked || (driver != "offscreen" && driver != "dummy")) return true;
    // After false, videoStarted_ stays false and the destructor leaves video alone, so it is
    // stopped here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

/// A graphics driver that is unloaded leaves memory behind, which a leak checker blames on us.
void keepLibrariesLoaded() {
    // The names are gathered first and opened afterwards, because the loader may hold its lock
    // while it calls back. RTLD_NOLOAD brings in nothing new and RTLD_NODELETE pins what is there,
    // so this has to follow the creation of the context, which loads the driver.
    std::vector<std::string> names;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// SDL applies these to windows made later, so they are set before SDL_CreateWindow.
void requestContext(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

// Enlarges as well as shrinks. With 1920 x 1080 usable, the room is 1728 x 972; a size of 480 x
// 800 is scaled by the smaller of 3.6 and 1.215, to about 583 x 972. Neither side of `size` may be
// zero.
Size fittedToDisplay(Size size) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return size;
    const Size room = Size(display.w, display.h) * kShareOfDisplay;
    return size * std::min(room.width / size.width, room.height / size.height);
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    // The constructor is private, out of reach of std::make_unique. If create fails, leaving this
    // method destroys the half-made window and releases what it had opened.
    std::unique_ptr<Window> window(new Window);
    std::string error;
    if (window->create(options, error)) return window;
    log("cannot open a window: %s", error.c_str());
    return nullptr;
}

Window::Window() = default;

bool Window::create(const WindowOptions& options, std::string& error) {
    setHints(options);
    videoStarted_ = startVideo();
    if (!videoStarted_) {
        error = "there is no display";
        return false;
    }

    if (!roomForDriverThreads(error)) return false;
    requestContext(options.format);
    const Size size = options.fitsDisplay ? fittedToDisplay(options.size) : options.size;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.width), static_cast<int>(size.height),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Catches a failed window too, since context_ is then still null.
    if (!context_) {
        error = std::string("there is no OpenGL ES 2 context (") + SDL_GetError() + ")";
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    keepLibrariesLoaded();
    if (!options.icon.empty()) showIcon(options.icon);

    gpu_ = Gpu::create(error);
    if (!gpu_) return false;
    renderer_ = std::make_unique<Renderer>(*gpu_);
    // Needs gpu_, and gives surface_ and frame_ their first values before a caller can ask for
    // them.
    fitFrames({});
    return true;
}

// A failure here costs the icon and not the window.
void Window::showIcon(const std::string& name) {
    const auto bytes = readAsset(name);
    if (!bytes) return;
    std::string error;
    auto image = decodeImage(*bytes, error);
    if (!image) return reportAssetError(name, error);
    // The surface borrows the pixels of `image`, which must outlive it. SDL keeps its own copy for
    // the window, so both may go afterwards.
    SDL_Surface* const icon =
        SDL_CreateRGBSurfaceWithFormatFrom(image->pixels.data(), image->width, image->height, 32,
                                           image->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

// The renderer refers to the Gpu, and the Gpu works through the context, so they go in that order.
// The checks are for a create that stopped midway.
Window::~Window() {
    renderer_.reset();
    gpu_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

// Resizing the window changes nothing here until this is called again.
void Window::fitFrames(Size shape) {
    surface_ = drawableSize();
    pointerSurface_ = pointerArea();
    frame_ = fittedFrame(surface_, shape);
    gpu_->placeFrames(frame_, surface_);
}

Size Window::pointerArea() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

// Turns pixels from the lower left into pointer units from the top left. With a surface of 1000 x
// 2000 pixels, a window of 500 x 1000 units and a frame of 1000 x 1600 at (0, 200), the top is
// (2000 - 1800) * 0.5 = 100 and the size 500 x 800.
Rect Window::pointerFrame() const {
    if (surface_.width <= 0 || surface_.height <= 0) return {};
    const float across = pointerSurface_.width / surface_.width;
    const float down = pointerSurface_.height / surface_.height;
    return {frame_.minX() * across, (surface_.height - frame_.maxY()) * down,
            frame_.size.width * across, frame_.size.height * down};
}

void Window::fillMargins() {
    if (frame_ == Rect({}, surface_)) return;
    // Reading the frame back makes the processor wait for the graphics card, so the colours are
    // taken twenty times a second, which keeps up with a scene that fades.
    const bool moved = !(marginsFrame_ == frame_) || !(marginsSurface_ == surface_);
    // Taking the colours sets the count to 0. The next two calls reach 1 and 2 and reuse margins_;
    // the third reaches 3 and takes them again. A moved frame or resized surface does not wait for
    // that.
    if (moved || ++framesSinceMargins_ >= kFramesBetweenMargins) {
        margins_ = marginsAround(frame_, surface_,
                                 [this](const Rect& box) { return gpu_->readPixels(box); });
        marginsFrame_ = frame_;
        marginsSurface_ = surface_;
        framesSinceMargins_ = 0;
    }
    gpu_->paintSurface(margins_);
}

// Call it before present: a swap leaves the contents of the back buffer undefined.
Image Window::readPixels() const {
    return gpu_->readPixels({{}, surface_});
}

void Window::present() {
    fillMargins();
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
