#include "engine/scene/Director.h"
#include "layer/LayerGame.h"
#include "model/progress/CandyManager.h"
#include "panel/PanelGame.h"

using namespace engine;

namespace {

/// A touch becomes a drag once it has moved this share of a cell.
constexpr float kDragCells = 0.1f;

/// How far apart two points of the world lie on the view, in its pixels. The world is stretched to
/// fit the view, or the box that the view gives it.
float distance_in_view(Vec2 from, Vec2 to) {
    const Size world = director().visibleSize();
    const Size view = director().view() ? director().view()->frameSize() : world;
    const Vec2 step = to - from;
    return Vec2(step.x * view.width / world.width, step.y * view.height / world.height).length();
}

}  // namespace

void LayerGame::add_listeners() {
    touch_listener = TouchListener::create();
    touch_listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touch_listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    touch_listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    addListener(touch_listener);

    key_listener = KeyListener::create([this](Key key) { onKey(key); });
    addListener(key_listener);
}

bool LayerGame::onTouchBegan(const Touch& touch) {
    if (!ib_started || !ib_playing) return true;
    if (!lesson_lets_touch_through()) return false;

    ib_touch_pending = true;
    panel_game->do_touch_apptype_1(touch, false);
    return true;
}

/// A booster lesson shuts the board until its booster is armed. It ends when there is none to arm.
bool LayerGame::lesson_lets_touch_through() {
    std::string& lesson = panel_game->screen->helping_magic_gaming;
    if (lesson.empty()) return true;

    const CandyMagicOne& magic = g->pub_magic->of_get_magic(lesson);
    if (magic.of_get_count_usable() >= 1) return magic.ib_doing;
    lesson.clear();
    panel_game->of_help_end();
    return true;
}

void LayerGame::onTouchMoved(const Touch& touch) {
    if (!ib_touch_pending) return;
    const float cell = panel_game->cell_height;
    const float moved = distance_in_view(touch.startLocation, touch.location) / g->pub_scale_w480;
    // On a view over twice the world's size that alone would pass the touch on before the board
    // can tell which way it points, and the swap would be lost.
    const bool pointed =
        distance(touch.startLocation, touch.location) >= PanelGame::kShortestDrag * cell;
    if (moved >= kDragCells * cell && pointed) finish_touch(touch);
}

void LayerGame::onTouchEnded(const Touch& touch) {
    if (ib_touch_pending) finish_touch(touch);
}

void LayerGame::finish_touch(const Touch& touch) {
    if (ib_playing) {
        panel_game->do_touch_apptype_1(touch, true);
    } else {
        // The game was paused under the finger, which must not move a piece behind the dialog.
        panel_game->of_destroy_node_touching_current();
    }
    ib_touch_pending = false;
}

void LayerGame::onKey(Key key) {
    if (ib_playing && (key == Key::Back || key == Key::Backspace)) do_pause();
}
