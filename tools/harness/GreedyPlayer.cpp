/*
 * Weighs every possible swap by its forecast and returns the best.
 */
#include "harness/GreedyPlayer.h"

#include "harness/Appraisal.h"

std::optional<Turn> GreedyPlayer::choose(const CandyScreen& board, const CandyTarget& goals) {
    if (!forecast_) {
        forecast_.emplace(board);
        scorer_.emplace("");
    }
    const Appraisal appraisal(board, goals, *scorer_);

    std::optional<Turn> best;
    double bestWorth = 0;
    for (const auto& [from, to, action] : possibleSwaps(board)) {
        forecast_->run(board, from, to, action);
        const double worth = appraisal.of(*forecast_, action);
        // The first swap is taken whatever its worth, even below zero, and a tie keeps the earlier
        // one.
        if (best && worth <= bestWorth) continue;
        best = Turn{"", {from, to}};
        bestWorth = worth;
    }
    return best;
}
