/*
 * Keeps the colour list lined up with the list of hits, and looks up particular reasons in it.
 */
#include "model/board/CandyCellClear.h"

#include <algorithm>

void CandyCellClear::of_reset() {
    reasons.clear();
    normal_colors.clear();
    point = CellPoint();
}

void CandyCellClear::of_push_normal_color(int color) {
    if (normal_colors.size() >= reasons.size()) return;
    // With the reasons line and normal, pushing colour 4 pads the list to -1, 4.
    normal_colors.resize(reasons.size(), -1);
    normal_colors.back() = color;
}

bool CandyCellClear::have_wind_reason() const {
    return std::ranges::count(reasons, ClearReason::wind) > 0;
}

bool CandyCellClear::have_pie_bomb_reason() const {
    return std::ranges::count(reasons, ClearReason::pie_bomb) > 0;
}
