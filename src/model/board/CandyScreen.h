#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/board/CandyCell.h"
#include "model/board/CandyScreenClear.h"
#include "model/board/ToolNeeding.h"
#include "services/PF.h"

/// Values of `CandyScreen::app_same_bomb_type`: what same+bomb does to the bomb's colour.
namespace SameBombType {
enum : int {
    second_same = 1,   ///< Clears it, and the bomb becomes a same piece that clears another.
    double_bombs = 2,  ///< Turns it into bombs that blast twice.
    single_bombs = 3,  ///< Turns it into bombs that blast once.
};
}

/// The board of one level. Lists of cells are in scan order, rows from the bottom and columns from
/// the left, unless an operation says otherwise; (-1, -1) stands for no cell.
class CandyScreen {
public:
    /// The most rows, and the most columns, that a level text may ask for.
    static constexpr int kMaxSide = 64;

    /// `layout_text` is the level's tile map, or "" when it has none.
    CandyScreen(const std::string& level_text, const std::string& layout_text);
    CandyScreen(const CandyScreen&) = delete;
    CandyScreen& operator=(const CandyScreen&) = delete;

    int app_same_bomb_type = 0;
    int row_count = 0;
    int column_count = 0;
    int color_count = 0;
    /// The highest row worth searching for bugs.
    int bug_top_row = 0;
    /// Some spawn point makes goods by its own generator.
    bool ib_goods_new = false;
    std::unique_ptr<CandyScreenClear> screen_clear;
    /// Every position has a cell, playable or not.
    Matrix<CandyCell> cells;
    /// What is drawn above each column, coded like `CandyCell::map`.
    std::vector<int> map_top_half;
    /// The conveyor roads, each with its cells in order.
    std::vector<std::vector<CellPoint>> roads;

    /// The level's tutorial is running.
    bool ib_help = false;
    /// The picture of the tutorial's text.
    std::string help_png_begin;
    /// 1 for the cells that the tutorial lights.
    IntMatrix help_screen;
    /// The cells that the tutorial asks the player to swap.
    std::vector<CellPoint> help_points;
    /// The picture shown before play.
    std::string help_png_before;
    /// The booster that a lesson before the level teaches. No level text sets it.
    std::string helping_magic_select;
    /// The booster that a lesson in the level teaches, or "", and the cells to use it on.
    std::string helping_magic_gaming;
    std::vector<CellPoint> helping_magic_gaming_points;

    /// The hits of the coming step.
    Matrix<CandyCellClear> cell_clears;
    /// The `ToolKind` to create on each cell after the coming step.
    IntMatrix combine;
    ToolNeeding same_same_needing{ToolDoingType::none};
    std::vector<ToolNeeding> tool_needings;
    std::vector<ToolNeeding> wheel_needings;
    /// For each wind that was blown away, the moves made since.
    std::vector<int> wind_counters;
    /// Where fish left a special that is to fire at once.
    std::vector<CellPoint> fish_create_points;
    /// The level is won and the moves left over are being spent.
    bool ib_finish = false;

    // Level text.

    void of_load(const std::string& section, const std::string& layout_text);
    void of_load_help(const std::string& section);
    void of_format_all();
    /// A "screen" section for a fresh random board of this size.
    std::string of_create_string() const;

    // Cells.

    bool is_valid(int row, int col) const {
        return row >= 0 && row < row_count && col >= 0 && col < column_count;
    }
    bool is_valid(CellPoint point) const { return is_valid(point.row, point.col); }
    /// Something is drawn here: a playable cell, a cannon or a chocolate source.
    bool is_cell(int row, int col) const;
    /// A hole, or outside the board.
    bool is_space(int row, int col) const { return !is_cell(row, col); }
    /// A playable cell.
    bool is_cell_symbol(int row, int col) const;

    /// The cell and the clear record of a point on the board.
    CandyCell& at(CellPoint point) { return cells[point.row][point.col]; }
    const CandyCell& at(CellPoint point) const { return cells[point.row][point.col]; }
    CandyCellClear& clear_at(CellPoint point) { return cell_clears[point.row][point.col]; }

    /// Every position.
    const std::vector<CellPoint>& points() const { return points_; }

    /// The playable cells that pass a test.
    template <class Test>
    std::vector<CellPoint> find_playable(Test test) const {
        std::vector<CellPoint> found;
        for (const CellPoint point : points_) {
            if (at(point).is_playable() && test(at(point))) found.push_back(point);
        }
        return found;
    }

    /// Every cell's colour, or -1.
    IntMatrix of_get_color_matrix() const;
    /// How many cells carry jelly.
    int of_cal_jelly() const;
    int of_count_symbol(int symbol) const;
    /// How many positions have a hit pending.
    int of_count_clearing() const;

    // Falls and random colours.

    /// A conveyor road runs only when every piece on it can move.
    bool can_move_path(const std::vector<CellPoint>& path) const;
    /// The cell from which an empty cell refills: through a portal, else from straight above, or,
    /// when `diagonal`, from beside a column that is closed. `closed` marks the spawn points that
    /// have run dry. The last flag has no effect.
    CellPoint of_get_from_point(int row, int col, const IntMatrix& closed, bool diagonal,
                                bool flag = false) const;
    /// The pieces that a reshuffle may move, in random order.
    std::vector<CellPoint> of_get_adjust_arrays_random() const;
    /// A colour that completes no run of three here, as long as there is one.
    int of_get_rand_symbol(int row, int col) const;
    /// A board's worth of random colours without a run of three.
    IntMatrix of_get_symbol_matrix_random() const;

    // Aims of the special pieces.

    bool is_at_fish_aims(int row, int col) const;
    /// A fish's one target, or none. It prefers jelly and avoids p1, p2 and other fish's targets.
    std::vector<CellPoint> of_get_fish_positions(CellPoint p1, CellPoint p2) const;
    /// The colour that a same piece clears when it fires without a partner.
    int of_get_same_color_random(int row, int col) const;
    /// The cells of that symbol except p1 and p2.
    std::vector<CellPoint> of_get_same_aims(int symbol, CellPoint p1, CellPoint p2) const;
    static bool is_have_tool_need_doing(const std::vector<ToolNeeding>& needings,
                                        ToolDoingType doing, int phase);

    // After a move.

    /// The winds that move now. One that returns to the board is (-1, -1) and loses its counter.
    std::vector<CellPoint> of_get_wind_from_positions();
    /// Up to n random cells for them to land on.
    std::vector<CellPoint> of_get_wind_to_positions(int n) const;
    /// Arms the first pie bomb whose quarters are all at their last hit, if there is one.
    bool of_reset_pie_bomb_state();
    /// Counts a move for the spawn points in sequence mode.
    void of_add_no_new_moves_count();
    /// Nothing but holes lies above this cell.
    bool is_top_cell(int row, int col) const;
    /// The bugs that have reached the top and lose the level, topmost first.
    std::vector<CellPoint> of_get_bug_up_failing() const;
    /// The cell that a bug climbs to.
    CellPoint of_get_bug_up_to(int row, int col) const;
    /// The piece that chocolate grows over; a plain one while there is any.
    CellPoint of_get_chocolate_position(bool include_sources) const;
    /// The bomb timers that have run out and lose the level.
    std::vector<CellPoint> of_get_bomb_timer_zero_position() const;

    // Winning and lessons.

    /// The specials that fire when the level is won.
    std::vector<CellPoint> of_get_finish_succ_tool_active() const;
    /// Up to n random pieces that become line pieces for the moves left.
    std::vector<CellPoint> of_get_finish_succ_tool_create(int n) const;
    /// A tutorial or a booster lesson lets the player touch only its own cells.
    bool of_check_help_region_can_clicked(int row, int col) const;

    /// A block anchored here is all on the board, with every quarter at its last hit.
    bool is_block_worn(CellPoint anchor, int anchor_type) const;

private:
    std::vector<CellPoint> points_;
};
