/*
 * Fills the cells with pieces and obstacles from the tokens of a level text. A token becomes a
 * number in code_of, and place_symbol looks that number up in kObstacles or takes it as the symbol
 * itself. load_d_symbol does this in three passes: fixed pieces, random colours, then blocks of
 * four cells grown from their lower left anchor. load_d_color2 compares with the symbols, so it
 * has to run after load_d_symbol.
 */
#include <algorithm>
#include <cctype>

#include "model/board/CandyScreenLoader.h"

namespace {

// Asks for a random colour. load_d_symbol also passes it as the default token, while load_d_color2
// passes "-1" for that.
constexpr std::string_view kRandom = "*";
/// Below this a code is the symbol itself; from here on it names a variant of an obstacle.
constexpr int kFirstVariantCode = 100;

struct Letter {
    char letter;
    int code;
};

// Short names for codes, so "B" means 902, a stone with 2 hits. A letter without an entry goes on
// to PF::to_int like a number.
constexpr Letter kLetters[] = {
    {'A', 901},
    {'B', 902},
    {'C', 903},
    {'D', 904},
    {'E', 905},
    {'F', 910},
    {'G', 921},
    {'H', 1001},
    {'I', 1002},
    {'J', 1101},
    {'K', 1102},
    {'M', 931},
    {'N', 1120},
    {'X', SymbolKind::goods_12},
    {'Y', SymbolKind::goods_13},
    {'Z', SymbolKind::empty},
};

constexpr CellContent stone(int type, int hits) {
    return {.symbol = SymbolKind::stone, .stone_type = type, .stone_hp = hits};
}

constexpr CellContent chocolate(int layers) {
    return {.symbol = SymbolKind::chocolate, .chocolate = layers};
}

constexpr CellContent move_stone(int layers) {
    return {.symbol = SymbolKind::move_stone, .move_stone = layers};
}

struct Obstacle {
    int code;
    CellContent content;
};

// The bare symbols are listed beside the variants, so that a plain stone, chocolate or move_stone
// also starts with one hit or layer. The search takes the first match, so a code should appear
// once.
constexpr Obstacle kObstacles[] = {
    {SymbolKind::stone, stone(StoneType::stone, 1)},
    {SymbolKind::chocolate, chocolate(1)},
    {SymbolKind::move_stone, move_stone(1)},
    {901, stone(StoneType::stone, 1)},
    {902, stone(StoneType::stone, 2)},
    {903, stone(StoneType::stone, 3)},
    {904, stone(StoneType::stone, 4)},
    {905, stone(StoneType::stone, 5)},
    {910, stone(StoneType::stone_oil, 1)},
    {921, stone(StoneType::pie_bomb_left_bottom, 3)},
    {931, stone(StoneType::stone_20_left_bottom, 2)},
    {1001, chocolate(1)},
    {1002, chocolate(2)},
    {1101, move_stone(1)},
    {1102, move_stone(2)},
    {1120, {.symbol = SymbolKind::move_stone, .move_stone = 1, .ib_bug = true}},
};

int code_of(const std::string& token) {
    if (token.size() == 1) {
        // Lower case works too. The cast is needed because std::toupper is undefined for a
        // negative char.
        const int letter = std::toupper(static_cast<unsigned char>(token.front()));
        const auto* found = std::ranges::find(kLetters, letter, &Letter::letter);
        if (found != std::end(kLetters)) return found->code;
    }
    return PF::to_int(token);
}

bool is_anchor(const CellContent& content) {
    return content.has_stone(StoneType::pie_bomb_left_bottom) ||
           content.has_stone(StoneType::stone_20_left_bottom);
}

// The board is a rectangle, so if the cell diagonally above the anchor is on it, the other two
// quarters are as well.
bool has_room_for_block(const CandyScreen& screen, CellPoint anchor) {
    return screen.is_valid(anchor.row + 1, anchor.col + 1);
}

}  // namespace

void CandyScreenLoader::load_d_symbol(const std::string& value) {
    const StringMatrix tokens =
        PF::parse_matrix_string(value, ",", row_count, column_count, std::string(kRandom));

    // Fixed pieces come first, so that the random colours can avoid making runs with them.
    for (const auto [row, col] : screen->points()) {
        if (tokens[row][col] != kRandom) place_symbol({row, col}, code_of(tokens[row][col]));
    }
    for (const auto [row, col] : screen->points()) {
        if (tokens[row][col] != kRandom) continue;
        screen->cells[row][col].symbol = screen->of_get_rand_symbol(row, col);
    }
    // Blocks come last because they overwrite the three cells beside the anchor, whatever their
    // tokens said. An anchor already covered by an earlier block has become a quarter and starts
    // no block of its own.
    for (const CellPoint point : screen->points()) {
        if (is_anchor(screen->at(point)) && has_room_for_block(*screen, point)) {
            complete_block(point);
        }
    }
}

void CandyScreenLoader::place_symbol(CellPoint point, int code) {
    CellContent& content = screen->at(point);
    const auto* obstacle = std::ranges::find(kObstacles, code, &Obstacle::code);
    const bool is_obstacle = obstacle != std::end(kObstacles);

    if (is_obstacle && (!is_anchor(obstacle->content) || has_room_for_block(*screen, point))) {
        // The whole content is replaced, so members that the table entry does not name return to
        // their defaults. The branch below changes the symbol alone.
        content = obstacle->content;
    } else if (code < kFirstVariantCode) {
        content.symbol = code;
    } else {
        // Reached by codes from 100 up that have no entry, and by anchors without room, such as
        // 921 in the top row or last column. The cell gets a colour, not a lone quarter.
        content.symbol = screen->of_get_rand_symbol(point.row, point.col);
    }
}

/// The quarters' stone types follow the anchor's clockwise.
void CandyScreenLoader::complete_block(CellPoint anchor) {
    const int hits = screen->at(anchor).stone_hp;
    int type = screen->at(anchor).stone_type;
    for (const CellPoint point : CellPoint::get_block(anchor.row, anchor.col)) {
        CandyCell& quarter = screen->at(point);
        quarter.symbol = SymbolKind::stone;
        // Counting up works only while the StoneType constants of a block are consecutive and
        // get_block yields the cells in the same order, anchor first.
        quarter.stone_type = type++;
        quarter.stone_hp = hits;
        if (StoneType::is_stone_20(quarter.stone_type)) {
            quarter.stone_color = PF::rand_long(screen->color_count);
        }
    }
}

void CandyScreenLoader::load_d_color2(const std::string& value) {
    const StringMatrix tokens = PF::parse_matrix_string(value, ",", row_count, column_count, "-1");
    for (const auto [row, col] : screen->points()) {
        CandyCell& cell = screen->cells[row][col];
        if (tokens[row][col] != kRandom) {
            cell.color2 = PF::to_int(tokens[row][col]);
            continue;
        }
        cell.color2 = screen->of_get_rand_symbol(row, col);
        // A second colour must differ from the first, so on a match it moves one down, and 0 wraps
        // to the highest. With 5 colours, 3 becomes 2 and 0 becomes 4.
        if (cell.color2 == cell.symbol) {
            cell.color2 = (cell.color2 == 0 ? screen->color_count : cell.color2) - 1;
        }
    }
}
