#pragma once

#include <vector>

#include "model/board/CellCodes.h"
#include "model/board/CellPoint.h"

/// The static part of a cell: what stays with the position when its piece moves on.
struct CellLayout {
    int map = MapKind::playable;
    /// Layers under the piece.
    int jelly = 0;

    /// A spawn point: new pieces enter the board here.
    bool ib_new = false;
    /// What the spawn point's own generator makes, and its second kind in random mode.
    int new_type = NewType::none;
    int new_type2 = NewType::unset;
    /// The one-in-N chances of the two kinds. In sequence mode `new_radio` is a count of moves.
    int new_radio = 1;
    int new_radio2 = -1;
    /// The generator fires every `new_radio` moves instead of by chance.
    bool ib_new_sequence = false;
    /// Moves since the generator last fired in sequence mode.
    int new_count = 0;

    /// Walls on the four sides.
    bool ib_bar_up = false;
    bool ib_bar_left = false;
    bool ib_bar_right = false;
    bool ib_bar_down = false;

    /// Portals: the cells this one refills from, in order of preference.
    std::vector<CellPoint> from_points;
    /// Goods leave the board here.
    bool ib_exit = false;
    /// Lies on a conveyor road.
    bool ib_road = false;
    /// The receiving and the feeding end of a portal.
    bool ib_from = false;
    bool ib_from_source = false;
};
