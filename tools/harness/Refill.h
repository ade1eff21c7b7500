#pragma once

#include <vector>

#include "harness/BoardCopy.h"

/// Which cells of a board its refill can reach, worked out on a copy of the board by the board's
/// own refill rule (`CandyScreen::of_get_from_point`), driven in rounds of straight and diagonal
/// falls as the board view drives it.
///
/// A cover closes its column to the fall until it is cleared: a lock, oil, a stone (of any kind) or
/// chocolate. The four quarters of a pie bomb or of a coloured block are one cover, as they go
/// together. Holes, cannons and walls close a column for good. Wind moves on after every move, so
/// it counts as none. A spawn point with a generator of its own, under a cannon, is taken to make
/// nothing, as it does between its firings, and so closes its column too.
class Refill {
public:
    using Cover = std::vector<CellPoint>;

    explicit Refill(const CandyScreen& board);

    /// Each cover with the cells it stands on, in scan order.
    const std::vector<Cover>& covers() const { return covers_; }
    /// Every cell that a cover stands on.
    std::vector<CellPoint> coveredCells() const;

    /// The playable cells that can be left empty once pieces have gone and the board has filled
    /// again, with the covers at `cleared` gone and every other one standing: every piece that can
    /// fall goes at once, and then each one alone. A cannon's own spawn cell is not counted, as
    /// only its cannon fills it.
    std::vector<CellPoint> cellsLeftEmpty(const std::vector<CellPoint>& cleared = {});

private:
    /// The board full of plain pieces wherever one can fall, with the covers at `cleared` gone.
    Matrix<CandyCell> filled(const std::vector<CellPoint>& cleared) const;
    /// Refills `board_` as far as it goes, and notes the cells left empty.
    void settle(std::vector<CellPoint>& empty);
    bool spawn(IntMatrix& dry);
    bool drop(const IntMatrix& dry, bool diagonal);
    bool holdsCannonsMouth(CellPoint point) const;

    BoardCopy board_;
    /// The cells as the level has them.
    const Matrix<CandyCell> level_;
    const std::vector<Cover> covers_;
    /// Which piece is on each cell, 0 for none, and where each piece has been in this refill.
    IntMatrix pieces_;
    std::vector<std::vector<CellPoint>> paths_;
};
