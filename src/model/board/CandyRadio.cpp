/*
 * Creates random cells from chances read out of one settings section. The create methods draw
 * colours first, then roll groups of chances in a fixed order in which a later success overwrites
 * an earlier one. The result goes through finished, which arms bombs and has of_format remove
 * combinations that cannot exist together. Chances are reached through member pointers, so that
 * one table serves both reading and writing, and small groups pair a chance with the value it
 * yields.
 */
#include "model/board/CandyRadio.h"

#include <algorithm>
#include <span>

#include "services/PF.h"

namespace {

// Ties a key in the settings to the member that holds its chance. A chance needs a row in the
// table below to be both read and written.
struct Key {
    const char* name;
    int CandyRadio::*chance;
};

constexpr Key kKeys[] = {
    {"radio_map_none", &CandyRadio::radio_map_none},
    {"radio_jelly_1", &CandyRadio::radio_jelly_1},
    {"radio_jelly_2", &CandyRadio::radio_jelly_2},
    {"radio_jelly_3", &CandyRadio::radio_jelly_3},
    {"radio_jelly_4", &CandyRadio::radio_jelly_4},
    {"radio_jelly_5", &CandyRadio::radio_jelly_5},
    {"radio_stone_1", &CandyRadio::radio_stone_1},
    {"radio_stone_2", &CandyRadio::radio_stone_2},
    {"radio_stone_3", &CandyRadio::radio_stone_3},
    {"radio_stone_4", &CandyRadio::radio_stone_4},
    {"radio_stone_5", &CandyRadio::radio_stone_5},
    {"radio_chocolate_1", &CandyRadio::radio_chocolate_1},
    {"radio_chocolate_2", &CandyRadio::radio_chocolate_2},
    {"radio_move_stone_1", &CandyRadio::radio_move_stone_1},
    {"radio_move_stone_2", &CandyRadio::radio_move_stone_2},
    {"radio_bomb_timer_5", &CandyRadio::radio_bomb_timer_5},
    {"radio_bomb_timer_7", &CandyRadio::radio_bomb_timer_7},
    {"radio_bomb_timer_9", &CandyRadio::radio_bomb_timer_9},
    {"radio_bomb_timer_12", &CandyRadio::radio_bomb_timer_12},
    {"radio_bomb_timer_15", &CandyRadio::radio_bomb_timer_15},
    {"radio_bomb_timer_20", &CandyRadio::radio_bomb_timer_20},
    {"radio_bomb_timer_30", &CandyRadio::radio_bomb_timer_30},
    {"radio_color2", &CandyRadio::radio_color2},
    {"radio_lock_1", &CandyRadio::radio_lock_1},
    {"radio_lock_2", &CandyRadio::radio_lock_2},
    {"radio_oil_1", &CandyRadio::radio_oil_1},
    {"radio_oil_2", &CandyRadio::radio_oil_2},
    {"radio_coin_1", &CandyRadio::radio_coin_1},
    {"radio_coin_2", &CandyRadio::radio_coin_2},
    {"radio_tool_1", &CandyRadio::radio_tool_1},
    {"radio_tool_2", &CandyRadio::radio_tool_2},
    {"radio_tool_4", &CandyRadio::radio_tool_4},
    {"radio_tool_5", &CandyRadio::radio_tool_5},
    {"radio_tool_6", &CandyRadio::radio_tool_6},
    {"radio_tool_7", &CandyRadio::radio_tool_7},
    {"radio_tool_8", &CandyRadio::radio_tool_8},
    {"radio_tool_9", &CandyRadio::radio_tool_9},
    {"radio_tool_11", &CandyRadio::radio_tool_11},
    {"radio_tool_12", &CandyRadio::radio_tool_12},
    {"radio_fruit_12", &CandyRadio::radio_fruit_12},
    {"radio_fruit_13", &CandyRadio::radio_fruit_13},
};

/// A chance and the value that it gives when it succeeds.
struct Outcome {
    int CandyRadio::*chance;
    int value;
};

// The order decides between several successes: if bomb and fish both succeed, the piece becomes a
// fish.
constexpr Outcome kSpecials[] = {
    {&CandyRadio::radio_tool_1, ToolKind::line_row},
    {&CandyRadio::radio_tool_2, ToolKind::line_col},
    {&CandyRadio::radio_tool_4, ToolKind::bomb},
    {&CandyRadio::radio_tool_5, ToolKind::same},
    {&CandyRadio::radio_tool_6, ToolKind::fish},
    {&CandyRadio::radio_tool_7, ToolKind::wheel},
    {&CandyRadio::radio_tool_8, ToolKind::add5seconds},
    {&CandyRadio::radio_tool_9, ToolKind::add5moves},
};
// The value is the starting count of the timer. When several succeed, the longest wins, because it
// comes last.
constexpr Outcome kTimers[] = {
    {&CandyRadio::radio_bomb_timer_5, 5},   {&CandyRadio::radio_bomb_timer_7, 7},
    {&CandyRadio::radio_bomb_timer_9, 9},   {&CandyRadio::radio_bomb_timer_12, 12},
    {&CandyRadio::radio_bomb_timer_15, 15}, {&CandyRadio::radio_bomb_timer_20, 20},
    {&CandyRadio::radio_bomb_timer_30, 30},
};
// The value is the number of hits the stone takes.
constexpr Outcome kStones[] = {
    {&CandyRadio::radio_stone_1, 1}, {&CandyRadio::radio_stone_2, 2},
    {&CandyRadio::radio_stone_3, 3}, {&CandyRadio::radio_stone_4, 4},
    {&CandyRadio::radio_stone_5, 5},
};
constexpr Outcome kChocolates[] = {{&CandyRadio::radio_chocolate_1, 1},
                                   {&CandyRadio::radio_chocolate_2, 2}};
constexpr Outcome kMoveStones[] = {{&CandyRadio::radio_move_stone_1, 1},
                                   {&CandyRadio::radio_move_stone_2, 2}};
constexpr Outcome kLocks[] = {{&CandyRadio::radio_lock_1, 1}, {&CandyRadio::radio_lock_2, 2}};
constexpr Outcome kOils[] = {{&CandyRadio::radio_oil_1, 1}, {&CandyRadio::radio_oil_2, 2}};
constexpr Outcome kCoins[] = {{&CandyRadio::radio_coin_1, 1}, {&CandyRadio::radio_coin_2, 2}};

/// Draws every chance of a group in order, so the last success wins. True when any succeeded.
bool roll(const CandyRadio& radio, std::span<const Outcome> group, int& value) {
    bool succeeded = false;
    for (const Outcome& outcome : group) {
        // A failed draw leaves the value alone, so a group without a success keeps what the cell
        // already had.
        if (!PF::is_rand0(radio.*outcome.chance)) continue;
        value = outcome.value;
        succeeded = true;
    }
    return succeeded;
}

/// Gives the cell a random colour and returns a different one.
int draw_colors(CandyCell& cell, int color_count) {
    cell.symbol = PF::rand_long(color_count);
    // Drawn from one colour fewer, which leaves room for the step up when both draws agree: 2 and
    // 2 give 2 and 3, while 2 and 1 stay as they are.
    const int second = PF::rand_long(color_count - 1);
    return second == cell.symbol ? second + 1 : second;
}

void roll_obstacles(const CandyRadio& radio, CandyCell& cell) {
    if (roll(radio, kChocolates, cell.chocolate)) cell.symbol = SymbolKind::chocolate;
    // Rolled after chocolate, so a move stone wins if both succeed. The chocolate count left
    // behind is reset by of_format, since the symbol is no longer chocolate.
    if (roll(radio, kMoveStones, cell.move_stone)) cell.symbol = SymbolKind::move_stone;
}

CandyCell finished(CandyCell cell) {
    // Without an armed stage, hit_piece would simply empty the cell instead of starting an
    // explosion.
    if (cell.tool == ToolKind::bomb) cell.tool_state = BombStage::armed;
    cell.of_format();
    return cell;
}

}  // namespace

CandyRadio::CandyRadio(const std::string& section) {
    of_init(section);
}

void CandyRadio::of_init(const std::string& section) {
    for (const Key& key : kKeys) this->*key.chance = PF::keyint(section, key.name);

    // Negative timers all act alike, and -1 can be counted down without overflowing.
    const std::string timer = PF::key_format(section, "bomb_timer_base_number");
    // A text of -40 is stored as -1. An empty text keeps the number that the object already has,
    // unlike the chances above, which are all assigned again.
    if (!timer.empty()) bomb_timer_base_number = std::max(PF::to_int(timer), -1);
}

// The symbol is settled by the last success: a colour at first, then chocolate, a move stone, and
// finally goods if they are wanted. Stones, locks and oil are not rolled here.
CandyCell CandyRadio::of_create_cell_by_new(int color_count, bool goods_12_wanted,
                                            bool goods_13_wanted) const {
    CandyCell cell;
    const int second_color = draw_colors(cell, color_count);
    roll(*this, kSpecials, cell.tool);
    if (PF::is_rand0(radio_tool_11)) cell.tool = ToolKind::egg;
    if (PF::is_rand0(radio_tool_12)) cell.tool = ToolKind::luck;
    // A timer replaces any tool rolled before it, including an egg or luck.
    if (roll(*this, kTimers, cell.timer)) cell.tool = ToolKind::bomb_timer;
    roll_obstacles(*this, cell);
    if (PF::is_rand0(radio_color2)) cell.color2 = second_color;
    roll(*this, kCoins, cell.coin);
    if (goods_12_wanted && PF::is_rand0(radio_fruit_12)) cell.symbol = SymbolKind::goods_12;
    if (goods_13_wanted && PF::is_rand0(radio_fruit_13)) cell.symbol = SymbolKind::goods_13;
    return finished(cell);
}

// Differs from of_create_cell_by_new in that it can also give stones, locks and oil, but neither
// eggs nor goods.
CandyCell CandyRadio::of_create_cell_by_tool_11(int color_count) const {
    CandyCell cell;
    const int second_color = draw_colors(cell, color_count);
    roll(*this, kSpecials, cell.tool);
    if (PF::is_rand0(radio_tool_12)) cell.tool = ToolKind::luck;
    if (roll(*this, kTimers, cell.timer)) cell.tool = ToolKind::bomb_timer;
    // Comes before the other obstacles, so chocolate or a move stone replaces the stone, and
    // of_format then resets the stone's hits.
    if (roll(*this, kStones, cell.stone_hp)) cell.symbol = SymbolKind::stone;
    roll_obstacles(*this, cell);
    if (PF::is_rand0(radio_color2)) cell.color2 = second_color;
    // Covers are rolled whatever the symbol has become; of_format takes them off again if the cell
    // does not hold a piece.
    roll(*this, kLocks, cell.lock);
    roll(*this, kOils, cell.oil);
    roll(*this, kCoins, cell.coin);
    return finished(cell);
}

// The narrowest of the three mixes: a coloured piece that may get a special from kSpecials, oil or
// a coin, with no obstacles, timers or second colour.
CandyCell CandyRadio::of_create_cell_by_tool_12(int color_count) const {
    CandyCell cell;
    // The returned second colour is not needed here; the call is made for the colour it gives the
    // cell.
    draw_colors(cell, color_count);
    roll(*this, kSpecials, cell.tool);
    roll(*this, kOils, cell.oil);
    roll(*this, kCoins, cell.coin);
    return finished(cell);
}

std::string CandyRadio::of_create_string() const {
    const std::string tag = "\r\n[radio]\r\n";
    std::string text = tag;
    // Keys are written in table order under the same names that of_init reads.
    for (const Key& key : kKeys) text += PF::create_key(key.name, this->*key.chance);
    return text + tag;
}
