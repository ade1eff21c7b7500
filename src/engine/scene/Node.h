#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Transform.h"

namespace engine {

class Listener;
class Renderer;

/// Where and how a node appears, once its ancestors are taken into account.
struct DrawState {
    /// From the node's own space to the world.
    Transform transform;
    /// The tint, with the opacity as its alpha; not premultiplied.
    Color color;
};

/// An element of the scene tree. Its own space starts at the lower-left corner of its content; its
/// position is where its anchor lies in the parent's space. Children inherit tint and opacity.
class Node : public RefCounted {
public:
    static Node* create() { return make<Node>(); }
    Node();

    // The tree.

    /// Takes `child` from any other parent and keeps its z order. A null child is ignored, so
    /// that a missing asset leaves a gap and nothing worse.
    void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    /// With `cleanup`, the actions and timers of the whole subtree end; without, they wait.
    void removeFromParent(bool cleanup = true);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order: by z, then by arrival. Copy the list to add or remove while walking it.
    const std::vector<Node*>& children() const { return children_; }
    /// The first direct child of that name.
    Node* childNamed(std::string_view name) const;
    bool isDescendantOf(const Node* ancestor) const;
    /// Whether this node is drawn after `other`, and so covers it.
    bool isInFrontOf(const Node& other) const;

    /// Children of negative z are drawn behind their parent.
    int zOrder() const { return z_; }
    void setZOrder(int z);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The free text that a layout attaches to a node.
    const std::string& customProperty() const { return customProperty_; }
    void setCustomProperty(std::string text) { customProperty_ = std::move(text); }

    /// Whether the node is part of the running scene.
    bool isOnStage() const { return onStage_; }

    // Placement.

    Vec2 position() const { return position_; }
    virtual void setPosition(const Vec2& position) { position_ = position; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }

    /// The point the node is placed, scaled and turned by, as a fraction of its content size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// The anchor in the node's own space.
    Vec2 anchorInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }

    Size contentSize() const { return size_; }
    virtual void setContentSize(Size size) { size_ = size; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }

    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// The upright box around the content, in the parent's space.
    Rect boundingBox() const { return toParentTransform().bounds({{}, size_}); }
    /// Whether a point of the world lies on the content and no ancestor's bounds clip it away.
    bool hitTest(Vec2 world) const;

    // Looks.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// On stage and visible, with all its ancestors.
    bool isShowing() const;

    /// From 0 to 255.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    Color color() const { return color_.withAlpha(255); }
    /// Tints the node. The colour's alpha is not used.
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    /// Whether a sprite's colours dim as it fades, as they do unless told otherwise.
    bool opacityModifiesColor() const { return opacityModifiesColor_; }
    void setOpacityModifiesColor(bool modifies) { opacityModifiesColor_ = modifies; }

    /// Cuts the subtree, and its touches, to the upright box around this node's content.
    void setClipsToBounds(bool clips) { clipsToBounds_ = clips; }

    /// Draws the subtree.
    void render(Renderer& renderer, const DrawState& parent);

    // Actions and timers. They run on hidden nodes and wait while the node is off stage.

    /// Starts an action and returns it. A null action is ignored.
    Action* run(Action* action, int tag = Action::kNoTag);
    /// Calls `function` once, after a delay. It is an action, so stopping actions cancels it.
    Action* after(float seconds, std::function<void()> function);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    const std::vector<Action*>& actions() const { return actions_; }

    /// Calls `tick` every `interval` seconds (0: every frame), at most once a frame, with the time
    /// since its last call. Replaces a timer of the same key; stopping actions leaves timers be.
    void schedule(std::string key, float interval, std::function<void(float seconds)> tick);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    // Input.

    /// The listener hears events while this node is on stage, and ends with it.
    void addListener(Listener* listener);

protected:
    ~Node() override;

    /// The node has come on stage; its children follow.
    virtual void onEnter() {}
    /// The node has left the stage, after its children.
    virtual void onExit() {}

    /// Draws the node itself. Nothing but the picture may depend on it: frames can go undrawn.
    virtual void draw(Renderer&, const DrawState&) {}
    /// Draws the children behind, the node itself, then the children in front.
    virtual void drawWithChildren(Renderer& renderer, const DrawState& state);

private:
    friend class Director;
    friend class Listener;
    friend class Scheduler;
    class Timer;

    void insertChild(Node* child);
    void enterStage();
    void exitStage();
    void cleanUp();
    void stopAllTimers();
    Timer* findTimer(std::string_view key) const;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color color_;
    bool visible_ = true;
    bool onStage_ = false;
    bool opacityModifiesColor_ = true;
    bool clipsToBounds_ = false;

    int z_ = 0;
    /// Orders siblings of equal z: later arrivals have higher numbers.
    std::uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    /// Each is retained.
    std::vector<Node*> children_;

    // The scheduler and the event dispatcher hold these.
    std::vector<Action*> actions_;
    std::vector<Timer*> timers_;
    std::vector<Listener*> listeners_;

    std::string name_;
    std::string customProperty_;
};

}  // namespace engine
