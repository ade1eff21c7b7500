#include "engine/ui/ScrollView.h"

#include "engine/input/EventDispatcher.h"

namespace engine {

namespace {

/// How far a finger moves in the world before its touch is a drag.
constexpr float kDragDistance = 8;
/// A glide goes as far as its first speed divided by this.
constexpr float kFriction = 4;
constexpr float kSlowestGlide = 10;
/// A fling takes the finger's speed over about this long.
constexpr float kFlingSeconds = 0.04f;
/// A notch of the wheel moves the content this share of the view's height, as a short drag does.
/// A touchpad's small steps add up to the same.
constexpr float kWheelShareOfView = 0.25f;

}  // namespace

ScrollView::ScrollView(Size size, float innerHeight) : inner_(Node::create()) {
    inner_->setContentSize({size.width, innerHeight});
    inner_->setPosition(0, -innerHeight);
    ScrollView::setContentSize(size);
    setClipsToBounds(true);
}

bool ScrollView::init() {
    Node::addChild(inner_, 0);

    TouchListener* const touches = TouchListener::create();
    touches->swallows = true;
    touches->watchesDescendants = true;
    touches->onBegan = [this](const Touch& touch) { return beginTouch(touch); };
    touches->onMoved = [this, touches](const Touch& touch) { followTouch(touch, touches); };
    touches->onEnded = [this](const Touch&) { endTouch(true); };
    touches->onCancelled = [this](const Touch&) { endTouch(false); };
    addListener(touches);

    WheelListener* const wheel = WheelListener::create();
    wheel->onTurned = [this](Vec2 location, float notches) { return turnWheel(location, notches); };
    addListener(wheel);
    return true;
}

void ScrollView::onEnter() {
    speed_ = 0;
    schedule("scroll", 0, [this](float seconds) { advance(seconds); });
}

void ScrollView::addChild(Node* child, int z) {
    inner_->addChild(child, z);
}

void ScrollView::setContentSize(Size size) {
    const float growth = size.height - contentSize().height;
    Node::setContentSize(size);
    scrollBy(growth);
}

bool ScrollView::beginTouch(const Touch& touch) {
    if (held_ || !hitTest(touch.location)) return false;
    held_ = true;
    speed_ = dragged_ = 0;
    return true;
}

void ScrollView::followTouch(const Touch& touch, TouchListener* listener) {
    Vec2 from = touch.previousLocation;
    if (!dragging_) {
        if (distance(touch.location, touch.startLocation) < kDragDistance) return;
        dragging_ = true;
        from = touch.startLocation;
        events().captureTouch(touch, listener);
    }
    const float moved = toLocal(touch.location).y - toLocal(from).y;
    dragged_ += moved;
    scrollBy(moved);
}

void ScrollView::endTouch(bool flings) {
    held_ = dragging_ = false;
    if (!flings) speed_ = 0;
}

bool ScrollView::turnWheel(Vec2 location, float notches) {
    if (!hitTest(location)) return false;
    if (speed_ * notches > 0) speed_ = 0;
    speed_ -= notches * contentSize().height * kWheelShareOfView * kFriction;
    return true;
}

void ScrollView::advance(float seconds) {
    if (seconds <= 0) return;
    if (held_) {
        const float fingerSpeed = std::exchange(dragged_, 0) / seconds;
        speed_ = mix(fingerSpeed, speed_, std::exp(-seconds / kFlingSeconds));
    } else if (speed_ != 0) {
        const float lost = speed_ * (1 - std::exp(-kFriction * seconds));
        speed_ -= lost;
        if (!scrollBy(lost / kFriction) || std::abs(speed_) < kSlowestGlide) speed_ = 0;
    }
}

bool ScrollView::scrollBy(float distance) {
    const float topEnd = contentSize().height - inner_->contentSize().height;
    const float wanted = inner_->position().y + distance;
    inner_->setPosition(inner_->position().x, std::max(topEnd, std::min(wanted, 0.f)));
    return inner_->position().y == wanted;
}

}  // namespace engine
