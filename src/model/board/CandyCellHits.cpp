/*
 * Applies hits to a cell by working from the outside in: standing wind, then lock, then oil, then
 * the symbol itself. do_clear feeds the hits of a step one by one to do_clear_by_reason, which
 * hands a hit to hit_symbol when no cover absorbs it. From there stones, pieces, goods and bare
 * jelly follow their own rules. The two queries at the end predict which hit would get to the
 * piece or its lock, and leave the cell unchanged.
 */
#include "model/board/CandyCell.h"

namespace {

bool blows_wind_away(ClearReason reason) {
    return reason == ClearReason::line || reason == ClearReason::bomb ||
           reason == ClearReason::pie_bomb;
}

// Arriving wind, same and the two stone_20 reasons leave the jelly of an empty cell alone.
bool reaches_bare_jelly(ClearReason reason) {
    return blows_wind_away(reason) || reason == ClearReason::normal || reason == ClearReason::fish;
}

}  // namespace

bool CandyCell::do_clear(const CandyCellClear& record) {
    if (!is_playable() || wind == WindState::leaving || !ib_clearable || has_bug()) return false;
    if (record.reasons.empty()) return false;

    bool hit = false;
    for (const ClearReason reason : record.reasons) {
        hit |= do_clear_by_reason(reason);
        // Wind that has just been blown away, or a bomb that has just begun to explode, ends the
        // step, and the remaining hits are dropped.
        if (wind == WindState::leaving || !ib_clearable) break;
    }

    if (has_nothing()) ib_active = ib_active_force = false;
    if (has_nothing() || BombStage::is_exploding(tool_state)) color2 = -1;
    return hit;
}

bool CandyCell::do_clear_by_reason(ClearReason reason) {
    if (reason == ClearReason::none || wind == WindState::leaving) return false;
    if (wind == WindState::standing && blows_wind_away(reason)) {
        wind = WindState::leaving;
        return true;
    }
    if (reason == ClearReason::wind && take_arriving_wind()) return true;

    // A special that fires bursts through its covers and spares the jelly under it.
    if (ib_active) {
        lock = oil = 0;
        // A bomb goes on to hit_piece instead, which starts its explosion or, if it is no longer
        // armed, empties the cell. Either way a layer of jelly goes with it.
        if (tool != ToolKind::bomb) {
            symbol = SymbolKind::empty;
            return true;
        }
    }

    if (lock > 0) {
        --lock;
    } else if (oil > 0) {
        --oil;
    } else {
        return hit_symbol(reason);
    }
    return true;
}

/// Wind takes a piece with its covers, chocolate or a move stone whole. True when that ends the
/// hit.
bool CandyCell::take_arriving_wind() {
    if (has_move_stone()) {
        symbol = SymbolKind::empty;
        move_stone = 0;
        return false;
    }
    if (has_piece()) {
        lock = oil = 0;
    } else if (symbol == SymbolKind::chocolate) {
        chocolate = 0;
    } else {
        return false;
    }
    symbol = SymbolKind::empty;
    return true;
}

bool CandyCell::hit_symbol(ClearReason reason) {
    if (has_move_stone()) {
        remove_layer(move_stone);
        return true;
    }
    if (symbol == SymbolKind::chocolate) {
        remove_layer(chocolate);
        return true;
    }
    if (symbol == SymbolKind::stone) return hit_stone(reason);
    if (has_piece()) {
        hit_piece();
        return true;
    }
    if (has_goods() && reason == ClearReason::normal) {
        symbol = SymbolKind::empty;
        return true;
    }
    if (has_nothing() && reaches_bare_jelly(reason)) remove_jelly_layer();
    return false;
}

bool CandyCell::hit_stone(ClearReason reason) {
    if (stone_type == StoneType::stone || stone_type == StoneType::stone_oil) {
        // A stone with 3 hits left reports false twice, and true on the third hit, which removes
        // it.
        if (--stone_hp > 0) return false;
        remove_stone();
        return true;
    }
    if (StoneType::is_pie_bomb(stone_type)) {
        // Any reason but pie_bomb wears the quarter down, and pie_bomb alone removes it. A quarter
        // at 3 therefore needs two other hits before it can go.
        return hit_block_quarter(reason != ClearReason::pie_bomb, reason == ClearReason::pie_bomb);
    }
    if (StoneType::is_stone_20(stone_type)) {
        const bool hit = hit_block_quarter(reason == ClearReason::stone_20_hit,
                                           reason == ClearReason::stone_20_done);
        if (has_nothing()) stone_color = -1;
        return hit;
    }
    return false;
}

/// A quarter wears down to its last hit, then waits until its whole block is ready.
bool CandyCell::hit_block_quarter(bool wears, bool removes) {
    if (stone_hp > 1 && wears) {
        --stone_hp;
        return true;
    }
    if (stone_hp == 1 && ib_stone_ready && removes) {
        stone_hp = 0;
        remove_stone();
        return true;
    }
    return false;
}

void CandyCell::hit_piece() {
    // An armed bomb survives this hit: it keeps its symbol and moves to the exploding stage that
    // matches its size. Clearing ib_clearable makes do_clear refuse further hits until the flag is
    // set again. A bomb marked ib_swapped is emptied like other pieces.
    if (tool == ToolKind::bomb && BombStage::is_armed(tool_state) && !ib_swapped) {
        const bool big = tool_state == BombStage::armed_big;
        tool_state = big ? BombStage::exploding_big : BombStage::exploding;
        ib_clearable = false;
        ib_active = true;
        if (big) ib_active_force = true;
    } else {
        symbol = SymbolKind::empty;
    }
    remove_jelly_layer();
}

void CandyCell::remove_stone() {
    symbol = SymbolKind::empty;
    stone_type = -1;
}

void CandyCell::remove_layer(int& layers) {
    if (--layers <= 0) symbol = SymbolKind::empty;
}

void CandyCell::remove_jelly_layer() {
    if (jelly > 0) --jelly;
}

bool CandyCell::is_piece_in_reach() const {
    return is_playable() && has_piece() && wind == WindState::none;
}

ClearReason CandyCell::of_get_clear_symbol_reason(const CandyCellClear& record) const {
    // One layer of lock or oil absorbs one hit, so this is the index of the first hit that gets
    // through. With one lock, one oil and the reasons line, normal, bomb, the answer is bomb; with
    // the first two reasons alone it is none.
    const size_t absorbed = lock + oil;
    if (absorbed >= record.reasons.size() || !is_piece_in_reach()) return ClearReason::none;
    return record.reasons[absorbed];
}

ClearReason CandyCell::of_get_clear_lock_reason(const CandyCellClear& record) const {
    if (record.reasons.empty() || lock <= 0 || !is_piece_in_reach()) return ClearReason::none;
    // The lock is the outermost cover, so it takes the first hit.
    return record.reasons.front();
}
