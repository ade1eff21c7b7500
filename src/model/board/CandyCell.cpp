/*
 * Copies, swaps and converts the pieces of board cells, and answers whether a piece may fall or
 * become a special. A cell joins a layout part and a content part in one object. Moving and
 * swapping touch the content alone, while a full copy takes both parts.
 */
#include "model/board/CandyCell.h"

#include <utility>

const CandyCell& CandyCell::of_copy_dynamic(const CandyCell& from, CandyCell& to) {
    static_cast<CellContent&>(to) = from;
    return from;
}

void CandyCell::of_copy_all(const CandyCell& from, CandyCell& to) {
    // The target's list is set aside so that the whole-object assignment cannot overwrite it. A
    // clone starts with an empty list and therefore keeps an empty one.
    std::vector<CellPoint> portals = std::move(to.from_points);
    to = from;
    to.from_points = std::move(portals);
}

CandyCell CandyCell::of_clone() const {
    CandyCell clone;
    of_copy_all(*this, clone);
    return clone;
}

bool CandyCell::do_exchange(CandyCell& cell1, CandyCell& cell2) {
    std::swap<CellContent>(cell1, cell2);
    return true;
}

bool CandyCell::do_color2() {
    if (!is_playable() || !has_color() || !SymbolKind::is_color(color2)) return false;
    // The two colours trade places, so a second call restores the first colour.
    std::swap(symbol, color2);
    return true;
}

bool CandyCell::do_clear_symbol_for_down() {
    symbol = SymbolKind::empty;
    tool = -1;
    tool_state = BombStage::none;
    wind = WindState::none;
    stone_type = StoneType::stone;
    lock = oil = timer = stone_hp = 0;
    ib_timer_new = false;
    return true;
}

bool CandyCell::can_down_from(const CandyCell& source, FallFrom direction) const {
    if (!source.can_move()) return false;
    switch (direction) {
        case FallFrom::above:
            return !source.ib_bar_down && !ib_bar_up;
        case FallFrom::above_left:
            // The piece goes either down and then right, or right and then down. A bar under the
            // source shuts the first route, but the piece still falls if the source has no right
            // bar and this cell has no top bar.
            return (!source.ib_bar_down && !ib_bar_left) || (!source.ib_bar_right && !ib_bar_up);
        case FallFrom::above_right:
            return (!source.ib_bar_down && !ib_bar_right) || (!source.ib_bar_left && !ib_bar_up);
    }
    return false;
}

bool CandyCell::can_clear_by_same_same() const {
    return is_playable() && wind == WindState::none && !has_nothing() && !has_goods() &&
           !has_pie_bomb() && ib_clearable;
}

bool CandyCell::is_stone_20_23() const {
    return is_playable() && symbol == SymbolKind::stone && StoneType::is_stone_20(stone_type) &&
           stone_hp > 1;
}

bool CandyCell::can_create_tool() const {
    return is_playable() && has_color() && !is_covered() && !ToolKind::can_fire(tool);
}

bool CandyCell::of_create_tool(int color, int kind) {
    if (!is_playable() || kind <= ToolKind::none) return false;
    if (color < 0 || color > SymbolKind::colorless) return false;

    // A colourless kind overrides the colour passed in.
    symbol = ToolKind::is_colorless(kind) ? SymbolKind::colorless : color;
    tool = kind;
    if (kind == ToolKind::bomb) tool_state = BombStage::armed;
    return true;
}
