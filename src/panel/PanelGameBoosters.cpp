/*
 * Turns a touch on the board into the use of the magic whose ib_doing is set. do_magic_clicked
 * lets the matching helper mark cells, queue an effect or swap two pieces, then spends the magic
 * and schedules the clear step. An exchange needs two touches, so its picks are kept between calls
 * in selected_points, with their pictures in selected_frames. A touch that completes nothing
 * returns false and spends nothing.
 */
#include <optional>

#include "layer/LayerGame.h"
#include "model/progress/CandyManager.h"
#include "panel/BoardSprites.h"
#include "panel/PanelDown.h"
#include "panel/PanelGame.h"
#include "services/PUI.h"

using namespace engine;

namespace {

// From the touch to the first clear step.
constexpr float kExchangeSeconds = 0.3f;
constexpr float kSameSeconds = 0.2f;
constexpr float kCrossSeconds = 0.2f;
constexpr float kHammerSeconds = 0.5f;

constexpr float kCrossMovieScale = 1.5f;
constexpr int kCrossMovieOrder = 1;
constexpr int kHammerMovieOrder = 9;

constexpr float kFrameFadeSeconds = 0.2f;
constexpr float kFramePulseSeconds = 0.1f;
constexpr float kFramePulseScale = 1.1f;

}  // namespace

bool PanelGame::do_touch_apptype_1_magic(int row, int col, bool moved) {
    if (!screen->is_cell_symbol(row, col)) return false;
    if (!screen->of_check_help_region_can_clicked(row, col)) return false;
    // The loop stops at the first magic that accepts the touch, so one touch spends at most one.
    for (auto& [name, magic] : g->pub_magic->pub_magics) {
        if (do_magic_clicked(magic, row, col, moved)) return true;
    }
    return false;
}

bool PanelGame::do_magic_clicked(CandyMagicOne& magic, int row, int col, bool moved) {
    if (moved || !magic.ib_doing || !screen->is_cell_symbol(row, col)) return false;

    const CellPoint point(row, col);
    // Stays empty when the magic was used but no clear follows, which here happens only to an
    // exchange without a match.
    std::optional<float> clear_delay;
    // A first pick makes pick_for_exchange return false, and control falls through to the last
    // branch. Nothing is spent and ib_doing stays set for the second touch.
    if (magic.is_name == "exchange" && pick_for_exchange(point)) {
        if (screen->screen_clear->do_clear_auto() > 0) clear_delay = kExchangeSeconds;
    } else if (magic.is_name == "same" && use_same(point)) {
        // A cell without a colour also ends in the last branch, so the magic is kept.
        clear_delay = kSameSeconds;
    } else if (magic.is_name == "cross") {
        use_cross(point);
        clear_delay = kCrossSeconds;
    } else if (magic.is_name == "hammer") {
        use_hammer(point);
        clear_delay = kHammerSeconds;
    } else {
        return false;
    }

    spend_booster(magic);
    if (clear_delay) {
        // The lock goes up now and not first in do_clear, which runs only after the delay, up to
        // half a second later.
        ib_locked = true;
        reset_move_counts();
        clear_after(*clear_delay);
    } else {
        // An exchange without a match starts no move, but it may have spoiled the last swap.
        reshuffle_if_stuck();
    }
    return true;
}

/// True when this was the second pick, and the two have been swapped.
bool PanelGame::pick_for_exchange(CellPoint point) {
    // A cell without a frame is no pick, but is left from a drag that came to nothing.
    if (selected_frames.empty()) selected_points.clear();

    const CandyCell& cell = screen->at(point);
    // Touching the first pick again must not add it twice, or the piece would be exchanged with
    // itself. It stays selected.
    const bool is_first_pick = selected_points.size() == 1 && selected_points.front() == point;
    if (cell.has_color() && cell.can_move() && !is_first_pick) {
        selected_points.push_back(point);
        // The frames are rebuilt from selected_points, so the new pick has to be in the list
        // already.
        of_reset_selected_frames();
    }
    of_help_end();
    if (selected_points.size() < 2) return false;

    // Picks are exchanged in the order of touch, and nothing here asks whether they are
    // neighbours. The selection is still needed at this point and is cleared later by
    // spend_booster.
    do_exchange(selected_points[0], selected_points[1]);
    return true;
}

bool PanelGame::use_same(CellPoint point) {
    const int color = screen->at(point).of_get_color();
    if (color < 0) return false;

    // This reference points into the vector, so nothing may be added to tool_needings before the
    // last field is filled. No cell is hit here: do_clear finds the entry and runs its effect.
    ToolNeeding& needing = screen->tool_needings.emplace_back(ToolDoingType::same);
    needing.p1 = point;
    needing.same_color = color;
    needing.same_aims = screen->of_get_same_aims(color, {}, {});
    return true;
}

void PanelGame::use_cross(CellPoint point) {
    play("tool_bomb_line");
    for (const auto [row, col] : screen->points()) {
        // The touched cell fits both conditions but is visited once, so a full 9 by 9 board gives
        // 9 + 9 - 1 = 17 cells.
        if (row == point.row || col == point.col) {
            screen->screen_clear->do_clear_cell_by_magic(row, col, false);
        }
    }
    const auto [x, y] = of_get_pos(point);
    PUI::of_create_movie_by_csb_once(batch_effect, "csb_effect/e_shizibaozha_xigua.csb", x, y,
                                     kCrossMovieOrder, symbol_scale_x * kCrossMovieScale);
}

void PanelGame::use_hammer(CellPoint point) {
    const auto [x, y] = of_get_pos(point);
    PUI::of_create_movie_by_csb_once(batch_effect, "csb_ui_dialog/effect_magic_hammer.csb", x, y,
                                     kHammerMovieOrder, symbol_scale_x);
    screen->screen_clear->do_clear_cell_by_magic(point.row, point.col, true);
}

// The caller must be sure that the magic has worked, as nothing here is undone. The panel is
// refreshed after ib_doing and of_use_magic have changed what it may show, and the task count is
// raised before it is saved.
void PanelGame::spend_booster(CandyMagicOne& magic) {
    clear_selection();
    screen->helping_magic_gaming.clear();
    of_help_end();
    magic.ib_doing = false;
    g->pub_magic->of_use_magic(magic.is_name);
    layer_game->panel_down->of_refresh();
    ++g->pub_task->today_real_use_magic;
    g->pub_task->of_save();
}

void PanelGame::of_reset_selected_frames() {
    for (Sprite*& frame : selected_frames) {
        // Two frames mean a finished pair, which fades out. A single frame goes at once, since a
        // new one may be drawn in the same place right below.
        if (selected_frames.size() == 2) {
            board_sprites::discard_after(frame, fadeOut(kFrameFadeSeconds));
        } else {
            board_sprites::discard(frame);
        }
    }
    selected_frames.clear();
    // Picks made while the exchange is not in use get no frames. pick_for_exchange relies on this
    // to tell real picks from the remains of a drag.
    if (selected_points.empty() || !g->pub_magic->of_get_magic("exchange").ib_doing) return;

    for (const CellPoint point : selected_points) {
        Sprite* const frame =
            add_cell_sprite(batch_effect_low, "selected_frame.png", of_get_pos(point), 1);
        // The frame swells to 1.1 times its size and shrinks back, 0.1 seconds each way, until it
        // is discarded.
        frame->run(
            repeatForever(sequence(scaleTo(kFramePulseSeconds, symbol_scale_x * kFramePulseScale),
                                   scaleTo(kFramePulseSeconds, symbol_scale_x))));
        selected_frames.push_back(frame);
    }
}

void PanelGame::of_destroy_node_touching_current() {
    board_sprites::discard(touch_light);
}
