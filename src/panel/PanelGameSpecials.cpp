/*
 * Sets off the special pieces that a clear step has queued on the screen. do_tool_need_doing plays
 * and applies the entries of tool_needings, while do_tool_need_ending rolls one wheel at a time
 * along its track and leaves specials behind. The wheel's callbacks share the counter
 * wheels_rolling, and the last of them starts the next clear step. The pie bomb marks the whole
 * board and lines its effects up on one clock before it asks for a clear.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "model/progress/CandyManager.h"
#include "panel/EffectGame.h"
#include "panel/PanelGame.h"

using namespace engine;

namespace {

constexpr float kBlastShakeDelay = 0.2f;

/// The cells that a wheel reaches when it was swapped with a plain piece, its own among them.
constexpr int kPlainWheelCells = 3;
constexpr float kWheelTurnSeconds = 0.1f;
constexpr float kWheelStepSeconds = 0.5f;
constexpr float kWheelClearDelay = 0.2f;

// Seconds from the arming of a pie bomb.
constexpr float kPieChargedTime = 2;
constexpr float kPieBlastTime = 2.5f;
constexpr float kPieClearTime = 3;

bool shakes_board(ToolDoingType doing) {
    return doing == ToolDoingType::bomb || doing == ToolDoingType::bomb_bomb ||
           doing == ToolDoingType::same || doing == ToolDoingType::same_bomb;
}

bool makes_specials(ToolDoingType doing) {
    // same_line makes specials in any case; same_bomb does so unless the game is set to
    // second_same.
    if (doing == ToolDoingType::same_bomb) {
        return g->app_same_bomb_type != SameBombType::second_same;
    }
    return doing == ToolDoingType::same_line;
}

bool is_vertical(int direction) {
    return direction == WheelDirection::up || direction == WheelDirection::down;
}

/// A plain wheel stops at the edge; any other rolls off it and comes round to where it began.
std::vector<CellPoint> track_of(const ToolNeeding& wheel, const CandyScreen& screen) {
    // A wrapping wheel visits each cell of its row or column once. On a side of 9, going up from
    // row 7, it takes 7, 8, 0, 1 and so on to 6. A plain wheel takes up to 3 cells: going right
    // from column 7 it stops after 7 and 8, because 9 is not valid.
    const int direction = wheel.wheel_direction;
    const bool wraps = wheel.doing != ToolDoingType::wheel;
    const int side = is_vertical(direction) ? screen.row_count : screen.column_count;
    const int step = direction == WheelDirection::up || direction == WheelDirection::right ? 1 : -1;

    std::vector<CellPoint> track;
    CellPoint point = wheel.p1;
    // A reference into point, so that stepping it moves the point along the wheel's own axis.
    int& along = is_vertical(direction) ? point.row : point.col;
    for (int i = 0; i < (wraps ? side : kPlainWheelCells) && screen.is_valid(point); ++i) {
        track.push_back(point);
        // Adding side keeps the remainder from going negative: from 0 with step -1, (0 - 1 + 9) %
        // 9 is 8.
        along = wraps ? (along + step + side) % side : along + step;
    }
    return track;
}

int special_left_by(ToolDoingType wheel, int direction) {
    if (wheel == ToolDoingType::wheel_bomb) return ToolKind::bomb;
    if (wheel == ToolDoingType::wheel_fish) return ToolKind::fish;
    return is_vertical(direction) ? ToolKind::line_row : ToolKind::line_col;
}

}  // namespace

// Returns 0 if nothing ran, 1 if a run without the fish did something, and 2 if a run with the
// fish did.
int PanelGame::do_tool_need_doing(bool all) {
    std::vector<ToolNeeding>& needings = screen->tool_needings;
    bool ran = false;
    bool shakes = false;
    // Going backwards makes erasing harmless to the loop, as the entries that shift down have
    // already been visited. Skipped fish stay queued for a call with `all` set.
    for (size_t i = needings.size(); i-- > 0;) {
        if (!all && needings[i].is_fish()) continue;
        ran = true;
        shakes |= shakes_board(needings[i].doing);
        run_effect(needings[i]);
        // An entry that still has its second blast to come stays in the list for a later call.
        if (!needings[i].turn_for_second_blast()) needings.erase(needings.begin() + i);
    }
    // One shake serves the whole batch, however many blasts ask for it.
    if (shakes) play_panel_shake(kBlastShakeDelay);
    if (!ran) return 0;
    return all ? 2 : 1;
}

void PanelGame::run_effect(ToolNeeding& needing) {
    effect_game->of_play_tool_needing(needing);
    screen->screen_clear->do_need_tool_clearing(needing);
    if (makes_specials(needing.doing)) {
        for (const CellPoint point : needing.same_aims) show_new_special(point);
    }
}

int PanelGame::do_tool_need_ending() {
    std::vector<ToolNeeding>& wheels = screen->wheel_needings;
    if (wheels.empty()) return 0;
    // Taken out of the list before any return below, so that a recursive call starts with the next
    // wheel and the recursion ends when the list is empty.
    const ToolNeeding wheel = std::move(wheels.front());
    wheels.erase(wheels.begin());

    // Only a rolling marker carries the move on, so a wheel that cannot roll gives way to the next.
    wheels_rolling = 0;
    // This compares positions in the enum: the kinds declared before wheel do not roll.
    if (wheel.doing < ToolDoingType::wheel) return do_tool_need_ending();
    if (!wheel.wheel_sprite) {
        log("Assert failed: %s", "滚轮Sprite没有找到");
        return do_tool_need_ending();
    }

    const int direction = wheel.wheel_direction;
    std::vector<TimedAction*> roll{rotateTo(kWheelTurnSeconds, is_vertical(direction) ? 90 : 0)};
    for (const CellPoint point : track_of(wheel, *screen)) {
        // The marker already stands on the first cell, so that one gets no move. Three cells count
        // wheels_rolling up to 3 and take 0.1 + 2 * 0.5 = 1.1 seconds.
        if (wheels_rolling++ > 0) roll.push_back(moveTo(kWheelStepSeconds, of_get_pos(point)));
        roll.push_back(call([this, point, doing = wheel.doing, direction] {
            do_tool_need_ending_wheel_do(point.row, point.col, doing, direction);
        }));
    }
    roll.push_back(removeSelf());
    // Whatever the marker was running would otherwise go on beside the roll.
    wheel.wheel_sprite->stopAllActions();
    wheel.wheel_sprite->run(sequence(roll));
    return 1;
}

void PanelGame::do_tool_need_ending_wheel_do(int row, int col, ToolDoingType doing, int direction) {
    if (screen->is_cell_symbol(row, col)) {
        CandyCell& cell = screen->cells[row][col];
        // The special takes the place of a plain coloured piece; one that is already a tool,
        // locked or under oil is passed over.
        if (cell.has_color() && cell.tool == ToolKind::none && cell.lock == 0 && cell.oil == 0) {
            cell.of_create_tool(cell.symbol, special_left_by(doing, direction));
            screen->cell_clears[row][col].reasons.push_back(ClearReason::normal);
            show_new_special({row, col});
        }
    }
    // This counts every stop, including cells without a symbol. Were it inside the test above, one
    // gap would keep the counter from reaching 0 and the clear step from starting.
    if (--wheels_rolling == 0) {
        screen->screen_clear->do_clear_auto();
        clear_after(kWheelClearDelay);
    }
}

void PanelGame::do_tool_need_ending_pie_bomb() {
    for (const CellPoint point : screen->points()) {
        screen->clear_at(point).reasons.push_back(ClearReason::pie_bomb);
        // All cells are cleared, but effects play on every second row and column: 25 of the 81
        // cells on a 9 by 9 board.
        if (point.row % 2 != 0 || point.col % 2 != 0) continue;

        EffectGame* const effects = effect_game.get();
        after(kPieChargedTime, [=] { effects->of_play_movie_tool_create(point.row, point.col); });
        after(kPieBlastTime, [=] { effects->of_play_movie_bomb(point.row, point.col); });
        effects->of_play_power_collect(point.row, point.col);
    }
    play_panel_shake(kPieBlastTime);
    // The clear comes half a second after the blasts and the shake, which both start at 2.5
    // seconds.
    clear_after(kPieClearTime);
}
