#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/KeyListener.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "harness/TempDir.h"

struct SessionOptions {
    /// The view in pixels, and the world too until a design resolution is set.
    engine::Size size{480, 800};
    /// Draws every frame. Without it nothing is drawn or decoded until a picture is asked for.
    bool drawing = false;
    /// Where saves go; a temporary folder when empty.
    std::string dataDir;
    /// Fewer make a session faster, and its timings coarser.
    int framesPerSecond = 60;
    /// The wall clock at the start, in seconds since 1970: noon UTC on 15 June 2026.
    double startTime = 1'781'524'800;
};

/// The engine without a window, on a clock that moves only when it is stepped. There is one at a
/// time. Locations are in the world. The game forgets everything when a session ends, so the next
/// one is a restart when it gets the same data folder, and a new player when it gets none.
///
/// An asset error fails the session: the step that follows it throws `std::runtime_error`, and if
/// none follows, the end of the session aborts the program.
class Session {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

    explicit Session(const SessionOptions& options = {});
    virtual ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Launches an application and puts its first scene on stage.
    void launch(std::unique_ptr<engine::Application> application);
    /// Puts a scene on stage at once, in place of the running one.
    void show(engine::Scene* scene);
    /// The running scene; an empty one is put on stage if there is none.
    engine::Scene& scene();
    /// Adds a node to the running scene and returns it.
    template <class T>
    T* add(T* node, int z = 0) {
        scene().addChild(node, z);
        return node;
    }

    /// One frame.
    void step() { step(1.f / static_cast<float>(framesPerSecond_)); }
    virtual void step(float seconds);
    /// As many frames as `seconds` take, rounded up.
    void run(double seconds);
    /// Steps until `done` holds; false when it still does not after `limitSeconds`.
    bool runUntil(const std::function<bool()>& done, double limitSeconds);
    /// Seconds stepped so far.
    double elapsed() const { return elapsed_; }

    // Input. Each event is followed by one frame.

    void press(engine::Vec2 location);
    void moveTo(engine::Vec2 location);
    void release(engine::Vec2 location);
    void tap(engine::Vec2 location);
    /// Taps the middle of a node, whatever may cover it.
    void tap(const engine::Node* node);
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 4);
    /// Drags a scroll view by its middle until `node` is as near the middle of the screen as it
    /// gets, letting the finger rest before each release so that nothing flings.
    void scrollToMiddle(const engine::Node& node);
    void wheel(engine::Vec2 location, float notches);
    void key(engine::Key key);
    void type(std::string_view text);
    void background();
    void foreground();

    void setDrawing(bool drawing) { drawing_ = drawing; }
    /// Draws the scene as it stands, without letting time pass.
    engine::Renderer::Statistics draw();
    /// Draws the scene and reads it back.
    engine::Image capture();
    /// Draws the scene and reads back the pixel at a place in the world.
    engine::Color pixel(engine::Vec2 location);
    /// Draws the scene into a PNG file; throws when that cannot be written.
    void screenshot(const std::string& path);

    /// How many asset errors there were since the last call. They no longer fail the session.
    int takeAssetErrors();

private:
    class Screen;

    void failOnAssetErrors();

    std::unique_ptr<TempDir> saves_;
    /// The director owns it.
    Screen* screen_;
    std::unique_ptr<engine::Application> application_;
    bool drawing_;
    int framesPerSecond_;
    int knownAssetErrors_;
    double elapsed_ = 0;
};
