/*
 * Keeps the stack of scenes and carries out changes to it at set points of a frame.
 * `replaceScene`, `pushScene` and `popScene` only edit the stack and the list of dropped scenes;
 * `changeScene` later takes the old scene off stage, cleans up the dropped ones and brings on the
 * top. `step` does this before and after the scheduler runs, and `draw` then shows the running
 * scene.
 */
#include "engine/scene/Director.h"

#include "engine/actions/Scheduler.h"
#include "engine/base/AssetCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSheets.h"

namespace engine {
namespace {

constexpr float kUsualFrameInterval = 1.f / 60;

}  // namespace

Director& Director::instance() {
    // Never destroyed, so that static objects may use the engine as they go.
    static auto* const director = new Director;
    return *director;
}

Director::Director() : frameInterval_(kUsualFrameInterval), backstage_(Node::create()) {
    backstage_->enterStage();
}

Size Director::visibleSize() const {
    return designResolution_.value_or(view_ ? view_->frameSize() : Size());
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!stack_.empty()) {
        if (stack_.back() == scene) return;
        dropped_.push_back(stack_.back());
        stack_.pop_back();
    }
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (scene) stack_.emplace_back(scene);
}

void Director::popScene() {
    // The last scene stays on the stack and on stage; only the wish to end is noted.
    if (stack_.size() <= 1) return end();
    dropped_.push_back(stack_.back());
    stack_.pop_back();
}

bool Director::isChangingScene() const {
    return !dropped_.empty() || (!stack_.empty() && stack_.back() != running_);
}

void Director::changeScene() {
    // Handlers that run as scenes leave or enter may change the stack again, hence the loop. A
    // scene that was merely pushed over leaves the stage without clean-up, so that it can resume.
    while (isChangingScene()) {
        if (running_) running_->exitStage();
        for (Scene* scene : std::exchange(dropped_, {})) scene->cleanUp();
        running_ = stack_.empty() ? nullptr : stack_.back();
        if (running_) running_->enterStage();
        sceneChanged_ = true;
    }
}

void Director::step(float seconds) {
    // A scene that an input handler has left gets no further frame.
    changeScene();
    if (animating_) Scheduler::instance().step(seconds);
    changeScene();
    RefCounted::collect();
}

void Director::draw(Renderer& renderer) {
    renderer.beginFrame(visibleSize(), view_->frameSize());
    if (running_) running_->render(renderer, {});
    renderer.endFrame();
    // Comes after drawing, when the new scene's pictures bear this frame's number, and before
    // `Texture::endFrame` raises that number; the other way round they would all count as idle.
    if (std::exchange(sceneChanged_, false)) Texture::unloadIdle();
    Texture::endFrame();
}

void Director::reset() {
    dropped_.insert(dropped_.end(), stack_.begin(), stack_.end());
    stack_.clear();
    // Ends the scenes while the caches that their handlers may use are still filled.
    changeScene();
    backstage_->removeAllChildren();
    Scheduler::instance().stopAll();
    events().removeAllListeners();
    sheets::clear();
    clearAssetCaches();
    Texture::clearCache();
    RefCounted::collect();

    view_.reset();
    designResolution_.reset();
    frameInterval_ = kUsualFrameInterval;
    animating_ = true;
    ending_ = false;
}

}  // namespace engine
