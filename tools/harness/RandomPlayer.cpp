/*
 * Draws a turn from the dice: a booster if one is usable and its roll comes up, else now and then
 * a blind swap, else one of the possible swaps in either direction.
 */
#include "harness/RandomPlayer.h"

#include "model/progress/CandyManager.h"

namespace {

constexpr int kTurnsPerBooster = 6;
constexpr int kTurnsPerBlindSwap = 8;

std::vector<std::string> usableBoosters() {
    std::vector<std::string> names;
    for (const auto& [name, booster] : g->pub_magic->pub_magics) {
        if (booster.ib_gaming && booster.of_get_count_usable() > 0) names.push_back(name);
    }
    return names;
}

}  // namespace

std::optional<Turn> RandomPlayer::choose(const CandyScreen& board, const CandyTarget&) {
    const std::vector<Swap> swaps = possibleSwaps(board);
    // Returning before the first draw leaves the dice as they were.
    if (swaps.empty()) return std::nullopt;

    const CellPoint anywhere = dice_.pick(board.points());
    const std::vector<std::string> boosters = usableBoosters();
    if (!boosters.empty() && dice_.oneIn(kTurnsPerBooster)) {
        Turn turn{dice_.pick(boosters), {anywhere}};
        // The second cell is drawn separately and may equal the first.
        if (turn.booster == "exchange") turn.cells.push_back(dice_.pick(board.points()));
        if (turn.booster == "reset") turn.cells.clear();
        return turn;
    }
    if (dice_.oneIn(kTurnsPerBlindSwap)) {
        // The neighbour may lie off the board.
        return Turn{"", {anywhere, dice_.pick(CellPoint::get_around(anywhere.row, anywhere.col))}};
    }
    const Swap swap = dice_.pick(swaps);
    if (dice_.oneIn(2)) return Turn{"", {swap.to, swap.from}};
    return Turn{"", {swap.from, swap.to}};
}
