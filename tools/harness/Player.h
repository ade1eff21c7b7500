#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/board/CandyScreen.h"
#include "model/board/CandyTarget.h"

/// What a player does in one turn.
struct Turn {
    /// The booster to use; without one, the turn is a swap.
    std::string booster;
    /// The cell to drag and its partner, or the cells to use the booster on.
    std::vector<CellPoint> cells;
};

/// Decides how a level is played. It only looks at the board, and leaves the game's random numbers
/// alone.
class Player {
public:
    virtual ~Player() = default;

    /// Nothing when the board offers no swap.
    virtual std::optional<Turn> choose(const CandyScreen& board, const CandyTarget& goals) = 0;

protected:
    struct Swap {
        CellPoint from;
        CellPoint to;
        ClearAction action;
    };

    /// Every swap that the rules accept; a combination both ways round, since they differ.
    static std::vector<Swap> possibleSwaps(const CandyScreen& board);
};
