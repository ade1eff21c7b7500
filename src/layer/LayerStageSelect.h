#pragma once

#include <functional>

#include "engine/actions/TimedAction.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"

/// What the three older level-select screens share; no screen of the game leads to them. A touch
/// is a tap on an entry until it has moved too far, and the back keys leave the screen.
class LayerStageSelect : public engine::Layer {
protected:
    bool init() override;

    /// The finger has moved by `step` in the world.
    virtual void on_drag(engine::Vec2 step) = 0;
    /// The finger has lifted, `way` from where it landed.
    virtual void on_drag_end(engine::Vec2 /*way*/) {}
    virtual void on_tap(engine::Vec2 location) = 0;
    /// Whether a finger that has come this way is no longer tapping.
    virtual bool is_drag(engine::Vec2 way) const;

    /// Clicks, plays the pulse on the entry, and then acts. Until it has, touches are ignored.
    void of_choose(engine::Node* entry, engine::TimedAction* pulse, std::function<void()> act);
    /// Swells for `seconds`, and shrinks back for as long.
    static engine::TimedAction* of_create_pulse(float seconds, float resting_scale = 1);
    /// The position of the last opened group; -1 when none is.
    static int of_get_last_opened_group();
    /// Shows the levels of the group at that position.
    static void of_open_group(int index);
    void of_close();

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

    engine::Ref<engine::TouchListener> touch_listener;
    bool ib_tap = false;
    bool ib_busy = false;
};
