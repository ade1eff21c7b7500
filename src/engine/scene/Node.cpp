/*
 * Maintains a tree of nodes: who holds whom, who is on stage, where a node lies and when it is
 * drawn. Children are sorted by z and, within one z, by arrival; drawing and `isInFrontOf` both
 * rest on that order. A parent retains a child by hand in `addChild` and releases it in
 * `removeFromParent` or in its own destructor. Stage changes, clean-up and rendering pass down
 * from parent to children.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

std::uint64_t arrivals = 0;

}  // namespace

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    stopAllTimers();
    while (!listeners_.empty()) listeners_.back()->remove();
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->z_);
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    // The child leaves a former parent without clean-up, so its actions and timers are not stopped
    // by the move.
    child->removeFromParent(false);
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    insertChild(child);
    if (onStage_) child->enterStage();
}

void Node::insertChild(Node* child) {
    child->arrival_ = ++arrivals;
    // `upper_bound` finds the place after the children of equal z: among 0, 0 and 5 a new 0
    // becomes the third.
    children_.insert(std::ranges::upper_bound(children_, child->z_, {}, &Node::z_), child);
}

void Node::removeFromParent(bool cleanup) {
    if (!parent_) return;
    if (onStage_) exitStage();
    if (cleanup) cleanUp();
    // Leaving the stage may itself have removed the node.
    if (!parent_) return;
    // `parent_` is cleared as the node leaves the list, and `release` comes last because it may
    // give up the last reference.
    std::erase(std::exchange(parent_, nullptr)->children_, this);
    release();
}

void Node::removeAllChildren() {
    // Walks a copy, since removal shrinks `children_` and handlers may alter it; the check passes
    // over children that have gone elsewhere meanwhile.
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this) child->removeFromParent();
    }
}

void Node::setZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    if (!parent_) return;
    std::erase(parent_->children_, this);
    // Inserting anew gives a new arrival number, so the node comes in front of siblings that
    // already have this z.
    parent_->insertChild(this);
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : *found;
}

bool Node::isDescendantOf(const Node* ancestor) const {
    return parent_ && (parent_ == ancestor || parent_->isDescendantOf(ancestor));
}

bool Node::isInFrontOf(const Node& other) const {
    if (parent_ && parent_ == other.parent_) {
        return std::pair(z_, arrival_) > std::pair(other.z_, other.arrival_);
    }

    // A node's place in the drawing order, from the root down. Its own drawing comes after its
    // children of negative z and before the rest.
    const auto placeOf = [](const Node* node) {
        // The pair {0, 0} ends up last and stands for the node's own drawing. Arrivals start at 1,
        // so against it a child at {-1, 7} sorts before its parent and one at {0, 7} after it.
        std::vector<std::pair<int, std::uint64_t>> place{{0, 0}};
        for (; node->parent_; node = node->parent_) place.emplace_back(node->z_, node->arrival_);
        std::ranges::reverse(place);
        return place;
    };
    return placeOf(this) > placeOf(&other);
}

void Node::enterStage() {
    onStage_ = true;
    onEnter();
    for (Node* child : std::vector(children_)) {
        // `onEnter` may have taken this node off stage again, or added children, which `addChild`
        // has then already brought on stage; the checks keep those from entering twice.
        if (onStage_ && child->parent_ == this && !child->onStage_) child->enterStage();
    }
}

void Node::exitStage() {
    onStage_ = false;
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this && child->onStage_) child->exitStage();
    }
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    stopAllTimers();
    for (Node* child : children_) child->cleanUp();
}

Transform Node::toParentTransform() const {
    Transform transform = Transform::of(position_, rotation_, scale_);
    // Shifts the origin so that the anchor lands on the position: at (100, 50), scaled by 2 and
    // unrotated, an anchor of (20, 10) puts the origin at (60, 30).
    transform.origin -= transform.applyToDirection(anchorInPoints());
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::hitTest(Vec2 world) const {
    const Transform transform = toWorldTransform();
    if (!transform.isInvertible() || !Rect({}, size_).contains(transform.inverse().apply(world))) {
        return false;
    }
    for (const Node* node = parent_; node; node = node->parent_) {
        if (!node->clipsToBounds_) continue;
        // Tests the same upright bounds that `render` clips to, so parts cut off by an ancestor
        // cannot be hit.
        if (!node->toWorldTransform().bounds({{}, node->size_}).contains(world)) return false;
    }
    return true;
}

bool Node::isShowing() const {
    return onStage_ && visible_ && (!parent_ || parent_->isShowing());
}

void Node::setOpacity(int opacity) {
    // Clamped before the cast, which would turn 300 into 44.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::render(Renderer& renderer, const DrawState& parent) {
    if (!visible_) return;
    const DrawState state{parent.transform * toParentTransform(), parent.color * color_};
    // Colours multiply on the way down, so the whole subtree can be skipped at zero alpha.
    if (state.color.a == 0) return;
    if (clipsToBounds_) {
        renderer.clipToRect(state.transform.bounds({{}, size_}),
                            [&] { drawWithChildren(renderer, state); });
    } else {
        drawWithChildren(renderer, state);
    }
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& state) {
    std::size_t next = 0;
    for (; next < children_.size() && children_[next]->z_ < 0; ++next) {
        children_[next]->render(renderer, state);
    }
    draw(renderer, state);
    for (; next < children_.size(); ++next) children_[next]->render(renderer, state);
}

void Node::addListener(Listener* listener) {
    events().addListener(listener, 0);
    listener->node_ = this;
    // The destructor calls `remove` until this list is empty, so `remove` has to take the listener
    // out of it.
    listeners_.push_back(listener);
}

}  // namespace engine
