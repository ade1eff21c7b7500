/*
 * Asks the board's own rules about each pair of neighbouring cells and lists the swaps they
 * accept.
 */
#include "harness/Player.h"

std::vector<Player::Swap> Player::possibleSwaps(const CandyScreen& board) {
    std::vector<Swap> swaps;
    IntMatrix colors = board.of_get_color_matrix();
    for (const CellPoint from : board.points()) {
        // Looking only right and down meets each pair once; a normal swap adds one entry, a
        // combination two.
        for (const CellPoint to : {CellPoint(from.row, from.col + 1), {from.row + 1, from.col}}) {
            const ClearAction action =
                board.screen_clear->of_get_action(from.row, from.col, to.row, to.col, colors, true);
            if (action == ClearAction::none) continue;
            swaps.push_back({from, to, action});
            if (action != ClearAction::normal) swaps.push_back({to, from, action});
        }
    }
    return swaps;
}
