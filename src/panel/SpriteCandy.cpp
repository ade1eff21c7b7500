/*
 * Turns a piece's planned path into one sequence of timed actions and shows its progress in flags.
 * A fall is built leg by leg from `down_path`, ends a little below the last cell, then hops back
 * up to it while the squash plays. Swaps and reshuffles build shorter sequences under the same
 * tag. A starting motion sets its flags at once and calls inside the sequence clear them, so the
 * path and spawn fields must be filled in before the fall starts.
 */
#include "panel/SpriteCandy.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "panel/PanelGame.h"

using namespace engine;

namespace {

// The pulse of a swap has its own tag, so that it can run beside the motion.
constexpr int kMotionTag = 10000;
constexpr int kPulseTag = 10018;

/// In pixels a second.
constexpr float kFallSpeed = 1600.f / 3;
constexpr float kFastFallSpeed = 4800.f / 7;
constexpr float kFallEasing = 1.2f;
/// As a part of a cell.
constexpr float kBounceHeight = 0.1f;
constexpr float kBounceSeconds = 0.2f;
constexpr float kSquashStepSeconds = 0.1f;
constexpr Vec2 kFallingStretch(0.92f, 1.08f);
constexpr Vec2 kLandingSquash[] = {{1.03f, 0.97f}, {0.99f, 1.01f}, {1, 1}};

constexpr float kPulseScale = 1.2f;
constexpr float kReshuffleSeconds = 0.5f;

/// A step through a portal, which is neither a straight fall nor a slide to the next row.
bool is_jump(CellPoint from, CellPoint to) {
    const int columns = std::abs(from.col - to.col);
    // Rows count upwards: from row 5, column 2 a slide ends at row 4, column 3, while row 5,
    // column 3 counts as a jump. A step within one column is no jump, however long.
    return columns > 1 || (columns == 1 && from.row != to.row + 1);
}

/// A long fall is hurried.
float fall_seconds(float length, float speed) {
    const float seconds = length / speed;
    // At the normal speed 640 pixels would take 1.2 s and are cut to 1 s, while 1000 pixels keep
    // their 1.875 s.
    return seconds > 1.1f && seconds < 1.5f ? 1 : seconds;
}

}  // namespace

SpriteCandy* SpriteCandy::createWithSpriteFrameName(const std::string& name, PanelGame* panel) {
    SpriteCandy* const piece = make<SpriteCandy>(panel);
    return piece->setFrame(name) ? piece : nullptr;
}

void SpriteCandy::of_clear_down_info() {
    down_path.clear();
    spawn_row = spawn_col = -1;
    spawn_order = 0;
    ib_downing = ib_downing_2 = ib_jumping = false;
}

TimedAction* SpriteCandy::cf_end() {
    return call([this] { down_end(); });
}

TimedAction* SpriteCandy::cf_end_2() {
    return call([this] { down_end_2(); });
}

TimedAction* SpriteCandy::cf_end_jump() {
    return call([this] { jump_end(); });
}

void SpriteCandy::do_down_path(bool fast) {
    if (down_path.size() < 2) return;
    ib_downing = ib_downing_2 = true;
    if (!is_move_stone()) {
        setScale(panel_game->symbol_scale_x * kFallingStretch.x,
                 panel_game->symbol_scale_y * kFallingStretch.y);
    }

    const float speed = fast || panel_game->ib_succ_reached ? kFastFallSpeed : kFallSpeed;
    std::vector<TimedAction*> steps;
    steps.reserve(down_path.size() + 2);
    // Building the first leg of a new piece already hides it and moves it to its place in the
    // queue, before the sequence runs.
    for (size_t i = 0; i + 1 < down_path.size(); ++i) steps.push_back(fall_segment(i, speed));
    steps.insert(steps.end(), {cf_end(), landing(), cf_end_2()});
    replace_action(easeIn(sequence(steps), kFallEasing), kMotionTag);
}

bool SpriteCandy::is_move_stone() const {
    return frame_name == "move_stone1.png" || frame_name == "move_stone2.png";
}

float SpriteCandy::bounce_height() const {
    return kBounceHeight * panel_game->cell_height;
}

TimedAction* SpriteCandy::fall_segment(size_t index, float speed) {
    const CellPoint from = down_path[index];
    const CellPoint to = down_path[index + 1];
    Vec2 end = panel_game->of_get_pos(to);
    // The last leg goes too far by the height of the hop, which landing() gives back, so the piece
    // comes to rest on its cell.
    if (index + 2 == down_path.size()) end.y -= bounce_height();
    const auto fall_from = [&](Vec2 start) {
        return moveTo(fall_seconds(distance(start, end), speed), end);
    };

    // New pieces queue above their spawn point, and each shows as it reaches the cell over it.
    if (index == 0 && spawn_order > 0) {
        setVisible(false);
        setPosition(panel_game->of_get_pos(spawn_row + spawn_order + 2, spawn_col));
        // For the first new piece the start is three rows above the spawn point and the wait
        // covers two cells, which leaves it one row above when it shows.
        const float hidden_seconds = (spawn_order + 1) * panel_game->cell_height / speed;
        return together(fall_from(position()), sequence(delay(hidden_seconds), show()));
    }
    if (is_jump(from, to)) {
        // Starting from the cell above the destination keeps the piece from sliding across the
        // board between the portal's ends.
        const Vec2 gate = panel_game->of_get_pos(to.row + 1, to.col);
        return sequence(place(gate), fall_from(gate));
    }
    return fall_from(panel_game->of_get_pos(from));
}

TimedAction* SpriteCandy::landing() const {
    std::vector<TimedAction*> squash;
    squash.reserve(std::size(kLandingSquash));
    // A stone keeps its scale but waits through the same three steps, 0.3 s in all, so its landing
    // is timed like any other.
    for (const Vec2 scale : kLandingSquash) {
        squash.push_back(is_move_stone()
                             ? delay(kSquashStepSeconds)
                             : scaleTo(kSquashStepSeconds, panel_game->symbol_scale_x * scale.x,
                                       panel_game->symbol_scale_y * scale.y));
    }
    const float bounce = bounce_height();
    return together(jumpBy(kBounceSeconds, {0, bounce}, bounce), sequence(squash));
}

void SpriteCandy::do_move(float duration, Vec2 target) {
    start_swap_motion(duration,
                      sequence(moveTo(duration, target), scaleTo(0, panel_game->symbol_scale_x)));
}

void SpriteCandy::do_move_without_exchange(float duration, Vec2 home, Vec2 other) {
    start_swap_motion(duration, sequence(moveTo(duration, other), moveTo(duration, home)));
}

void SpriteCandy::start_swap_motion(float duration, TimedAction* way) {
    ib_downing = ib_downing_2 = true;
    replace_action(sequence(way, cf_end(), cf_end_2()), kMotionTag);

    // The pulse lasts two durations: as long as a swap there and back, and twice as long as a
    // plain move.
    const float scale = panel_game->symbol_scale_x;
    replace_action(sequence(scaleTo(duration, scale * kPulseScale), scaleTo(duration, scale)),
                   kPulseTag);
}

void SpriteCandy::do_jump(Vec2 target) {
    ib_jumping = true;
    // Undoes a stretch or squash that a replaced fall may have left.
    setScale(panel_game->symbol_scale_x, panel_game->symbol_scale_y);
    replace_action(sequence(moveTo(kReshuffleSeconds, target), cf_end_jump()), kMotionTag);
}

void SpriteCandy::replace_action(Action* action, int tag) {
    stopActionByTag(tag);
    run(action, tag);
}
