#pragma once

#include <string>

#include "model/board/CandyCellClear.h"
#include "model/board/CellContent.h"
#include "model/board/CellLayout.h"

/// Where a falling piece stands, seen from the cell it would fall into.
enum class FallFrom { above = 1, above_left = 2, above_right = 3 };

/// One position of the board with the piece on it. A new cell is playable and empty.
class CandyCell : public CellLayout, public CellContent {
public:
    /// Moves a piece: copies the dynamic part only. Returns `from`.
    static const CandyCell& of_copy_dynamic(const CandyCell& from, CandyCell& to);
    /// Copies everything but the portal sources.
    static void of_copy_all(const CandyCell& from, CandyCell& to);
    /// A snapshot without the portal sources.
    CandyCell of_clone() const;
    /// Swaps the dynamic parts.
    static bool do_exchange(CandyCell& cell1, CandyCell& cell2);

    /// Takes the hits of one step in order. True when any of them had an effect worth showing.
    bool do_clear(const CandyCellClear& record);
    /// Takes one hit, which removes at most one layer.
    bool do_clear_by_reason(ClearReason reason);
    /// Changes a two-coloured piece to its other colour.
    bool do_color2();
    /// Empties the cell after its piece fell out of it.
    bool do_clear_symbol_for_down();

    bool is_playable() const { return map == MapKind::playable; }
    /// The piece may be swapped or fall.
    bool can_move() const { return can_move_except_bar() && !is_walled_in(); }
    bool can_move_except_bar() const { return !has_nothing() && !is_fixed(); }
    /// Nothing passes down through this cell.
    bool is_static_to_down() const { return is_fixed() || ib_bar_down; }
    /// A diagonal step has two routes around the corner, and one open route is enough.
    bool can_down_from(const CandyCell& source, FallFrom direction) const;
    bool can_clear_by_same_same() const;
    bool is_goods() const { return is_playable() && has_goods(); }
    /// A stone_20 quarter that still shows its colour.
    bool is_stone_20_23() const;
    /// An empty cell that a falling piece may fill.
    bool is_space() const { return is_playable() && wind == WindState::none && has_nothing(); }
    /// An uncovered coloured piece that may still become a special.
    bool can_create_tool() const;

    /// The reason that gets through the covers to the piece itself, if any does.
    ClearReason of_get_clear_symbol_reason(const CandyCellClear& record) const;
    /// The reason that hits the piece's lock, if it has one.
    ClearReason of_get_clear_lock_reason(const CandyCellClear& record) const;

    /// Brings a loaded or newly made cell into range and drops what its symbol cannot carry.
    void of_format();

    /// 0 to 7, or -1.
    int of_get_color() const { return is_playable() && has_color() ? symbol : -1; }
    int of_get_tool() const { return is_playable() && has_piece() ? tool : ToolKind::none; }

    /// The picture of what occupies the cell, or "". `plain` draws line pieces as ordinary ones.
    std::string of_get_tex_file_symbol(bool plain) const;
    /// The picture laid over a bonus or timer piece, or "".
    std::string of_get_tex_file_tool() const;

    /// Makes the cell a special piece. Covers and counters stay.
    bool of_create_tool(int color, int kind);

    /// Runs this spawn point's own generator and says whether it put something into `out`. Goods
    /// are wanted while the board holds fewer than the goals need, and missing while it holds none.
    bool of_create_by_new_type(int color_count, int timer_value, bool goods_12_wanted,
                               bool goods_13_wanted, bool goods_12_missing, bool goods_13_missing,
                               CandyCell& out);
    /// The spawn point's own generator can make goods.
    bool can_create_goods() const;

private:
    bool is_fixed() const {
        return !is_playable() || is_covered() || symbol == SymbolKind::stone ||
               symbol == SymbolKind::chocolate;
    }
    bool is_walled_in() const { return ib_bar_up && ib_bar_left && ib_bar_right && ib_bar_down; }
    bool is_piece_in_reach() const;

    bool take_arriving_wind();
    bool hit_symbol(ClearReason reason);
    bool hit_stone(ClearReason reason);
    bool hit_block_quarter(bool wears, bool removes);
    void hit_piece();
    void remove_stone();
    void remove_layer(int& layers);
    void remove_jelly_layer();

    void clamp_members();
    void drop_what_does_not_fit();
    int choose_new_type(bool goods_missing);
};
