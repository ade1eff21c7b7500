/*
 * Works out which effect a hit on a special piece sets off, and moves a bomb+line effect on from
 * its first blast to its second. The effect is read from the cell as it was before the hit, since
 * a removed piece leaves nothing to read.
 */
#include "model/board/ToolNeeding.h"

#include "model/board/CellContent.h"

namespace {

/// By `WheelEffect`.
constexpr ToolDoingType kWheelRolls[] = {ToolDoingType::wheel,      ToolDoingType::wheel_line,
                                         ToolDoingType::wheel_same, ToolDoingType::wheel_wheel,
                                         ToolDoingType::wheel_bomb, ToolDoingType::wheel_fish};

/// What a special does when it goes off; `none` for any other piece.
ToolDoingType effect_of(const CellContent& piece) {
    switch (piece.tool) {
        case ToolKind::line_row:
            return ToolDoingType::line_row;
        case ToolKind::line_col:
            return ToolDoingType::line_col;
        case ToolKind::bomb:
            // Stages 3 and 4 give the big blast, 1 and 2 the plain one. A bomb going from stage 1
            // to 2 and then vanishing thus yields `bomb` twice; one removed at stage 0 yields
            // none.
            if (piece.tool_state >= BombStage::armed_big) return ToolDoingType::bomb_bomb;
            return piece.tool_state >= BombStage::armed ? ToolDoingType::bomb : ToolDoingType::none;
        case ToolKind::same:
            return ToolDoingType::same;
        case ToolKind::fish:
            return ToolDoingType::fish;
        case ToolKind::wheel:
            // The value is the index itself, so it must stay within 0 to 5 and the table in that
            // order: 4, a bomb, picks `wheel_bomb`.
            return kWheelRolls[piece.wheel_effect];
        default:
            return ToolDoingType::none;
    }
}

}  // namespace

ToolDoingType ToolNeeding::effect_of_hit(const CellContent& before, const CellContent& after) {
    const bool removed = before.has_piece() && after.has_nothing();
    const bool goes_off = !before.ib_swapped && (removed || starts_to_explode(before, after));
    return goes_off ? effect_of(before) : ToolDoingType::none;
}

// Phase 2 blocks another turn, so the pair of blasts ends after one success.
bool ToolNeeding::turn_for_second_blast() {
    const bool rows = doing == ToolDoingType::bomb_line_row;
    if (phase != 1 || (!rows && doing != ToolDoingType::bomb_line_col)) return false;
    phase = 2;
    doing = rows ? ToolDoingType::bomb_line_col : ToolDoingType::bomb_line_row;
    return true;
}
