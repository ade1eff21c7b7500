/*
 * Turns raw touches into presses and clicks. A touch that begins on the widget becomes its current
 * finger, moving on or off the widget changes the pressed flag, and lifting it there calls the
 * handler. Each change of state is reported through onStateChanged, which subclasses use to update
 * their looks.
 */
#include "engine/ui/Widget.h"

#include "engine/input/WheelListener.h"
#include "engine/ui/ScrollView.h"

namespace engine {

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    onStateChanged();
}

void Widget::setOnClick(std::function<void()> onClick) {
    onClick_ = std::move(onClick);
    makeTouchable();
}

void Widget::makeTouchable() {
    // The listeners are added once, however often setOnClick or a subclass calls this.
    if (std::exchange(touchable_, true)) return;

    TouchListener* const touches = TouchListener::create();
    touches->swallows = true;
    touches->onBegan = [this](const Touch& touch) { return beginTouch(touch); };
    touches->onMoved = [this](const Touch& touch) {
        if (touch.id == finger_) setPressed(hitTest(touch.location));
    };
    touches->onEnded = [this](const Touch& touch) { endTouch(touch); };
    touches->onCancelled = [this](const Touch& touch) { forgetTouch(touch); };
    addListener(touches);

    WheelListener* const wheel = WheelListener::create();
    wheel->onTurned = [this](Vec2 location, float) { return blocksWheelAt(location); };
    addListener(wheel);
}

bool Widget::beginTouch(const Touch& touch) {
    if (!takesTouches() || !hitTest(touch.location)) return false;
    // Further fingers are swallowed too, but only the latest can click.
    finger_ = touch.id;
    // The flag is set first, so onPress already sees the widget as pressed.
    setPressed(true);
    onPress();
    return true;
}

void Widget::endTouch(const Touch& touch) {
    // The touch alone is not enough: a widget disabled or hidden while the finger was down does
    // not click.
    const bool clicks =
        touch.id == finger_ && takesTouches() && isShowing() && hitTest(touch.location);
    forgetTouch(touch);
    // A copy, since the handler may replace itself.
    if (const std::function<void()> onClick = onClick_; clicks && onClick) onClick();
}

void Widget::forgetTouch(const Touch& touch) {
    if (touch.id == finger_) setPressed(false);
}

void Widget::setPressed(bool pressed) {
    pressed_ = pressed;
    onStateChanged();
}

bool Widget::blocksWheelAt(Vec2 location) const {
    // A scroll view at any height above is enough to leave the wheel to it; elsewhere the widget
    // takes the wheel over its own area.
    for (const Node* above = parent(); above; above = above->parent()) {
        if (dynamic_cast<const ScrollView*>(above)) return false;
    }
    return takesTouches() && hitTest(location);
}

}  // namespace engine
