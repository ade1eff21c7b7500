/*
 * Drives the engine frame by frame from a test program. The constructor sets the data folder, the
 * clock and the view, and the input methods hand an event to the engine and then step. A step
 * moves the clock, runs the director, draws if asked to and last of all checks for asset errors,
 * so that errors raised while drawing count as well. The window is created on first use, by way of
 * `Screen`, so a session that draws nothing opens none.
 */
#include "harness/Session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "engine/base/Assets.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/ImageFile.h"
#include "engine/platform/Window.h"
#include "harness/Profile.h"

using engine::director;
using engine::events;
using engine::Vec2;

namespace {

constexpr int kFinger = 0;

// The small allowance keeps a rounding error from costing a frame: a product of 30.0005 gives 30
// frames, while 30.6 gives 31.
long framesIn(double seconds, int framesPerSecond) {
    constexpr double kRoundingError = 1e-3;
    return std::lround(std::ceil(seconds * framesPerSecond - kRoundingError));
}

}  // namespace

/// A view that opens an offscreen window only once something is to be drawn.
class Session::Screen : public engine::View {
public:
    explicit Screen(engine::Size size) : size_(size) {}

    engine::Size frameSize() const override { return size_; }

    engine::Window& window() {
        if (!window_) window_ = engine::Window::open({.size = size_, .offscreen = true});
        if (!window_) throw std::runtime_error("cannot draw offscreen");
        return *window_;
    }

private:
    engine::Size size_;
    std::unique_ptr<engine::Window> window_;
};

// Counting starts from the errors already known to the engine, so those of an earlier session are
// not blamed on this one.
Session::Session(const SessionOptions& options)
    : saves_(options.dataDir.empty() ? std::make_unique<TempDir>() : nullptr),
      drawing_(options.drawing),
      framesPerSecond_(options.framesPerSecond),
      knownAssetErrors_(engine::assetErrorCount()) {
    engine::files::setDataDir(saves_ ? saves_->path() : options.dataDir);
    engine::clock::set(options.startTime);
    auto screen = std::make_unique<Screen>(options.size);
    // The plain pointer has to be taken before the view is moved into the director.
    screen_ = screen.get();
    director().setView(std::move(screen));
    // Opening the window now makes a session that cannot draw fail here and not at its first
    // frame.
    if (drawing_) screen_->window();
}

Session::~Session() {
    // Members are destroyed after this body, so the application and the temporary folder still
    // exist while the director lets go of the scene.
    director().reset();
    profile::forget();
    engine::clock::followSystem();
    // A destructor cannot let an exception out, hence the abort. If an exception is already on its
    // way, it is left to tell what went wrong.
    if (takeAssetErrors() > 0 && std::uncaught_exceptions() == 0) {
        std::fputs("the session ended after an asset error\n", stderr);
        std::abort();
    }
}

void Session::launch(std::unique_ptr<engine::Application> application) {
    application_ = std::move(application);
    if (!application_->onLaunch()) throw std::runtime_error("the application did not launch");
    director().changeScene();
}

void Session::show(engine::Scene* scene) {
    director().replaceScene(scene);
    director().changeScene();
}

engine::Scene& Session::scene() {
    // A scene change that is still pending is carried out first, so the answer is the scene that
    // the next frame would run.
    director().changeScene();
    if (!director().runningScene()) show(engine::Scene::create());
    return *director().runningScene();
}

void Session::step(float seconds) {
    elapsed_ += seconds;
    // The clock moves first, so that code run in this frame reads the new time.
    engine::clock::advance(seconds);
    director().step(seconds);
    if (drawing_) {
        draw();
        screen_->window().present();
    }
    failOnAssetErrors();
}

void Session::run(double seconds) {
    for (long frames = framesIn(seconds, framesPerSecond_); frames > 0; --frames) step();
}

bool Session::runUntil(const std::function<bool()>& done, double limitSeconds) {
    // The condition is tested before each frame and once more after the last: 2 seconds at 60
    // frames make at most 120 steps and 121 tests. A limit of 0 tests once without stepping.
    for (long frames = framesIn(limitSeconds, framesPerSecond_); !done(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void Session::press(Vec2 location) {
    events().touchBegan(kFinger, location);
    step();
}

void Session::moveTo(Vec2 location) {
    events().touchMoved(kFinger, location);
    step();
}

void Session::release(Vec2 location) {
    events().touchEnded(kFinger, location);
    step();
}

void Session::tap(Vec2 location) {
    press(location);
    release(location);
}

void Session::tap(const engine::Node* node) {
    if (!node) throw std::invalid_argument("there is no node to tap");
    tap(node->toWorld(node->contentSize().center()));
}

void Session::drag(Vec2 from, Vec2 to, int moves) {
    press(from);
    // With 4 moves the finger stops at a quarter, a half, three quarters and the end. With 0 it is
    // pressed at one place and released at the other.
    for (int move = 1; move <= moves; ++move) {
        moveTo(engine::mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    }
    release(to);
}

void Session::scrollToMiddle(const engine::Node& node) {
    constexpr float kLongestDrag = 300;
    // A shorter drag would be a tap.
    constexpr float kShortestDrag = 10;
    constexpr double kRestingSeconds = 0.5;
    const Vec2 middle = director().visibleSize().center();
    const auto offset = [&] { return middle.y - node.toWorld(node.anchorInPoints()).y; };
    // Where the view follows the finger exactly, an offset of 700 takes drags of 300, 300 and 100.
    // An offset that a drag did not change means the view is at its end, which also ends the loop.
    for (float before = 0; std::abs(offset()) > kShortestDrag && offset() != before;) {
        before = offset();
        const Vec2 end = middle + Vec2(0, std::clamp(before, -kLongestDrag, kLongestDrag));
        press(middle);
        moveTo(end);
        run(kRestingSeconds);
        release(end);
    }
}

void Session::wheel(Vec2 location, float notches) {
    events().wheelTurned(location, notches);
    step();
}

void Session::key(engine::Key key) {
    events().keyPressed(key);
    events().keyReleased(key);
    step();
}

void Session::type(std::string_view text) {
    events().textTyped(text);
    step();
}

void Session::background() {
    events().cancelTouches();
    // There is no application when the scene came from `show` alone.
    if (application_) application_->onBackground();
    step();
}

void Session::foreground() {
    if (application_) application_->onForeground();
    step();
}

engine::Renderer::Statistics Session::draw() {
    engine::Renderer& renderer = screen_->window().renderer();
    director().draw(renderer);
    return renderer.statistics();
}

engine::Image Session::capture() {
    draw();
    return screen_->window().readPixels();
}

engine::Color Session::pixel(Vec2 location) {
    const engine::Image image = capture();
    const engine::Size world = director().visibleSize();
    // World y runs up and image rows run down, so the row is flipped. With both 800 high, y = 0
    // reads row 799, and y = 800 is clamped to read row 0.
    const auto index = [](float fraction, int count) {
        return std::clamp(static_cast<int>(fraction * static_cast<float>(count)), 0, count - 1);
    };
    return image.at(index(location.x / world.width, image.width),
                    image.height - 1 - index(location.y / world.height, image.height));
}

void Session::screenshot(const std::string& path) {
    if (!engine::savePng(capture(), path)) throw std::runtime_error("cannot write " + path);
}

int Session::takeAssetErrors() {
    const int count = engine::assetErrorCount();
    // The new count becomes the known one: 5 errors with 3 known give 2, and an immediate second
    // call gives 0. An error that has made a step throw is therefore not reported again at the
    // end.
    return count - std::exchange(knownAssetErrors_, count);
}

void Session::failOnAssetErrors() {
    if (takeAssetErrors() > 0)
        throw std::runtime_error("an asset is missing or broken: see the log");
}
