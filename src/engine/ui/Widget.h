#pragma once

#include <functional>

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that can take touches: while it is touchable, enabled and showing, it swallows those on
/// its content, and one that is also released there is a click.
class Widget : public Node {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Makes the widget touchable and replaces its click handler, which may be empty.
    void setOnClick(std::function<void()> onClick);

    bool isTouchable() const { return touchable_; }
    /// Lets the widget swallow touches and, outside a scroll view, the mouse wheel.
    void makeTouchable();

    /// Whether a finger that would click is on it now.
    bool isPressed() const { return pressed_ && takesTouches(); }

protected:
    virtual bool takesTouches() const { return enabled_; }
    /// A touch has landed on the widget.
    virtual void onPress() {}
    /// It may have been pressed, let go, enabled or disabled.
    virtual void onStateChanged() {}

private:
    bool beginTouch(const Touch& touch);
    void endTouch(const Touch& touch);
    void forgetTouch(const Touch& touch);
    void setPressed(bool pressed);
    bool blocksWheelAt(Vec2 location) const;

    std::function<void()> onClick_;
    bool enabled_ = true;
    bool touchable_ = false;
    int finger_ = 0;
    bool pressed_ = false;
};

}  // namespace engine
