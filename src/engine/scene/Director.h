#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine {

/// Keeps the stack of scenes and makes frames happen.
class Director {
public:
    static Director& instance();

    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view) { view_ = std::move(view); }

    /// The size of the world, which is stretched to fit the view exactly.
    void setDesignResolution(Size size) { designResolution_ = size; }
    std::optional<Size> designResolution() const { return designResolution_; }
    /// The design resolution or, until there is one, the size of the view.
    Size visibleSize() const;

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    // Scenes change between frames. A null scene is ignored.

    /// Ends the top scene, if there is one, and runs this in its place.
    void replaceScene(Scene* scene);
    /// The scene underneath waits until this one is popped.
    void pushScene(Scene* scene);
    /// Popping the last scene ends the program.
    void popScene();
    /// Null until the first scene has come on stage.
    Scene* runningScene() const { return running_; }

    /// A node that is always on stage and never drawn, for timers that outlive scenes.
    Node& backstage() { return *backstage_; }

    /// While animation is stopped no time passes for actions and timers.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }

    /// Asks the host to end the program after this frame.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    // For hosts.

    /// One frame: runs actions and timers, changes the scene, and frees what was let go.
    void step(float seconds);
    /// Whether the top of the stack is yet to come on stage.
    bool isChangingScene() const;
    /// Brings it on stage now. Not for use inside a handler.
    void changeScene();
    /// Draws the running scene as one frame.
    void draw(Renderer& renderer);
    /// Ends every scene, timer and listener, empties the caches and closes the view.
    void reset();

private:
    Director();

    std::unique_ptr<View> view_;
    std::optional<Size> designResolution_;
    float frameInterval_;
    std::vector<Ref<Scene>> stack_;
    /// Scenes taken off the stack, to be ended when the frame is over.
    std::vector<Ref<Scene>> dropped_;
    Ref<Scene> running_;
    Ref<Node> backstage_;
    bool sceneChanged_ = false;
    bool animating_ = true;
    bool ending_ = false;
};

inline Director& director() {
    return Director::instance();
}

}  // namespace engine
