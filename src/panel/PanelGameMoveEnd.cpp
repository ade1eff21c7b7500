/*
 * Decides how play goes on once the pieces have come to rest: a reshuffle, a failure, the end of
 * time or an unlocked board. do_finish_down asks its checks in a fixed order and stops at the
 * first that takes over. A board without a possible move stays locked while timed callbacks swap
 * pieces in pairs, wait for their jumps to land, and then start a clear step or fail the game. The
 * idle hint uses the same search for a move and keeps quiet while ib_locked is set.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "layer/LayerGame.h"
#include "panel/EffectGame.h"
#include "panel/PanelGame.h"
#include "panel/PanelUp.h"

using namespace engine;

namespace {

/// A move earns a word of praise with more than either of these.
constexpr long kPraisedPieces = 30;
constexpr long kPraisedCascades = 2;

constexpr int kMostReshuffles = 2;
constexpr float kFirstReshuffleDelay = 1;
constexpr float kNextReshuffleDelay = 3;
constexpr float kReshuffleSeconds = 1;
constexpr float kJumpPollSeconds = 0.1f;
constexpr float kReshuffleClearDelay = 0.1f;
constexpr float kNoWayDelay = 2;

constexpr int kHintSeconds = 7;
constexpr int kLessonHintSeconds = 2;
constexpr float kWiggleDegrees = 30;
/// From upright to one side.
constexpr float kWiggleSeconds = 0.2f;

TimedAction* wiggle() {
    // The middle turns cover 60 degrees, twice the first one, so they get twice the time and the
    // speed stays even. The whole takes 0.2 + 0.4 + 0.4 + 0.2 = 1.2 seconds and ends upright.
    return sequence(rotateTo(kWiggleSeconds, kWiggleDegrees),
                    rotateTo(2 * kWiggleSeconds, -kWiggleDegrees),
                    rotateTo(2 * kWiggleSeconds, kWiggleDegrees), rotateTo(kWiggleSeconds, 0));
}

}  // namespace

void PanelGame::do_finish_down() {
    ++settle_count;
    // Either call returns true when it has taken over; going on would unlock the board or count
    // timers down in the middle of a reshuffle or a failure.
    if (reshuffle_if_stuck() || fail_by_bugs()) return;
    // The first settle takes nothing off the timers.
    if (settle_count > 1) do_reduce_bomb_timer();
    if (fail_by_timers()) return;

    // Moves are checked before time, so a game short of both ends with moves_out.
    if (is_out_of_moves()) {
        do_finish_fail(GameFailReason::moves_out);
    } else if (is_out_of_time()) {
        do_unlock();
        do_finish_time();
    } else {
        if (target->move_clear_count > kPraisedPieces || target->cascade_count > kPraisedCascades) {
            layer_game->of_play_msg_word();
        }
        do_unlock();
    }
}

/// A bug that has only just reached the top leaves the player one more swap.
bool PanelGame::fail_by_bugs() {
    // start_move sets ib_bug_dealt back to false, which opens this test again for the next move.
    if (settle_count <= 1 || ib_bug_dealt) return false;
    const std::vector<CellPoint> bugs = screen->of_get_bug_up_failing();
    if (bugs.empty()) return false;

    layer_game->panel_up->of_play_fail_bug_up(bugs);
    do_finish_fail(GameFailReason::bug_up);
    return true;
}

void PanelGame::do_reduce_bomb_timer() {
    for (const CellPoint point : screen->points()) {
        CandyCell& cell = screen->at(point);
        if (cell.of_get_color() >= 0 && cell.tool == ToolKind::bomb_timer && !cell.ib_timer_new) {
            cell.timer = std::max(cell.timer - 1, 0);
            redraw(point);
        }
        // The flag gives a new bomb one pass of grace: made with timer 5, it keeps 5 in the pass
        // that drops the flag and goes to 4 in the next.
        cell.ib_timer_new = false;
    }
}

bool PanelGame::fail_by_timers() {
    const std::vector<CellPoint> timers = screen->of_get_bomb_timer_zero_position();
    if (timers.empty()) return false;

    do_finish_fail(GameFailReason::bomb_timer);
    for (const auto [row, col] : timers) effect_game->of_play_movie_bomb_timer_exp(row, col);
    play("tool_bomb");
    return true;
}

bool PanelGame::has_possible_move() const {
    return screen->screen_clear->of_get_help_points().size() >= 2;
}

bool PanelGame::reshuffle_if_stuck() {
    reshuffle_tries = 0;
    if (has_possible_move()) return false;
    // Locked at once, so that neither touches nor hints get in during the delay before the first
    // reshuffle.
    ib_locked = true;
    reshuffle_after(kFirstReshuffleDelay);
    return true;
}

void PanelGame::reshuffle_after(float seconds, bool by_booster) {
    after(seconds, [this, by_booster] { do_finish_down_reset_screen_array(by_booster); });
}

void PanelGame::fail_after(float seconds, GameFailReason reason) {
    after(seconds, [this, reason] { do_finish_fail(reason); });
}

void PanelGame::do_finish_down_reset_screen_array(bool by_booster) {
    // While pieces are still jumping, the work is put off by 0.1 seconds at a time. This comes
    // before the count, so waiting uses up no try.
    if (is_jumping()) {
        reshuffle_after(kJumpPollSeconds, by_booster);
        return;
    }
    if (!by_booster) ++reshuffle_tries;
    ib_locked = true;

    reshuffle_points = screen->of_get_adjust_arrays_random();
    if (reshuffle_points.size() < 2) {
        fail_after(kNoWayDelay, GameFailReason::no_way);
        return;
    }
    // The points are taken as pairs, and an odd last one is left alone. swap_pieces does not move
    // the sprites on screen, so each then jumps to the cell it now belongs to.
    for (size_t i = 0; i + 1 < reshuffle_points.size(); i += 2) {
        swap_pieces(reshuffle_points[i], reshuffle_points[i + 1]);
        for (const CellPoint point : {reshuffle_points[i], reshuffle_points[i + 1]}) {
            if (candy_at(point)) candy_at(point)->do_jump(of_get_pos(point));
        }
    }
    if (!by_booster) layer_game->of_play_msg_no_match();

    // The first run makes reshuffle_tries 1, and 1 < 2 grants another after 3 seconds. The second
    // makes it 2, so a board still without a move fails 2 seconds later.
    if (has_possible_move()) {
        after(kReshuffleSeconds, [this] { do_finish_down_reset_screen_array_succ_end(); });
    } else if (reshuffle_tries < kMostReshuffles) {
        reshuffle_after(kNextReshuffleDelay);
    } else {
        fail_after(kNoWayDelay, GameFailReason::no_way);
    }
}

void PanelGame::do_finish_down_reset_screen_array_succ_end() {
    // The positions are reset after the last jump has landed, since a reset in mid-jump would
    // compete with the movement.
    if (is_jumping()) {
        after(kJumpPollSeconds, [this] { do_finish_down_reset_screen_array_succ_end(); });
        return;
    }
    of_reset_symbols_position();
    screen->screen_clear->do_clear_auto();
    clear_after(kReshuffleClearDelay);
}

void PanelGame::do_help_next_points() {
    if (ib_locked || is_out_of_moves() || is_out_of_time()) return;
    // This counts calls and waits for an exact match: the 7th idle call gives the hint, or the 2nd
    // while ib_help is set. An accepted touch in do_touch_apptype_1 also starts the count again.
    if (++idle_ticks != (screen->ib_help ? kLessonHintSeconds : kHintSeconds)) return;

    idle_ticks = 0;
    for (const CellPoint point : screen->screen_clear->of_get_help_points()) {
        if (screen->is_valid(point) && candy_at(point)) candy_at(point)->run(wiggle());
    }
}
