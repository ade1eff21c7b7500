#pragma once

#include "model/board/CellCodes.h"

/// The dynamic part of a cell: the piece on it and everything that travels with that piece.
struct CellContent {
    /// A colour or a `SymbolKind`.
    int symbol = SymbolKind::empty;

    int stone_type = StoneType::stone;
    /// Hits left of a stone.
    int stone_hp = 0;
    /// All four quarters of the block are at their last hit and wait to be removed together.
    bool ib_stone_ready = false;
    /// The colour of a stone_20 quarter.
    int stone_color = -1;
    /// Layers of a move stone.
    int move_stone = 0;
    /// The move stone is a bug, which climbs and cannot be hit.
    bool ib_bug = false;
    /// Layers of chocolate.
    int chocolate = 0;

    int tool = ToolKind::none;
    int tool_state = BombStage::none;
    int wheel_effect = WheelEffect::color;
    int wheel_direction = WheelDirection::unset;
    /// Moves left on a bomb timer.
    int timer = 0;
    /// A timer that has just entered the board does not count the move that brought it.
    bool ib_timer_new = true;
    /// The colour the piece changes to after each move.
    int color2 = -1;

    /// Layers over the piece. Each absorbs one hit, locks first.
    int lock = 0;
    int oil = 0;
    int coin = 0;
    int wind = WindState::none;

    /// May still be hit before the pieces have fallen.
    bool ib_clearable = true;
    /// The special fires on the next scan, however many others do.
    bool ib_active_force = false;
    /// The special fires on the next scan that has room for it.
    bool ib_active = false;
    /// One of the two pieces of a combination, which has no effect of its own.
    bool ib_swapped = false;

    bool operator==(const CellContent&) const = default;

    bool has_color() const { return SymbolKind::is_color(symbol); }
    /// A coloured piece, a same piece or a wheel.
    bool has_piece() const { return has_color() || symbol == SymbolKind::colorless; }
    bool has_nothing() const { return symbol < 0; }
    bool has_goods() const {
        return symbol == SymbolKind::goods_12 || symbol == SymbolKind::goods_13;
    }
    bool has_bug() const { return symbol == SymbolKind::move_stone && ib_bug; }
    bool has_climbing_bug() const { return has_bug() && move_stone == 1; }
    /// A move stone that is no bug.
    bool has_move_stone() const { return symbol == SymbolKind::move_stone && !ib_bug; }
    bool has_stone(int type) const { return symbol == SymbolKind::stone && stone_type == type; }
    bool has_pie_bomb() const {
        return symbol == SymbolKind::stone && StoneType::is_pie_bomb(stone_type);
    }
    bool has_exploding_bomb() const {
        return tool == ToolKind::bomb && BombStage::is_exploding(tool_state);
    }
    /// Under a lock, oil or wind.
    bool is_covered() const { return lock > 0 || oil > 0 || wind > WindState::none; }
};

/// A hit has set off a bomb's first blast, after which the bomb is still on the board.
inline bool starts_to_explode(const CellContent& before, const CellContent& after) {
    return before.has_color() && before.tool == ToolKind::bomb &&
           BombStage::is_armed(before.tool_state) && after.has_color() &&
           after.has_exploding_bomb();
}
