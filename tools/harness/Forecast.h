#pragma once

#include <vector>

#include "harness/BoardCopy.h"

/// What a player can foresee of a swap, worked out by the game's rules on a copy of the board: the
/// matches, the specials that they make and set off, and how the pieces above them drop. It knows
/// nothing of cascades, of new pieces, or of anything else that chance decides.
class Forecast {
public:
    /// A cell on either side of a hit.
    struct Change {
        CandyCell before;
        CandyCell after;
    };

    /// For boards of that one's size.
    explicit Forecast(const CandyScreen& board);

    void run(const CandyScreen& board, CellPoint from, CellPoint to, ClearAction action);

    /// The board after the swap, with gaps where new pieces will come.
    const CandyScreen& outcome() const { return copy_; }
    const std::vector<Change>& changes() const { return changes_; }
    /// About how many more pieces will go to effects whose aim cannot be foreseen.
    int blindHits() const { return blindHits_; }

private:
    void start(CellPoint from, CellPoint to, ClearAction action);
    bool applyHits();
    void noteEffect(CellPoint point, ToolDoingType doing);
    void runEffects();
    void dropPieces();

    BoardCopy copy_;
    CandyScreenClear& rules_;
    const IntMatrix noneClosed_;
    std::vector<Change> changes_;
    int blindHits_ = 0;
};
