#pragma once

#include <string>
#include <vector>

#include "harness/Forecast.h"
#include "model/board/CandyTarget.h"

/// How much a player likes the forecast of a swap, given the board and the goals before it. The
/// unit is one plain piece cleared.
class Appraisal {
public:
    /// `scorer` is a spare goal record, which gets to count the points.
    Appraisal(const CandyScreen& board, const CandyTarget& goals, CandyTarget& scorer);

    double of(const Forecast& forecast, ClearAction action) const;

private:
    double worthOfGoals(const std::vector<std::string>& pictures) const;
    double worthOfChange(const Forecast::Change& change) const;
    double worthOfSpecial(const CandyScreen& outcome, CellPoint point) const;
    double worthOfPair(int tool, int partner) const;
    double workLeft(const CandyCell& cell) const;
    double danger(const CandyScreen& outcome, CellPoint point) const;
    double worthOfStirring(const CandyScreen& outcome, CellPoint point) const;

    void measureWaysOut();
    void findWork();

    const CandyScreen& board_;
    const CandyTarget& goals_;
    CandyTarget& scorer_;
    /// The swaps that will be left after this one; plenty on a level without a move limit.
    int movesLeft_;
    /// For each cell, how far goods on it are from an exit. Empty when no goods are wanted.
    IntMatrix wayOut_;
    /// For each cell, how much of what the goals need lies on it or beside it.
    IntMatrix workNearby_;
};
