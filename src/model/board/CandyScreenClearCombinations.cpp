/*
 * Carries out the combinations that a swap with at least one special can set off. Each do_clear_
 * method refuses cells off the board, returning false with nothing changed. Otherwise it marks
 * pieces through hit and records what is to follow: an entry in tool_needings, the single
 * same_same_needing, or a state, direction or effect on the cells themselves. The queued entries
 * take the form that do_need_tool_clearing acts on, so the positions and colours needed then are
 * captured here, at the time of the swap.
 */
#include "model/board/CandyScreen.h"

namespace {

/// The two cells of a swap, told apart by which one holds a certain special.
struct Roles {
    CellPoint special;
    CellPoint partner;
};

// The second cell is tested first. When both hold the tool, second counts as the special; when
// neither does, first is taken untested.
Roles roles_of(const CandyScreen& screen, CellPoint first, CellPoint second, int tool) {
    return screen.at(second).tool == tool ? Roles{second, first} : Roles{first, second};
}

// Rows grow upward and columns to the right, so a partner above turns the wheel down. With the
// wheel at (4, 3) and the partner at (4, 2) the answer is right.
int direction_away(CellPoint wheel, CellPoint partner) {
    if (partner.row > wheel.row) return WheelDirection::down;
    if (partner.row < wheel.row) return WheelDirection::up;
    return partner.col < wheel.col ? WheelDirection::right : WheelDirection::left;
}

int wheel_effect_of(ClearAction action) {
    switch (action) {
        case ClearAction::wheel_line:
            return WheelEffect::line;
        case ClearAction::wheel_bomb:
            return WheelEffect::bomb;
        case ClearAction::wheel_same:
            return WheelEffect::same;
        case ClearAction::wheel_fish:
            return WheelEffect::fish;
        default:
            return WheelEffect::color;
    }
}

void aim_wheel(CandyScreen& screen, CellPoint wheel, CellPoint partner, int effect) {
    screen.at(wheel).wheel_direction = direction_away(wheel, partner);
    screen.at(wheel).wheel_effect = effect;
}

}  // namespace

/// Both pieces go, each with its own effect.
void CandyScreenClear::hit_both(CellPoint first, CellPoint second) {
    hit(first, ClearReason::normal);
    hit(second, ClearReason::normal);
}

/// Both pieces go, and the combination's effect takes the place of theirs.
void CandyScreenClear::spend_both(CellPoint first, CellPoint second) {
    // The flags go up before hit_both, so that hit finds both pieces already marked as swapped.
    screen->at(first).ib_swapped = screen->at(second).ib_swapped = true;
    hit_both(first, second);
}

// The reference points into tool_needings, so finish with it before queueing another entry.
ToolNeeding& CandyScreenClear::queue(ToolDoingType doing, CellPoint origin, int color) {
    ToolNeeding& needing = screen->tool_needings.emplace_back(doing);
    needing.p1 = origin;
    needing.color = color;
    return needing;
}

// The aims are fixed at this moment from the board as it stands, so any change to a cell that
// should affect them has to come before this call.
void CandyScreenClear::queue_same(ToolDoingType doing, CellPoint origin, int color) {
    ToolNeeding& needing = queue(doing, origin, color);
    needing.same_color = color;
    needing.same_aims = screen->of_get_same_aims(color, {}, {});
}

bool CandyScreenClear::do_clear_line_line(CellPoint first, CellPoint second) {
    if (!are_on_board(first, second)) return false;
    spend_both(first, second);
    // spend_both has already hit second, so both arms leave out their origin. They are cleared at
    // once, not when the queued entry is handled.
    do_tool_line_row(second, false);
    do_tool_line_col(second, false);
    queue(ToolDoingType::line_line, second, screen->at(second).symbol);
    return true;
}

bool CandyScreenClear::do_clear_bomb_line(CellPoint first, CellPoint second) {
    if (!are_on_board(first, second)) return false;
    // The colour comes from the line piece, not the bomb, and roles_of finds the bomb by its tool,
    // so this must run before the loop below wipes both tools.
    const int color = screen->at(roles_of(*screen, first, second, ToolKind::bomb).partner).symbol;
    for (const CellPoint point : {first, second}) {
        screen->at(point).ib_swapped = true;
        screen->at(point).tool = ToolKind::none;
    }
    // The area includes its centre, and for neighbouring cells also first, so both swapped pieces
    // are hit here without a call to hit_both.
    for (const CellPoint point : blast_area(second, 1)) hit(point, ClearReason::normal);

    // A swap within one row clears rows, a swap within one column clears columns. With second at
    // (4, 3) after a sideways swap, do_tool_bomb_line later takes rows 4, 3 and 5.
    const bool sideways = first.row == second.row;
    const auto doing = sideways ? ToolDoingType::bomb_line_row : ToolDoingType::bomb_line_col;
    queue(doing, second, color).phase = 1;
    return true;
}

bool CandyScreenClear::do_clear_bomb_bomb(CellPoint first, CellPoint second) {
    if (!are_on_board(first, second)) return false;
    // The stage is set before the hits so that hit meets both bombs as big ones. Nothing is queued
    // here.
    screen->at(first).tool_state = screen->at(second).tool_state = BombStage::armed_big;
    hit_both(first, second);
    return true;
}

bool CandyScreenClear::combine_same(CellPoint first, CellPoint second, ToolDoingType doing) {
    if (!are_on_board(first, second)) return false;
    spend_both(first, second);
    // Tool and symbol are read after the hits, so this relies on hit leaving both in place.
    const auto [same, partner] = roles_of(*screen, first, second, ToolKind::same);
    queue_same(doing, same, screen->at(partner).symbol);
    return true;
}

bool CandyScreenClear::do_clear_same(CellPoint first, CellPoint second) {
    return combine_same(first, second, ToolDoingType::same);
}

bool CandyScreenClear::do_clear_same_line(CellPoint first, CellPoint second) {
    return combine_same(first, second, ToolDoingType::same_line);
}

bool CandyScreenClear::do_clear_same_bomb2(CellPoint first, CellPoint second) {
    return combine_same(first, second, ToolDoingType::same_bomb);
}

// Here just the same piece is spent. The bomb stays on the board and is turned into a second same
// piece, while the queued entry deals with the bomb's old colour.
bool CandyScreenClear::do_clear_same_bomb(CellPoint first, CellPoint second) {
    if (!are_on_board(first, second)) return false;
    const auto [same, partner] = roles_of(*screen, first, second, ToolKind::same);
    screen->at(same).ib_swapped = true;
    hit(same, ClearReason::normal);

    CandyCell& bomb = screen->at(partner);
    // The colour must be saved before the symbol is overwritten, since queue_same needs it
    // afterwards. By then the bomb itself no longer shows that colour.
    const int color = bomb.symbol;
    bomb.symbol = SymbolKind::colorless;
    bomb.tool = ToolKind::same;
    bomb.ib_active = true;
    // While this is false, mark_cell does not fire the piece, although it is active.
    bomb.ib_clearable = false;
    queue_same(ToolDoingType::same_bomb, same, color);
    return true;
}

bool CandyScreenClear::do_clear_same_same(CellPoint first, CellPoint second) {
    if (!are_on_board(first, second)) return false;
    spend_both(first, second);

    // The sweep lives in one reused field that do_clear does not reset, so the old aims must be
    // emptied before new ones are added.
    ToolNeeding& sweep = screen->same_same_needing;
    sweep.doing = ToolDoingType::same_same;
    sweep.p1 = sweep.p3 = second;
    sweep.p2 = first;
    sweep.aims.clear();
    // The aims run column by column from the left, and from the bottom up within each. The swapped
    // cells are left out because spend_both has hit them.
    for (int col = 0; col < column_count; ++col) {
        for (int row = 0; row < row_count; ++row) {
            const CellPoint point(row, col);
            if (point != first && point != second && screen->at(point).can_clear_by_same_same()) {
                sweep.aims.push_back(point);
            }
        }
    }
    return true;
}

bool CandyScreenClear::combine_fish(CellPoint first, CellPoint second, ToolDoingType doing) {
    if (!are_on_board(first, second)) return false;
    spend_both(first, second);
    // The colour is the fish's own, whichever cell it lies in, and the entry starts from second.
    // The fish is looked up after the hits, so its tool must survive them.
    const int color = screen->at(roles_of(*screen, first, second, ToolKind::fish).special).symbol;
    ToolNeeding& needing = queue(doing, second, color);
    needing.fish_color = color;
    needing.points = screen->of_get_fish_positions(first, second);
    return true;
}

bool CandyScreenClear::do_clear_fish_line(CellPoint first, CellPoint second) {
    return combine_fish(first, second, ToolDoingType::fish_line);
}

bool CandyScreenClear::do_clear_fish_bomb(CellPoint first, CellPoint second) {
    return combine_fish(first, second, ToolDoingType::fish_bomb);
}

bool CandyScreenClear::do_clear_fish_same(CellPoint first, CellPoint second) {
    return combine_fish(first, second, ToolDoingType::fish_same);
}

// Unlike spend_both, this leaves ib_swapped alone. The wheel is aimed after the hits, so direction
// and effect are not yet set when hit runs.
bool CandyScreenClear::do_clear_wheel_pub(CellPoint first, CellPoint second, ClearAction action) {
    if (!are_on_board(first, second)) return false;
    hit_both(first, second);
    const auto [wheel, partner] = roles_of(*screen, first, second, ToolKind::wheel);
    aim_wheel(*screen, wheel, partner, wheel_effect_of(action));
    return true;
}

bool CandyScreenClear::do_clear_wheel(CellPoint first, CellPoint second) {
    return do_clear_wheel_pub(first, second, ClearAction::wheel);
}

bool CandyScreenClear::do_clear_wheel_line(CellPoint first, CellPoint second) {
    return do_clear_wheel_pub(first, second, ClearAction::wheel_line);
}

bool CandyScreenClear::do_clear_wheel_bomb(CellPoint first, CellPoint second) {
    return do_clear_wheel_pub(first, second, ClearAction::wheel_bomb);
}

bool CandyScreenClear::do_clear_wheel_same(CellPoint first, CellPoint second) {
    return do_clear_wheel_pub(first, second, ClearAction::wheel_same);
}

bool CandyScreenClear::do_clear_wheel_fish(CellPoint first, CellPoint second) {
    return do_clear_wheel_pub(first, second, ClearAction::wheel_fish);
}

bool CandyScreenClear::do_clear_wheel_wheel(CellPoint first, CellPoint second) {
    if (!are_on_board(first, second)) return false;
    hit_both(first, second);
    // Each wheel is the other's partner, so they turn apart: with first at (4, 3) and second at
    // (4, 4), first points left and second right.
    aim_wheel(*screen, first, second, WheelEffect::wheel);
    aim_wheel(*screen, second, first, WheelEffect::wheel);
    return true;
}
