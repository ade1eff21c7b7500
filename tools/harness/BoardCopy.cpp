#include "harness/BoardCopy.h"

#include <string>

namespace {

/// With every cell named, so that loading it draws no random colour.
std::string emptyLevel(int rows, int columns) {
    const std::string symbols = PF::create_string(PF::create_matrix(rows, columns, -1), ",");
    return PF::create_key("row_count", rows) + PF::create_key("column_count", columns) +
           PF::create_key("screen", PF::create_key("symbol", symbols));
}

}  // namespace

BoardCopy::BoardCopy(const CandyScreen& board)
    : CandyScreen(emptyLevel(board.row_count, board.column_count), "") {
    app_same_bomb_type = board.app_same_bomb_type;
    cells = board.cells;
}
