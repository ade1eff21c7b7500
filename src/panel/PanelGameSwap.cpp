/*
 * Turns touches into swaps and swaps into moves. A press selects a piece, a drag names its
 * neighbour, and try_swap asks the screen's rules what the pair would do. A refused swap is played
 * for show and unlocks the board afterwards; an accepted one spends a move, changes the board and
 * schedules the first clear step. Cells and sprites are kept in step by swap_pieces, which the
 * reshuffle uses as well. The effects for big swaps also decide how long the clear has to wait.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/input/TouchListener.h"
#include "layer/LayerGame.h"
#include "model/progress/CandyManager.h"
#include "panel/EffectGame.h"
#include "panel/PanelGame.h"
#include "panel/PanelUp.h"

using namespace engine;

namespace {

constexpr float kSwapSeconds = 0.18f;
constexpr float kRejectedSwapSeconds = 0.5f;
/// From the swap to the first clear step.
constexpr float kClearDelay = 0.2f;
constexpr float kSameClearDelay = 0.3f;
constexpr float kSameSpinSeconds = 4;
constexpr float kSameSpinDegrees = 1800;

/// A shake would throw the board off its course while it drops in.
constexpr double kCalmOpeningSeconds = 2;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeWidthShare = 0.01f;
constexpr int kShakeRounds = 3;

}  // namespace

void PanelGame::do_touch_apptype_1(const Touch& touch, bool moved) {
    if (ib_locked || is_downing_2() || is_out_of_time() || is_out_of_moves()) return;

    // Truncation lets the bottom row and the left column take touches just outside them.
    const Vec2 location = candy_layer->toLocal(touch.location);
    const CellPoint touched(static_cast<int>(location.y / cell_width),
                            static_cast<int>(location.x / cell_height));
    // Any accepted touch puts off the idle hint, whatever it goes on to do.
    idle_ticks = 0;
    of_destroy_node_touching_current();

    // While a picture lesson is showing, a touch closes it and does nothing else. After that, a
    // tool waiting for a target comes before normal selection.
    if (screen->ib_help && has_picture_lesson()) {
        of_help_end();
    } else if (g->pub_magic->is_have_doing_tool_wait_touch()) {
        if (do_touch_apptype_1_magic(touched.row, touched.col, moved)) {
            layer_game->panel_up->of_play_girl_jingtan();
        }
    } else if (moved) {
        select(dragged_to(touched, location));
    } else {
        if (screen->is_valid(touched) && candy_at(touched) && screen->at(touched).can_move()) {
            touch_light = effect_game->of_play_touch_light_clipping(touched.row, touched.col);
        }
        touch_begin_point = location;
        // Each press starts afresh, so two presses on neighbours do not swap them; the second
        // piece has to come from a drag.
        clear_selection();
        select(touched);
    }
}

/// The neighbour of the selected cell that a drag points at, if any.
CellPoint PanelGame::dragged_to(CellPoint touched, Vec2 location) const {
    // After a swap the selection is empty, so the rest of the same drag names no further cell.
    if (selected_points.size() != 1) return {};
    const auto [row, col] = selected_points.front();
    if (CellPoint::is_near({row, col}, touched)) return touched;

    // The finger is not on a neighbour, perhaps because it moved fast or slanted, so the direction
    // decides. The longer axis wins and a tie goes to the columns: a drag of (30, -40) that is
    // long enough points one row down.
    const Vec2 drag = location - touch_begin_point;
    if (drag.length() < kShortestDrag * cell_height) return {};
    if (std::abs(drag.x) >= std::abs(drag.y)) return {row, drag.x > 0 ? col + 1 : col - 1};
    return {drag.y > 0 ? row + 1 : row - 1, col};
}

void PanelGame::select(CellPoint point) {
    if (!screen->of_check_help_region_can_clicked(point.row, point.col)) {
        clear_selection();
        of_destroy_node_touching_current();
        return;
    }
    // A piece that cannot move is ignored here, and an earlier selection stays.
    if (!screen->at(point).can_move()) return;

    if (selected_points.size() == 1) {
        // Copied, because clear_selection empties the vector that holds it.
        const CellPoint first = selected_points.front();
        clear_selection();
        try_swap(first, point);
    } else {
        selected_points = {point};
        of_reset_selected_frames();
        play("switch");
    }
}

void PanelGame::clear_selection() {
    selected_points.clear();
    of_reset_selected_frames();
}

void PanelGame::try_swap(CellPoint p1, CellPoint p2) {
    const CandyScreenClear& rules = *screen->screen_clear;
    // These refusals play nothing and lock nothing, but like a swap without effect they break the
    // streak.
    if (rules.of_exists_bar(p1, p2) || !screen->at(p1).can_move() || !screen->at(p2).can_move()) {
        target->swap_streak = 0;
        return;
    }

    // Locked until the swap has played out. The refused branch unlocks after 0.5 seconds;
    // play_swap does not unlock, so the clear steps run on a locked board.
    ib_locked = true;
    const ClearAction action = rules.of_get_action(p1, p2);
    if (action == ClearAction::none) {
        effect_game->of_play_exchange_without_do(p1, p2);
        after(kRejectedSwapSeconds, [this] { do_unlock(); });
        target->swap_streak = 0;
        return;
    }
    if (action != ClearAction::normal) layer_game->panel_up->of_play_girl_jingtan();
    start_move();
    play_swap(p1, p2, action);
}

/// Spends a move and gives every after-move phase a new turn.
void PanelGame::start_move() {
    ib_color2_dealt = ib_road_dealt = ib_wind_dealt = ib_bug_dealt = false;
    ++chocolate_wait;
    ++chocolate_moves;

    g->pub_moves_left = std::max(g->pub_moves_left - 1, 0);
    // A level with no total of moves gets no alert, although its counter sits at 0.
    if (g->pub_moves_total > 0 && g->pub_moves_left <= PanelUp::kFewMoves) {
        layer_game->panel_up->of_play_moves_left_alert();
    }
    reset_move_counts();
    // Targets left over from the last move must not be fired again by this one.
    screen->same_same_needing.doing = ToolDoingType::none;
    screen->same_same_needing.aims.clear();
}

void PanelGame::play_swap(CellPoint p1, CellPoint p2, ClearAction action) {
    // The pieces change places first, so the rules below work on the board as it stands after the
    // swap.
    do_exchange(p1, p2);
    ++target->swap_streak;
    screen->screen_clear->do_clear(p1, p2, action);
    target->of_cal_big(action);
    layer_game->panel_up->of_play_target_add(target->of_get_target_play_imgs_big(action), p2.row,
                                             p2.col);
    if (action == ClearAction::same_bomb) {
        redraw(p1);
        redraw(p2);
    }
    for (ToolNeeding& needing : screen->tool_needings) {
        // Needings that already have sprites are passed over, so no fish is created twice.
        if (needing.is_fish() && !needing.points.empty() && needing.sprites.empty()) {
            effect_game->of_create_fish_active(needing);
        }
    }

    screen->screen_clear->do_clear_wind();
    of_reset_wind_all();
    for (int& moves : screen->wind_counters) ++moves;

    const float seconds = play_big_tool_effect(p1, p2, action);
    screen->of_add_no_new_moves_count();
    of_help_end();
    // The board has changed already; the delay gives the swap animation its 0.18 seconds before
    // pieces start to go.
    clear_after(seconds, action);
}

void PanelGame::do_exchange(CellPoint p1, CellPoint p2) {
    do_exchange(p1, p2, kSwapSeconds);
}

void PanelGame::do_exchange(CellPoint p1, CellPoint p2, float duration) {
    // Both cells need a sprite, or nothing changes at all; a half-done swap would part the cells
    // from their sprites.
    if (!screen->is_valid(p1) || !screen->is_valid(p2) || !candy_at(p1) || !candy_at(p2)) return;
    swap_pieces(p1, p2);
    // After swap_pieces, candy_at(point) is the piece that has just come to this cell, and
    // of_get_pos gives the place it has to reach.
    for (const CellPoint point : {p1, p2}) candy_at(point)->do_move(duration, of_get_pos(point));
}

/// The sprites change cells too, but stay where they are on screen.
void PanelGame::swap_pieces(CellPoint p1, CellPoint p2) {
    CandyCell::do_exchange(screen->at(p1), screen->at(p2));
    std::swap(candy_at(p1), candy_at(p2));
}

float PanelGame::play_big_tool_effect(CellPoint p1, CellPoint p2, ClearAction action) {
    if (!screen->is_valid(p1) || !screen->is_valid(p2)) return kClearDelay;
    const auto spin = [this](CellPoint point) {
        // 1800 degrees in 4 seconds are five full turns, far longer than the 0.3 seconds before
        // the clear.
        if (candy_at(point)) candy_at(point)->run(rotateBy(kSameSpinSeconds, kSameSpinDegrees));
    };
    switch (action) {
        case ClearAction::same:
        case ClearAction::same_line:
        case ClearAction::same_bomb:
            // The pieces have already been exchanged, so this looks for the `same` piece where it
            // is now, not where the player picked it up.
            spin(screen->at(p1).of_get_tool() == ToolKind::same ? p1 : p2);
            return kSameClearDelay;
        case ClearAction::same_same:
            spin(p1);
            spin(p2);
            return kSameClearDelay;
        default:
            return kClearDelay;
    }
}

void PanelGame::play_panel_shake(float delay) {
    if (std::abs(clock::now() - created_time) < kCalmOpeningSeconds) return;
    // The shake scales with the board: a width of 600 gives an amplitude of 6.
    const float amplitude = panel_back->boundingBox().size.width * kShakeWidthShare;
    panel_back->run(sequence(engine::delay(delay),
                             effect_game->create_shake(kShakeSeconds, amplitude, kShakeRounds)));
}

void PanelGame::play_same_arrow(CellPoint point, int color) {
    // Compares the bare symbol, so cells whose symbol differs from the colour get no arrow.
    const auto has_color = [color](const CandyCell& cell) { return cell.symbol == color; };
    for (const CellPoint aim : screen->find_playable(has_color)) {
        effect_game->of_play_same_arrow(point, aim);
    }
}
