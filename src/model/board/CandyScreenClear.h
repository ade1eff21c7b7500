#pragma once

#include <vector>

#include "model/board/CandyCellClear.h"
#include "model/board/ClearAction.h"
#include "model/board/ToolNeeding.h"
#include "services/PF.h"

class CandyScreen;

/// The rules of a board. They remove nothing themselves: they note hits in the board's clear
/// records, specials to create in its combine matrix and effects in its pending lists, and the
/// board view applies these step by step.
///
/// A `matrix` is a working copy of the board's colours in which -1 marks a cell as used up.
class CandyScreenClear {
public:
    /// Modes of `of_match_combine_same_line`.
    static constexpr int kMakeLine = 1;
    static constexpr int kMakeSame = 5;

    explicit CandyScreenClear(CandyScreen* screen);

    int row_count;
    int column_count;
    CandyScreen* screen;
    /// The two cells of every swap of the level, oldest first.
    std::vector<CellPoint> swap_points;

    // The match scan.

    /// Scans and deals the neighbour hits. Returns how many cells are hit: 0 on a stable board.
    int do_clear_auto();
    /// Marks runs, firing specials, goods at exits and finished stone_20 blocks, and decides which
    /// specials the runs leave.
    int do_clear_by_status();
    /// The cell lies in a run of three or more.
    bool of_match(const IntMatrix& matrix, int row, int col) const;
    /// The square of one colour that the cell is part of. Squares do not match in this game, so
    /// there never is one.
    std::vector<CellPoint> of_match_box4(const IntMatrix& matrix, int row, int col) const;
    /// The 2 × 2 square with that lower left cell, when it is all of that colour.
    std::vector<CellPoint> of_match_box4_left_down(const IntMatrix& matrix, int row, int col,
                                                   int color) const;
    /// A run of five leaves a same piece; in mode `kMakeLine`, a run of four a line piece.
    bool of_match_combine_same_line(IntMatrix& matrix, int row, int col, int mode);
    /// Two runs that cross leave a bomb at the crossing.
    bool of_match_combine_bomb(IntMatrix& matrix, int row, int col);
    /// A matching square would leave a fish.
    bool of_match_combine_fish(IntMatrix& matrix, int row, int col);
    /// Offers one more cell of a run as the place of its special. The cell swapped most recently
    /// wins, else the last one offered; a cell that already holds a special never does.
    void of_set_combine_position(CellPoint& point, CellPoint cell) const;
    /// Before a swap: also resets the cells' flags.
    void do_remove_clear_status_all();
    /// After a step: the flags stay, so specials set off by it fire in the next scan.
    void do_remove_clear_and_combine_status();

    // Hits that a clearing piece deals to the obstacles beside it.

    bool do_exp_around();
    bool do_exp_around_stone(int row, int col, const CandyCellClear& record);
    bool do_exp_around_move_stone(int row, int col);
    bool do_exp_around_chocolate(int row, int col);
    bool do_exp_around_oil(int row, int col);
    /// Hits move stones and bugs alike.
    bool do_exp_around_cake(int row, int col);

    // Swaps. Ask for the action before the two pieces are exchanged, and run it after.

    /// Takes for granted that the pieces can move and that no wall parts them.
    ClearAction of_get_action(int row1, int col1, int row2, int col2) const;
    ClearAction of_get_action(CellPoint first, CellPoint second) const {
        return of_get_action(first.row, first.col, second.row, second.col);
    }
    /// With `check` it takes nothing for granted. The matrix is left as it was.
    ClearAction of_get_action(int row1, int col1, int row2, int col2, IntMatrix& matrix,
                              bool check) const;
    /// A wall parts the two cells, or they are no neighbours on the board.
    bool of_exists_bar(int row1, int col1, int row2, int col2) const;
    bool of_exists_bar(CellPoint first, CellPoint second) const {
        return of_exists_bar(first.row, first.col, second.row, second.col);
    }
    /// Starts a move. `second` now holds the piece that the player dragged from `first`. Returns
    /// how many cells are hit.
    int do_clear(CellPoint first, CellPoint second, ClearAction action);
    /// Removes the wind that is leaving.
    bool do_clear_wind();
    /// A booster's hit. With `color_hit` it counts as a match of any stone_20 quarter's colour.
    void do_clear_cell_by_magic(int row, int col, bool color_hit);
    /// The two cells of the first possible swap, a lesson's cells, or nothing when no move is left.
    std::vector<CellPoint> of_get_help_points() const;

    // The combinations that `do_clear` runs. Each is false when a point is off the board.

    bool do_clear_line_line(CellPoint first, CellPoint second);
    bool do_clear_bomb_line(CellPoint first, CellPoint second);
    bool do_clear_bomb_bomb(CellPoint first, CellPoint second);
    bool do_clear_same(CellPoint first, CellPoint second);
    bool do_clear_same_line(CellPoint first, CellPoint second);
    /// The bomb stays behind as a same piece that fires later.
    bool do_clear_same_bomb(CellPoint first, CellPoint second);
    /// Both pieces go at once.
    bool do_clear_same_bomb2(CellPoint first, CellPoint second);
    bool do_clear_same_same(CellPoint first, CellPoint second);
    bool do_clear_fish_line(CellPoint first, CellPoint second);
    bool do_clear_fish_bomb(CellPoint first, CellPoint second);
    bool do_clear_fish_same(CellPoint first, CellPoint second);
    bool do_clear_wheel(CellPoint first, CellPoint second);
    bool do_clear_wheel_line(CellPoint first, CellPoint second);
    bool do_clear_wheel_bomb(CellPoint first, CellPoint second);
    bool do_clear_wheel_same(CellPoint first, CellPoint second);
    bool do_clear_wheel_fish(CellPoint first, CellPoint second);
    bool do_clear_wheel_wheel(CellPoint first, CellPoint second);
    /// Aims a wheel away from its partner and loads it with the partner's effect.
    bool do_clear_wheel_pub(CellPoint first, CellPoint second, ClearAction action);

    // Effects of special pieces.

    /// A line passes over goods and ends at the first move stone on each side.
    bool do_tool_line_row(CellPoint point, bool include_self);
    bool do_tool_line_col(CellPoint point, bool include_self);
    /// Hits the 3 × 3 square around the point, or the 5 × 5 square when `big`.
    bool do_tool_bomb(CellPoint point, bool big);
    /// Each of these three acts on its own family of effects, and is false for the others.
    bool do_tool_same(const ToolNeeding& needing);
    bool do_tool_fish(const ToolNeeding& needing);
    bool do_tool_bomb_line(const ToolNeeding& needing);
    /// Carries out a pending effect with its neighbour hits. The caller takes it off its list.
    bool do_need_tool_clearing(const ToolNeeding& needing);
    /// Nothing is left to do once an effect has been carried out.
    bool do_need_tool_ending(const ToolNeeding& needing);

private:
    bool are_on_board(CellPoint first, CellPoint second) const;
    bool are_neighbours(CellPoint first, CellPoint second) const;
    bool same_bomb_makes_bombs() const;
    void hit(CellPoint point, ClearReason reason);
    template <class Test>
    bool hit_neighbours(int row, int col, Test test);

    void mark_cell(const IntMatrix& matrix, CellPoint point, int& may_fire);
    void mark_finished_stone_20(CellPoint anchor);
    void plan_specials(IntMatrix& matrix);
    void place_special(IntMatrix& matrix, const std::vector<CellPoint>& run, int tool);

    bool run_action(CellPoint first, CellPoint second, ClearAction action);
    void hit_both(CellPoint first, CellPoint second);
    void spend_both(CellPoint first, CellPoint second);
    ToolNeeding& queue(ToolDoingType doing, CellPoint origin, int color);
    void queue_same(ToolDoingType doing, CellPoint origin, int color);
    bool combine_same(CellPoint first, CellPoint second, ToolDoingType doing);
    bool combine_fish(CellPoint first, CellPoint second, ToolDoingType doing);

    bool hit_line(CellPoint origin, CellPoint axis, bool include_self);
    std::vector<CellPoint> blast_area(CellPoint centre, int radius) const;
};
