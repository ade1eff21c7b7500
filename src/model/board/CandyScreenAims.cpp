/*
 * Chooses the cells that special pieces act on, both during play and when the leftover moves are
 * spent after a win. The methods are const and only return cells, a colour or a yes or no. Fish
 * depend on the pending list `tool_needings`: a target is reserved only once its effect is queued
 * there, so each fish has to be queued before the next one asks.
 */
#include <algorithm>

#include "model/board/CandyScreen.h"

namespace {

/// A fish takes the first of so few cells rather than a random one.
constexpr int kFewFishTargets = 3;

bool attracts_fish(const CandyCell& cell) {
    // Goods, wind and cells not clearable at the moment are passed over.
    return !cell.has_nothing() && !cell.has_goods() && cell.wind == WindState::none &&
           cell.ib_clearable;
}

}  // namespace

bool CandyScreen::is_at_fish_aims(int row, int col) const {
    return std::ranges::any_of(tool_needings, [=](const ToolNeeding& needing) {
        return needing.is_fish() && std::ranges::count(needing.points, CellPoint(row, col)) > 0;
    });
}

std::vector<CellPoint> CandyScreen::of_get_fish_positions(CellPoint p1, CellPoint p2) const {
    std::vector<CellPoint> jelly;
    std::vector<CellPoint> plain;
    for (const CellPoint point : find_playable(attracts_fish)) {
        if (point == p1 || point == p2 || is_at_fish_aims(point.row, point.col)) continue;
        (at(point).jelly > 0 ? jelly : plain).push_back(point);
    }

    // Any jelly beats every plain cell. With four or more jelly cells the target is random; with
    // one to three it is the first in scan order, the lowest row and then the leftmost.
    if (std::ssize(jelly) > kFewFishTargets) {
        return {jelly[PF::of_get_rand_postions(std::ssize(jelly), kFewFishTargets).front()]};
    }
    if (!jelly.empty()) return {jelly.front()};
    if (std::ssize(plain) > kFewFishTargets) return {PF::rand_pick(plain)};
    if (!plain.empty()) return {plain.front()};
    return {};
}

int CandyScreen::of_get_same_color_random(int row, int col) const {
    std::vector<int> colors;
    for (const CellPoint point : CellPoint::get_around(row, col)) {
        // Each neighbour adds its own entry, so a colour found on two sides is listed twice.
        if (is_valid(point) && at(point).of_get_color() >= 0) colors.push_back(at(point).symbol);
    }
    return colors.empty() ? PF::rand_long(color_count) : PF::rand_pick(colors);
}

std::vector<CellPoint> CandyScreen::of_get_same_aims(int symbol, CellPoint p1, CellPoint p2) const {
    std::vector<CellPoint> aims =
        find_playable([=](const CandyCell& cell) { return cell.symbol == symbol; });
    // Erasing goes by value, so a point that is not in the list, such as (-1, -1), changes
    // nothing.
    std::erase(aims, p1);
    std::erase(aims, p2);
    return aims;
}

bool CandyScreen::is_have_tool_need_doing(const std::vector<ToolNeeding>& needings,
                                          ToolDoingType doing, int phase) {
    return std::ranges::any_of(needings, [=](const ToolNeeding& needing) {
        return needing.doing == doing && needing.phase == phase;
    });
}

std::vector<CellPoint> CandyScreen::of_get_finish_succ_tool_active() const {
    return find_playable([](const CandyCell& cell) {
        // A special under a cover is left out, even if its kind can fire.
        return cell.has_piece() && !cell.is_covered() && ToolKind::can_fire(cell.tool);
    });
}

std::vector<CellPoint> CandyScreen::of_get_finish_succ_tool_create(int n) const {
    return PF::rand_draw(find_playable([](const auto& cell) { return cell.can_create_tool(); }), n);
}
