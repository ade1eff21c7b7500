/*
 * Turns touches and back keys into taps, drags and leaving for the level-select screens built on
 * it. A touch begins as a tap and becomes a drag once is_drag says so; subclasses act on on_tap,
 * on_drag and on_drag_end. of_choose sets ib_busy while an entry pulses, which holds off touches
 * until the chosen action is due. The group helpers read and write the shared g->pub_stage.
 */
#include "layer/LayerStageSelect.h"

#include "Common/Audio.h"
#include "engine/actions/Actions.h"
#include "engine/input/KeyListener.h"
#include "engine/scene/Director.h"
#include "layer/LayerStageA.h"
#include "model/progress/CandyManager.h"
#include "services/PUI.h"

using namespace engine;

namespace {

constexpr float kLongestTap = 10;
constexpr float kPulseScale = 1.2f;

}  // namespace

bool LayerStageSelect::init() {
    PUI::of_add_cache("pic_stageA/stage_a_tex");

    touch_listener = TouchListener::create();
    touch_listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touch_listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    touch_listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    // A cancelled touch ends with a zero way and never counts as a tap.
    touch_listener->onCancelled = [this](const Touch&) { on_drag_end({}); };
    addListener(touch_listener);
    addListener(KeyListener::create([this](Key key) {
        if (key == Key::Back || key == Key::Backspace) of_close();
    }));
    return true;
}

bool LayerStageSelect::is_drag(Vec2 way) const {
    // The limit grows with the screen: at a scale of 2 the finger may move 20 units and still tap.
    return way.length() > kLongestTap * g->pub_scale_w480;
}

bool LayerStageSelect::onTouchBegan(const Touch&) {
    ib_tap = true;
    return !ib_busy;
}

void LayerStageSelect::onTouchMoved(const Touch& touch) {
    // Measured from where the touch began and never set back during it, so returning to the start
    // does not make it a tap again.
    if (is_drag(touch.location - touch.startLocation)) ib_tap = false;
    on_drag(touch.location - touch.previousLocation);
}

void LayerStageSelect::onTouchEnded(const Touch& touch) {
    // ib_busy is tested again, as it may have been set after this touch began.
    if (ib_tap && !ib_busy) on_tap(touch.location);
    on_drag_end(ib_tap ? Vec2() : touch.location - touch.startLocation);
}

void LayerStageSelect::of_choose(Node* entry, TimedAction* pulse, std::function<void()> act) {
    ib_busy = true;
    Audio::GetInstance()->Play("button_clicked");
    entry->stopAllActions();
    const auto finish = [this, act = std::move(act)] {
        // Cleared before acting, since of_open_group puts a scene on top of this one and the
        // screen must take touches when it shows again. The back keys still work during the pulse,
        // so a scene change may already be under way; the action is then dropped.
        ib_busy = false;
        if (!director().isChangingScene()) act();
    };
    entry->run(sequence(pulse, call(finish)));
}

TimedAction* LayerStageSelect::of_create_pulse(float seconds, float resting_scale) {
    return sequence(scaleTo(seconds, kPulseScale), scaleTo(seconds, resting_scale));
}

void LayerStageSelect::of_open_group(int index) {
    CandyStage& stage = *g->pub_stage;
    stage.pub_group_selected = index;
    stage.pub_group_level_first = stage.pub_groups[index].pub_level_first;
    stage.pub_group_level_last = stage.pub_groups[index].pub_level_last;
    director().pushScene(LayerStageA::createScene());
}

int LayerStageSelect::of_get_last_opened_group() {
    const auto& groups = g->pub_stage->pub_groups;
    // The size becomes an int before 1 is taken off, so no groups at all gives -1 and the loop
    // does not run.
    int last = static_cast<int>(groups.size()) - 1;
    while (last >= 0 && !groups[last].ib_opened) --last;
    return last;
}

void LayerStageSelect::of_close() {
    // Another scene is already on its way, and would be the one to be popped.
    if (director().isChangingScene()) return;
    touch_listener->remove();
    director().popScene();
    Audio::GetInstance()->Play("button_clicked");
}
