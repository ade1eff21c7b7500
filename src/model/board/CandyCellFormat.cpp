/*
 * Makes the members of a cell agree with one another. Numbers are clamped first, then members that
 * the symbol or the map kind cannot carry are reset, and last the symbol, tool and wind are
 * reconciled. The order matters, because later tests read values that earlier steps have
 * corrected.
 */
#include "model/board/CandyCell.h"
#include "services/PF.h"

namespace {

/// Pieces start in the first six colours, whatever a level's colour count says.
constexpr int kStartingColors = 6;
constexpr int kLastColor = 7;

struct Range {
    int CandyCell::*member;
    int low;
    int high;
};

constexpr Range kRanges[] = {
    {&CandyCell::map, MapKind::hole, MapKind::chocolate_source},
    {&CandyCell::jelly, 0, 5},
    {&CandyCell::new_type, NewType::none, NewType::chocolate},
    {&CandyCell::new_type2, NewType::unset, NewType::chocolate},
    {&CandyCell::new_radio, 1, 10000},
    {&CandyCell::new_radio2, 1, 10000},
    {&CandyCell::symbol, SymbolKind::empty, SymbolKind::goods_13},
    {&CandyCell::move_stone, 0, 2},
    {&CandyCell::chocolate, 0, 2},
    {&CandyCell::tool, ToolKind::none, ToolKind::luck},
    {&CandyCell::tool_state, BombStage::none, BombStage::exploding_big},
    {&CandyCell::timer, 0, 30},
    {&CandyCell::color2, -1, kLastColor},
    {&CandyCell::lock, 0, 2},
    {&CandyCell::oil, 0, 2},
    {&CandyCell::coin, 0, 2},
    {&CandyCell::wind, WindState::none, WindState::standing},
};

}  // namespace

void CandyCell::of_format() {
    clamp_members();
    // Has to precede the colourless test below: a chocolate cell with a leftover colourless tool
    // loses the tool here, and would otherwise turn into a colourless piece.
    drop_what_does_not_fit();

    if (ToolKind::is_colorless(tool)) {
        symbol = SymbolKind::colorless;
    } else if (symbol == SymbolKind::colorless) {
        tool = ToolKind::same;
    }
    if (symbol == color2) color2 = symbol >= 1 ? symbol - 1 : 1;
    // Wind and a piece cannot share a cell, and the wind wins.
    if (wind != WindState::none && has_piece()) {
        symbol = SymbolKind::empty;
        tool = ToolKind::none;
    }
    // Colours 6 and 7 pass the clamp but are drawn again here.
    if (has_color() && symbol >= kStartingColors) symbol = PF::rand_long(kStartingColors);
}

void CandyCell::clamp_members() {
    for (const Range& range : kRanges) PF::set_range(this->*range.member, range.low, range.high);

    // The limit of stone_hp depends on the stone type, so it cannot sit in the table: 5 hits for a
    // plain stone, 1 for stone_oil.
    if (stone_type == StoneType::stone) PF::set_range(stone_hp, 0, 5);
    if (stone_type == StoneType::stone_oil) PF::set_range(stone_hp, 0, 1);
    if (StoneType::is_pie_bomb(stone_type)) PF::set_range(stone_hp, 0, 3);
    if (StoneType::is_stone_20(stone_type)) {
        PF::set_range(stone_hp, 0, 2);
        PF::set_range(stone_color, -1, kLastColor);
    }
}

void CandyCell::drop_what_does_not_fit() {
    if (new_type == NewType::none) new_type2 = NewType::unset;
    // Comes before the symbol tests, so that emptying the symbol here also makes them reset the
    // stone, chocolate and move stone counters.
    if (!is_playable()) {
        symbol = SymbolKind::empty;
        jelly = lock = oil = wind = 0;
    }
    if (symbol != SymbolKind::stone) stone_hp = 0;
    if (symbol != SymbolKind::chocolate) chocolate = 0;
    if (symbol != SymbolKind::move_stone) move_stone = 0;
    if (!has_piece()) tool = lock = oil = coin = 0;
}
