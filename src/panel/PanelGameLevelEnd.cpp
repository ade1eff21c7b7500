/*
 * Takes a level from its last move or second to the finish panel. A win goes through
 * do_finish_succ several times, one step a call: announce it, fire leftover special pieces, turn
 * the remaining moves or seconds into line pieces, then praise. The clears in between come back to
 * it through the falls. A loss shows its reason and either offers to go on or waits. Both ways end
 * in do_finish_dialog_show, which judges the target again, and flags keep steps that must happen
 * once from repeating.
 */
#include <algorithm>

#include "dialog/DialogAskGoonMove.h"
#include "dialog/DialogAskGoonTime.h"
#include "engine/actions/Actions.h"
#include "layer/LayerGame.h"
#include "model/progress/CandyManager.h"
#include "panel/PanelFinish.h"
#include "panel/PanelGame.h"
#include "panel/PanelUp.h"
#include "services/PFJava.h"

using namespace engine;

namespace {

constexpr float kTimeOutPollSeconds = 0.2f;

constexpr float kWinPauseSeconds = 2.4f;
constexpr float kLeftoverFireDelay = 0.5f;
/// On a timed level, the seconds left over that earn one line piece.
constexpr int kSecondsPerBonusPiece = 3;
constexpr float kConversionStepSeconds = 0.1f;
constexpr float kConvertedFireDelay = 2;
constexpr float kPraiseSeconds = 2;
constexpr float kPraiseAfterConversionSeconds = 3;

constexpr float kContinueOfferDelay = 1;
constexpr int kContinueOfferOrder = 999;
constexpr float kLossSeconds = 3;
constexpr float kSlideOutSeconds = 0.1f;

// A total above 0 tells that the level is limited by moves, so this is false on a purely timed
// level.
bool has_moves_left() {
    return g->pub_moves_total > 0 && g->pub_moves_left > 0;
}

bool has_time_left() {
    return g->pub_time_total > 0 && g->pub_time_left > 0;
}

void show_fail_message(LayerGame& layer, GameFailReason reason) {
    if (reason == GameFailReason::moves_out) layer.of_play_msg_fail_moves_out();
    if (reason == GameFailReason::time_out) layer.of_play_msg_fail_time_out();
    if (reason == GameFailReason::no_way) layer.of_play_msg_fail_no_way();
    if (reason == GameFailReason::bomb_timer) layer.of_play_msg_fail_bomb_timer();
}

}  // namespace

// Called when the clock has run out. It waits for a running move to end, since that move may still
// bring seconds or reach the target.
void PanelGame::do_finish_time() {
    if (ib_time_over_dealt) return;
    if (ib_locked) {
        after(kTimeOutPollSeconds, [this] { do_finish_time(); });
        return;
    }
    // The move that ran as the clock reached 0 has brought seconds, and the clock goes on.
    if (!is_out_of_time() && !ib_succ_reached) {
        layer_game->ib_playing = true;
        return;
    }
    ib_time_over_dealt = true;
    // The win is already being played through by the falls; starting it here as well would run its
    // steps twice.
    if (ib_succ_reached) return;

    play("time_over");
    if (target->is_passed()) {
        ib_succ_reached = true;
        do_finish_succ();
    } else {
        do_finish_fail(GameFailReason::time_out);
    }
}

void PanelGame::do_finish_succ() {
    layer_game->ib_playing = false;
    if (!ib_finish_started) {
        // The order of the tests matters: leftovers are converted only when no special piece could
        // be fired, and the praise comes only when neither step started anything. Each step that
        // starts leads back here later.
        announce_win();
    } else if (!fire_leftover_specials() && !convert_leftover_limit()) {
        praise_and_end(kPraiseSeconds);
    }
}

void PanelGame::announce_win() {
    // Set before the delayed call, so the next call goes on to the bonus steps instead of
    // announcing again.
    ib_finish_started = true;
    if (has_moves_left() || !screen->of_get_finish_succ_tool_active().empty()) show_bonus_time();
    after(kWinPauseSeconds, [this] { do_finish_succ(); });
    target->clear_step_count = 0;

    // With 30 moves in total and 8 left, 22 are reported; a timed level reports seconds in the
    // same way.
    const int used = g->pub_moves_total > 0 ? g->pub_moves_total - g->pub_moves_left
                                            : g->pub_time_total - g->pub_time_left;
    PFJava::of_static_call_umeng_succ(g->pub_level, used);
    PFJava::of_banner();
    layer_game->panel_up->of_play_girl_succ();
}

void PanelGame::show_bonus_time() {
    if (!ib_bonus_time_shown) layer_game->of_play_msg_bonus_time();
    // Several steps ask for the message, but the flag lets it appear once.
    ib_bonus_time_shown = true;
}

bool PanelGame::fire_leftover_specials() {
    const std::vector<CellPoint> specials = screen->of_get_finish_succ_tool_active();
    if (specials.empty()) return false;

    show_bonus_time();
    for (const CellPoint point : specials) {
        screen->at(point).ib_active = true;
        redraw(point);
    }
    // False when no clear starts, and the caller then goes on to the conversion.
    return clear_matches_after(kLeftoverFireDelay);
}

bool PanelGame::convert_leftover_limit() {
    if (!has_moves_left() && !has_time_left()) return false;

    show_bonus_time();
    // Rounds up, so a started group of seconds still earns a piece: 10 seconds give (10 - 1) / 3 +
    // 1 = 4, and 9 give 3.
    const int count = g->pub_time_total > 0 ? (g->pub_time_left - 1) / kSecondsPerBonusPiece + 1
                                            : g->pub_moves_left;
    std::vector<CellPoint> cells = screen->of_get_finish_succ_tool_create(count);
    if (!cells.empty()) {
        do_finish_succ_step2(cells);
        return true;
    }
    // With no cell to take a piece, the moves left are given up and the caller goes on to the
    // praise.
    g->pub_moves_left = 0;
    layer_game->panel_up->of_refresh_base();
    return false;
}

// Converts one cell a call and removes it from the list, so the pieces appear one after another at
// 0.1 second steps.
void PanelGame::do_finish_succ_step2(std::vector<CellPoint>& cells) {
    if (!cells.empty()) {
        do_finish_succ_refresh_tool_create_one(cells.front().row, cells.front().col);
        cells.erase(cells.begin());
    }
    if (!cells.empty()) {
        // The list is captured by value because the caller's vector is gone when the delayed call
        // runs; mutable lets the copy be shortened.
        after(kConversionStepSeconds, [this, cells]() mutable { do_finish_succ_step2(cells); });
        return;
    }

    // Nothing may remain here, or the next do_finish_succ would convert it a second time.
    g->pub_moves_left = g->pub_time_left = 0;
    layer_game->panel_up->of_refresh_base();
    target->cascade_count = target->clear_step_count = 0;
    // If no clear starts, no fall will lead back to do_finish_succ, so the level has to be ended
    // from here.
    if (!clear_matches_after(kConvertedFireDelay)) praise_and_end(kPraiseAfterConversionSeconds);
}

void PanelGame::do_finish_succ_refresh_tool_create_one(int row, int col) {
    // The cells were chosen before the first step, so each is tested again when its turn comes.
    if (!screen->is_valid(row, col) || !screen->cells[row][col].can_create_tool()) return;

    CandyCell& cell = screen->cells[row][col];
    cell.tool = ToolKind::line_row + PF::rand_long(2);
    cell.ib_active = true;
    // Both limits are lowered and stop at 0, whichever one the level uses. With 10 seconds left,
    // four pieces give 7, 4, 1 and 0.
    g->pub_moves_left = std::max(g->pub_moves_left - 1, 0);
    g->pub_time_left = std::max(g->pub_time_left - kSecondsPerBonusPiece, 0);
    layer_game->panel_up->of_refresh_base();
    target->of_add_score(target->score_per_move_left);
    layer_game->panel_up->of_play_moves_left_arrow(row, col);
}

void PanelGame::praise_and_end(float seconds) {
    layer_game->of_play_msg_excellend();
    after(seconds, [this] { do_finish_dialog_show(); });
}

// Running out of moves or time leads to an offer after one second; the other reasons go to the
// finish panel after three. The failure is counted before the offer is made, so it stands whatever
// the player answers.
void PanelGame::do_finish_fail(GameFailReason reason) {
    show_fail_message(*layer_game, reason);
    PFJava::of_static_call_umeng_fail(g->pub_level);
    if (reason != GameFailReason::bug_up) layer_game->panel_up->of_play_girl_fail_general();
    ++g->pub_fail_count;

    if (reason == GameFailReason::moves_out) {
        after(kContinueOfferDelay, [this] { do_finish_fail_ask_goon_5move(); });
    } else if (reason == GameFailReason::time_out) {
        after(kContinueOfferDelay, [this] { do_finish_fail_ask_goon_20second(); });
    } else {
        after(kLossSeconds, [this] { do_finish_dialog_show(); });
    }
}

void PanelGame::do_finish_fail_ask_goon_5move() {
    ++g->pub_goon_count;
    DialogAskGoonMove::make(layer_game, kContinueOfferOrder, layer_game);
}

void PanelGame::do_finish_fail_ask_goon_20second() {
    ++g->pub_goon_count;
    DialogAskGoonTime::make(layer_game, kContinueOfferOrder, layer_game);
}

void PanelGame::do_finish_dialog_show() {
    // Several delayed calls can lead here, and a second run would take another life or build the
    // panel twice.
    if (ib_finish_dialog_shown) return;
    ib_finish_dialog_shown = true;
    // After a loss with time left the clock would go on, and sound its alarm behind the panel.
    layer_game->ib_playing = false;

    if (target->is_passed()) {
        record_win();
    } else {
        play("gameover");
        // The life is taken before saving, so that the saved state includes it.
        g->pub_magic->of_use_life_do();
        g->pub_magic->of_save();
    }
    // Slides sideways to twice the screen's width at the same height: on a screen 480 wide, to x =
    // 960.
    panel_back->run(
        moveTo(kSlideOutSeconds, {2 * g->pub_visible_size.width, panel_back->position().y}));
    layer_game->panel_finish = std::make_unique<PanelFinish>(layer_game);
}

/// The stars come first, since they may be the ones that open the door to the next level.
void PanelGame::record_win() {
    // A passed level earns at least one star, even if the score reached none.
    target->stars = std::max(target->stars, 1L);
    CandyStage& stage = *g->pub_stage;
    // Levels count from 1 and the points from 0, so level 1 is at index 0. A level outside the
    // list is not recorded.
    if (stage.is_valid_index(g->pub_level - 1)) {
        CandyStagePoint& level = stage.pub_points[g->pub_level - 1];
        // The larger value is kept, so playing a level again with a poorer result does not lower
        // its stars or score.
        level.pub_stars = std::max<int>(level.pub_stars, target->stars);
        level.pub_score_max = std::max(level.pub_score_max, target->score_max);
    }
    g->of_open_next();
    // Saved last, so that the new stars, the score and the opened level go in together.
    stage.of_save_stage();
}
