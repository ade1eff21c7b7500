#include "engine/platform/DesktopHost.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/input/EventDispatcher.h"
#include "engine/platform/SoundDevice.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float kLongestFrameSeconds = 0.1f;
constexpr int kMouseTouch = -1;

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        default:
            return std::nullopt;
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    const auto key = keyOf(event.keysym.sym);
    if (!key) return;
    if (event.type == SDL_KEYDOWN) return events().keyPressed(*key);
    events().keyReleased(*key);
}

/// Input methods show their own windows, so they are switched on only for a text field.
void followTextFocus() {
    const bool typing = events().textFocus() != nullptr;
    if (typing == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (typing) return SDL_StartTextInput();
    SDL_StopTextInput();
}

/// Turns the window's events into the engine's, and paces the frames.
class FrameLoop {
public:
    FrameLoop(Application& application, Window& window)
        : application_(application), window_(window) {}

    void run() {
        while (!director().isEnding()) {
            handleEvents();
            if (director().isEnding()) return;
            director().step(secondsSinceLastFrame());
            followTextFocus();
            // The world keeps its shape, in a window of any.
            window_.fitFrames(director().designResolution().value_or(Size()));
            director().draw(window_.renderer());
            window_.present();
            sleepUntilNextFrame();
        }
    }

private:
    /// Sleeps while minimised. Events that follow a change of scene wait for the new scene.
    void handleEvents() {
        SDL_Event event;
        while (!director().isEnding() && !director().isChangingScene() &&
               (minimized_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
            handle(event);
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                return director().end();
            case SDL_WINDOWEVENT:
                return handleWindow(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return handleButton(event.button);
            case SDL_MOUSEMOTION:
                pointer_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
                // The button was let go where the window could not see it.
                if (!(event.motion.state & SDL_BUTTON_LMASK)) cancelMouseTouch();
                return moveTouch(kMouseTouch, pointer_);
            case SDL_MOUSEWHEEL:
                if (const auto place = worldAt(pointer_)) {
                    events().wheelTurned(*place, event.wheel.preciseY);
                }
                return;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                return handleFinger(event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return handleKey(event.key);
            case SDL_TEXTINPUT:
                return events().textTyped(event.text.text);
            default:
                return;
        }
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        pointer_ = {static_cast<float>(event.x), static_cast<float>(event.y)};
        if (event.type == SDL_MOUSEBUTTONDOWN) return beginTouch(kMouseTouch, pointer_);
        endTouch(kMouseTouch, pointer_);
    }

    void handleFinger(const SDL_TouchFingerEvent& event) {
        // A touchpad's fingers move the mouse; they do not point at the window.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const int id = static_cast<int>(event.fingerId);
        const Vec2 point = window_.pointerAt(event.x, event.y);
        if (event.type == SDL_FINGERDOWN) return beginTouch(id, point);
        if (event.type == SDL_FINGERMOTION) return moveTouch(id, point);
        endTouch(id, point);
    }

    // A touch starts only on the frame, and a touch that leaves it stays at its edge.

    void cancelTouches() {
        touching_.clear();
        events().cancelTouches();
    }

    void cancelMouseTouch() {
        if (touching_.erase(kMouseTouch) > 0) events().cancelTouch(kMouseTouch);
    }

    void beginTouch(int id, Vec2 point) {
        const auto place = worldAt(point);
        if (!place) return;
        touching_.insert(id);
        events().touchBegan(id, *place);
    }

    void moveTouch(int id, Vec2 point) {
        if (touching_.contains(id)) events().touchMoved(id, edgeOfWorldAt(point));
    }

    void endTouch(int id, Vec2 point) {
        if (touching_.erase(id) > 0) events().touchEnded(id, edgeOfWorldAt(point));
    }

    /// The place in the world under a point of the window, given in pointer units from its top
    /// left. Nothing in the margins around the frame.
    std::optional<Vec2> worldAt(Vec2 point) const {
        const Rect frame = window_.pointerFrame();
        const bool inside = point.x >= frame.minX() && point.x < frame.maxX() &&
                            point.y >= frame.minY() && point.y < frame.maxY();
        if (!inside) return std::nullopt;
        return edgeOfWorldAt(point);
    }

    /// The same, but in the margins the nearest place on the world's edge.
    Vec2 edgeOfWorldAt(Vec2 point) const {
        const Rect frame = window_.pointerFrame();
        const Size world = director().visibleSize();
        if (frame.size.width <= 0 || frame.size.height <= 0) return {};
        const float across = std::clamp((point.x - frame.minX()) / frame.size.width, 0.f, 1.f);
        const float down = std::clamp((point.y - frame.minY()) / frame.size.height, 0.f, 1.f);
        return {across * world.width, (1 - down) * world.height};
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                return setMinimized(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                return setMinimized(false);
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Another window may take the release of a press that began here. A finger's touch
                // still ends when the finger is lifted.
                return cancelMouseTouch();
            default:
                return;
        }
    }

    void setMinimized(bool minimized) {
        if (std::exchange(minimized_, minimized) == minimized) return;
        if (minimized) {
            cancelTouches();
            application_.onBackground();
        } else {
            application_.onForeground();
            lastFrame_ = Clock::now();
        }
    }

    float secondsSinceLastFrame() {
        const auto now = Clock::now();
        const Seconds passed = now - std::exchange(lastFrame_, now);
        return std::min(passed.count(), kLongestFrameSeconds);
    }

    void sleepUntilNextFrame() {
        nextFrame_ += std::chrono::round<Clock::duration>(Seconds(director().frameInterval()));
        nextFrame_ = std::max(nextFrame_, Clock::now());
        std::this_thread::sleep_until(nextFrame_);
    }

    Application& application_;
    Window& window_;
    /// In pointer units from the window's top left.
    Vec2 pointer_;
    /// The touches that began on the frame and have not ended.
    std::set<int> touching_;
    bool minimized_ = false;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
};

}  // namespace

int runOnDesktop(Application& application, WindowOptions options) {
    options.format = application.surfaceFormat();
    auto opened = Window::open(options);
    if (!opened) return EXIT_FAILURE;
    Window& window = *opened;
    director().setView(std::move(opened));

    const SoundDevice speakers;
    const bool launched = application.onLaunch();
    if (launched) FrameLoop(application, window).run();
    director().reset();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace engine
