/*
 * Carries out the clear chain, in which do_clear is one step. A step applies the hits recorded in
 * screen, creates new specials, hatches eggs and luck pieces, wipes the records and then runs the
 * queued effects. Destroyed specials queue their own effects on the way, which is how one step
 * leads to another. As long as effects run or a sweep has aims left, the step schedules the next
 * one; otherwise end_clear_chain lets the pieces fall.
 */
#include <algorithm>

#include "layer/LayerGame.h"
#include "model/board/CandyRadio.h"
#include "model/progress/CandyManager.h"
#include "panel/BoardSprites.h"
#include "panel/EffectGame.h"
#include "panel/PanelGame.h"
#include "panel/PanelUp.h"
#include "panel/SureNodes.h"

using namespace engine;

namespace {

constexpr float kStepSeconds = 0.3f;
/// The second blast of a bomb+line is shown late, and its hits wait for it.
constexpr float kSecondBlastSeconds = 0.9f;
constexpr float kSweepStepSeconds = 0.05f;

constexpr int kMarkerOrder = 99;
constexpr float kMarkerScale = 1.1f;
constexpr float kMarkerTurnSeconds = 1;
constexpr float kMarkerLingerSeconds = 0.5f;

/// The moves or seconds that a bonus piece gives.
constexpr int kBonusAmount = 5;
constexpr int kLaughingCascades = 2;
constexpr int kCoinPicture = 1;

// Chocolate counts as hit when it is gone or has lost a layer, so going from 3 to 2 is enough.
bool is_chocolate_hit(const CandyCell& before, const CandyCell& after) {
    return before.symbol == SymbolKind::chocolate &&
           (after.has_nothing() || after.chocolate < before.chocolate);
}

bool has_second_blast(const std::vector<ToolNeeding>& needings) {
    return CandyScreen::is_have_tool_need_doing(needings, ToolDoingType::bomb_line_col, 2) ||
           CandyScreen::is_have_tool_need_doing(needings, ToolDoingType::bomb_line_row, 2);
}

}  // namespace

void PanelGame::do_clear(ClearAction action) {
    PanelUp& hud = *layer_game->panel_up;
    ib_locked = true;
    if (target->cascade_count >= kLaughingCascades) hud.of_play_girl_daxiao();
    ++target->clear_step_count;

    // The colours are taken before the hits, which may empty the very cells where do_clear_combine
    // then makes a special of the old colour.
    const IntMatrix colors = screen->of_get_color_matrix();
    std::vector<CellPoint> eggs;
    std::vector<CellPoint> lucks;
    do_clear_symbol(eggs, lucks);
    do_clear_combine(colors);
    do_clear_break_eggs(eggs, lucks);
    // The steps above read the hit records and the combine matrix, so they must be done by now.
    // The sweep below records a hit for the next step, which would be lost if the wipe came later.
    screen->screen_clear->do_remove_clear_and_combine_status();

    // Asked before the effects run, while the list still holds what is about to be done.
    const bool second_blast = has_second_blast(screen->tool_needings);
    bool effects_ran = false;
    if (!screen->tool_needings.empty()) {
        effects_ran = do_tool_need_doing(false) != 0;
        hud.of_play_girl_yaotou();
    }
    if (target->is_passed()) hud.of_play_girl_succ();

    // A sweep goes first, even when effects ran, and its short delay then sets the pace. The step
    // count starts again from 0 with each aim.
    if (is_sweeping()) {
        const float seconds = do_clear_same_same_one();
        target->clear_step_count = 0;
        clear_after(seconds, action);
    } else if (effects_ran) {
        clear_after(second_blast ? kSecondBlastSeconds : kStepSeconds, action);
    } else {
        // With neither effects nor aims left, nothing can cause another hit, and this is the only
        // way out of the chain.
        end_clear_chain();
    }
}

void PanelGame::end_clear_chain() {
    // The markers stay through the whole sweep and are let go here, half a second after its end.
    for (Sprite** marker : {&same_same_marker1, &same_same_marker2}) {
        if (*marker) board_sprites::discard_after(*marker, delay(kMarkerLingerSeconds));
    }
    after(kStepSeconds, [this] { do_down(); });
}

void PanelGame::do_clear_symbol(std::vector<CellPoint>& eggs, std::vector<CellPoint>& lucks) {
    int removed = 0;
    for (const CellPoint point : screen->points()) {
        // A cell is hit only if something gave a reason for it. Several reasons still make one
        // hit, since the whole record is applied at once.
        if (screen->clear_at(point).reasons.empty() || !screen->at(point).is_playable()) continue;
        if (apply_hits(point, eggs, lucks)) ++removed;
    }
    // One sound for the step, however many pieces went.
    if (removed > 0) play("clear_box");
    target->move_clear_count += removed;
}

/// True when the cell lost its piece.
bool PanelGame::apply_hits(CellPoint point, std::vector<CellPoint>& eggs,
                           std::vector<CellPoint>& lucks) {
    PanelUp& hud = *layer_game->panel_up;
    const CandyCellClear& record = screen->clear_at(point);
    CandyCell& cell = screen->at(point);
    // The copy must be made before do_clear changes the cell, because scores, targets, effects and
    // counters below all compare the two states.
    const CandyCell before = cell.of_clone();
    cell.do_clear(record);
    // The jelly is compared separately from the rest of the content, so a hit that only thins the
    // jelly also counts as a change.
    if (CellContent(before) != cell || before.jelly != cell.jelly) ib_cascade_idle_ = false;

    long score = target->of_cal(before, cell);
    target->of_cal_score_by_config(before, cell, score);
    hud.of_play_target_add(target->of_get_target_play_imgs_symbol(before, cell), point.row,
                           point.col);

    const bool removed = before.has_piece() && cell.has_nothing();
    // A tool counts here only if its piece is gone. A hit that leaves the piece in place gives no
    // bonus and hatches nothing.
    const int tool = removed ? before.tool : ToolKind::none;
    // Eggs and luck pieces are only noted here and hatch later in the step, when all hits are
    // done, so this step cannot hit what comes out. Those removed by wind do not hatch.
    if (tool == ToolKind::egg && !record.have_wind_reason()) eggs.push_back(point);
    if (tool == ToolKind::luck && !record.have_wind_reason()) lucks.push_back(point);
    if (tool == ToolKind::add5seconds || tool == ToolKind::add5moves) {
        (tool == ToolKind::add5seconds ? g->pub_time_left : g->pub_moves_left) += kBonusAmount;
        play("starshow");
    }
    if (before.wind == WindState::standing && cell.wind == WindState::leaving) {
        screen->wind_counters.push_back(0);
    }
    // Hitting chocolate puts off its growth, as start_after_move_phase grows it only when
    // chocolate_wait is above 0.
    if (is_chocolate_hit(before, cell)) chocolate_wait = chocolate_moves = 0;
    do_clear_symbol_add_needing(before, cell, point.row, point.col, record);

    effect_game->of_play_score_adding(point, score, before.symbol);
    target->of_add_score(score);
    target->move_score += score;
    hud.of_refresh_base();
    hud.of_refresh_target(false, "");
    // The effect starts before the redraw, while the old sprite is still in its slot.
    effect_game->of_play_effect_clearing(point, before, cell);
    redraw(point);
    return removed;
}

void PanelGame::do_clear_symbol_add_needing(const CandyCell& before, const CandyCell& after,
                                            int row, int col, const CandyCellClear& record) {
    ToolNeeding needing(ToolNeeding::effect_of_hit(before, after));
    // A special hit by a pie bomb is removed without setting off its own effect.
    if (needing.doing == ToolDoingType::none || record.have_pie_bomb_reason()) return;

    needing.p1 = {row, col};
    // The colour comes from the state before the hit, since the cell may be empty by now.
    needing.color = before.symbol;
    needing.ib_wind = record.have_wind_reason();
    queue_effect_of(before, std::move(needing));
}

/// Aims the effect, for the kinds that choose where they hit, and puts it on its list.
void PanelGame::queue_effect_of(const CandyCell& special, ToolNeeding needing) {
    const CellPoint point = needing.p1;
    if (special.tool == ToolKind::wheel) {
        // A wheel with a direction keeps it, and one without gets a random one, counted from left.
        // Wheels go on a list of their own and never reach tool_needings.
        needing.wheel_direction = special.wheel_direction == WheelDirection::unset
                                      ? WheelDirection::left + PF::rand_long(4)
                                      : special.wheel_direction;
        needing.wheel_sprite = effect_game->of_create_wheel_active(point);
        screen->wheel_needings.push_back(std::move(needing));
        return;
    }
    if (special.tool == ToolKind::same) {
        // The colour must be chosen before the aims, which are looked up by it. In use_same it
        // comes from the touched cell instead.
        needing.same_color = screen->of_get_same_color_random(point.row, point.col);
        needing.same_aims = screen->of_get_same_aims(needing.same_color, point, point);
    } else if (special.tool == ToolKind::fish) {
        needing.fish_color = special.symbol;
        needing.points = screen->of_get_fish_positions(point, point);
        // The fish effect reads the entry, so its points are filled in first and the entry is
        // moved into the list last.
        effect_game->of_create_fish_active(needing);
    }
    screen->tool_needings.push_back(std::move(needing));
}

void PanelGame::do_clear_combine(const IntMatrix& colors) {
    for (const CellPoint point : screen->points()) {
        const int tool = screen->combine[point.row][point.col];
        CandyCell& cell = screen->at(point);
        // A value of 0 or less means that no special is due here. When of_create_tool refuses, the
        // cell is left as it is, with no picture or sound.
        if (tool <= 0 || !cell.of_create_tool(colors[point.row][point.col], tool)) continue;

        // ib_active is set before show_new_special, because add_marks reads it in the redraw to
        // make the piece blink.
        if (ib_succ_reached) cell.ib_active = true;
        if (std::ranges::count(screen->fish_create_points, point) > 0) {
            cell.ib_active = cell.ib_active_force = true;
        }
        show_new_special(point);
        if (ToolKind::can_fire(tool) && tool != ToolKind::wheel) play("create");
    }
    // The points are valid for one step only. Left in place, they would activate specials made
    // there later.
    screen->fish_create_points.clear();
}

void PanelGame::show_new_special(CellPoint point) {
    redraw(point);
    effect_game->of_play_movie_tool_create(point.row, point.col);
}

void PanelGame::do_clear_break_eggs(const std::vector<CellPoint>& eggs,
                                    const std::vector<CellPoint>& lucks) {
    const auto hatch = [this](CellPoint point, const CandyCell& hatched) {
        CandyCell::of_copy_dynamic(hatched, screen->at(point));
        redraw(point);
    };
    for (const CellPoint point : eggs) {
        if (!screen->is_valid(point)) continue;
        hatch(point, g->pub_radio_egg->of_create_cell_by_tool_11(screen->color_count));
    }
    for (const CellPoint point : lucks) {
        if (!screen->is_valid(point)) continue;
        CandyCell gift = g->pub_radio_egg_good->of_create_cell_by_tool_12(screen->color_count);
        // The coins are paid and saved right away, and the cell becomes empty instead of getting a
        // piece.
        if (gift.coin > 0) {
            g->pub_magic->pub_money1 += gift.coin;
            g->pub_magic->of_save();
            effect_game->of_play_add_coin(kCoinPicture, point.row, point.col, gift.coin);
            gift.symbol = SymbolKind::empty;
            gift.oil = 0;  // Its picture would stay behind, over whatever falls in.
        }
        hatch(point, gift);
    }
}

bool PanelGame::is_sweeping() const {
    const ToolNeeding& sweep = screen->same_same_needing;
    // Both parts are needed: doing keeps its value after the last aim is taken, and the empty list
    // then marks the end.
    return sweep.doing == ToolDoingType::same_same && !sweep.aims.empty();
}

// Takes one aim per step and returns the delay until the next. With three valid aims, the first
// step marks one, the next two each apply a hit and mark another, and the fourth applies the last
// hit and finds no sweep.
float PanelGame::do_clear_same_same_one() {
    ToolNeeding& sweep = screen->same_same_needing;
    if (!is_sweeping()) {
        sweep.doing = ToolDoingType::none;
        sweep.aims.clear();
        return 0;
    }

    const auto mark = [this](Sprite*& marker, CellPoint point) {
        // Later aims find the marker in place and leave it turning.
        if (marker) return;
        marker = sure::frame(batch_effect, of_get_pos(point), "same.png", kMarkerOrder);
        marker->setScale(symbol_scale_x * kMarkerScale);
        marker->run(board_sprites::spin(kMarkerTurnSeconds));
    };
    mark(same_same_marker1, sweep.p2);
    mark(same_same_marker2, sweep.p3);

    const CellPoint aim = sweep.aims.front();
    // The aim is dropped before it is checked, or an aim that can no longer be cleared would come
    // up again in every step and the chain would not end. For such an aim the delay is 0, so the
    // next follows without a pause.
    sweep.aims.erase(sweep.aims.begin());
    if (!screen->is_valid(aim) || !screen->at(aim).can_clear_by_same_same()) return 0;

    screen->clear_at(aim).reasons.push_back(ClearReason::same);
    // The hit is recorded with p1 as its point, while the arrows start from the two markers at p2
    // and p3.
    screen->clear_at(aim).point = sweep.p1;
    effect_game->of_play_same_arrow(sweep.p2, aim);
    effect_game->of_play_same_arrow(sweep.p3, aim);
    play("tool_same");
    return kSweepStepSeconds;
}
