/*
 * Gives the forecast of a swap a single number, by which swaps on the same board can be compared.
 * The constructor measures the board as it is before the swap: the swaps left, the goods' ways to
 * an exit and where the goals' work lies. Each forecast is then credited with the goals it
 * advances, the pieces it clears and the specials it leaves, and charged for the obstacles and
 * threats still on the board. Those charges cover the whole board, so a total means little by
 * itself and may well be negative. The scorer is written to even by const methods, so it must not
 * be the level's own goal record.
 */
#include "harness/Appraisal.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "model/progress/CandyManager.h"

namespace {

constexpr int kPlentyOfMoves = 99;
// Turns time into swaps on a timed level: 30 seconds left count as 10 moves.
constexpr int kSecondsPerMove = 3;

// Progress.
constexpr double kGoalWorth = 6;
constexpr double kSpecialGoalWorth = 30;
constexpr double kCombinationGoalWorth = 200;
constexpr double kPointsPerPiece = 60;
constexpr double kBlindHitWorth = 2.5;
constexpr double kBonusPieceWorth = 30;

// What stands in the way, for each layer or hit that is left of it.
constexpr double kGoalLayerCost = 10;
constexpr double kLayerCost = 4;
constexpr double kChocolateCost = 7;
constexpr double kEdgeJellyCost = 3;
constexpr double kGoodsStepCost = 12;
/// Goods fall by themselves, but have to be swapped sideways and dug out from behind obstacles.
constexpr int kSidestepLength = 3;
constexpr int kObstacleLength = 2;
// Both the starting value and the upper limit of a way. Goods on a cell that no exit is reached
// from cost 12 * 30 = 360.
constexpr int kNoWayOut = 30;
constexpr double kGoodsDeliveredWorth = 30;

// Threats grow with the square of their nearness.
constexpr double kLossCost = 3000;
constexpr double kThreatCost = 200;
constexpr double kTimerCost = 8;

/// Fresh pieces near the goals' work may match there, and those low down stir more of the board.
constexpr double kStirWorth = 0.5;
constexpr double kDepthWorth = 0.1;

// Specials in hand.
constexpr int kMovesToUseSpecials = 2;
constexpr double kHoardWorth = 35;
constexpr double kPairWorth = 12;
constexpr double kGoalPairWorth = 45;

struct Combination {
    int tool;
    int partner;
    long CandyTarget::*target;
    long CandyTarget::*progress;
};

/// Both line pieces count as row lines here.
constexpr int kLine = ToolKind::line_row;
// The smaller tool number has to come first in each row, because worthOfPair looks a pair up by
// its minimum and maximum. Wheels are in no row, so a pair with a wheel gets the ordinary pair
// worth.
constexpr Combination kCombinations[] = {
    {kLine, kLine, &CandyTarget::target_line_line, &CandyTarget::progress_line_line},
    {kLine, ToolKind::bomb, &CandyTarget::target_bomb_line, &CandyTarget::progress_bomb_line},
    {kLine, ToolKind::same, &CandyTarget::target_same_line, &CandyTarget::progress_same_line},
    {ToolKind::bomb, ToolKind::bomb, &CandyTarget::target_bomb_bomb,
     &CandyTarget::progress_bomb_bomb},
    {ToolKind::bomb, ToolKind::same, &CandyTarget::target_same_bomb,
     &CandyTarget::progress_same_bomb},
    {ToolKind::same, ToolKind::same, &CandyTarget::target_same_same,
     &CandyTarget::progress_same_same},
};

// A special that is already going off counts as none, since it can no longer be saved for later.
// Both line directions become kLine, to match the table of combinations.
int specialOf(const CandyCell& cell) {
    const int tool = cell.of_get_tool();
    if (!ToolKind::can_fire(tool) || cell.ib_active) return ToolKind::none;
    return ToolKind::is_line(tool) ? kLine : tool;
}

double plainWorthOf(int special) {
    switch (special) {
        case ToolKind::same:
            return 30;
        case ToolKind::wheel:
            return 20;
        case ToolKind::bomb:
            return 14;
        case kLine:
            return 10;
        default:
            return 4;
    }
}

// Three layers cost 30 while their goal is open, and 12 once it is met or when the level has no
// such goal, as 0 is not less than 0.
double costOfLayers(int layers, long target, long progress, double otherwise = kLayerCost) {
    return layers * (progress < target ? kGoalLayerCost : otherwise);
}

double costOfStone(const CandyCell& cell, const CandyTarget& goals) {
    const int hits = cell.stone_hp;
    if (StoneType::is_pie_bomb(cell.stone_type)) {
        return costOfLayers(hits, goals.target_stone_10, goals.progress_stone_10);
    }
    if (StoneType::is_stone_20(cell.stone_type)) {
        return 2 * costOfLayers(hits, goals.target_stone_20, goals.progress_stone_20);
    }
    if (cell.stone_type == StoneType::stone_oil) {
        return costOfLayers(hits, goals.target_stone_1, goals.progress_stone_1);
    }
    return costOfLayers(hits, goals.target_stone_0, goals.progress_stone_0);
}

/// The cost of something that loses the level in so many moves, unless it is over before.
double threat(int moves, int movesLeft) {
    // With 4 moves left, something 5 moves away costs nothing. At 2 moves away it costs 200 / 4 =
    // 50, at 1 it costs 200, and at 0 the full loss.
    if (moves > movesLeft) return 0;
    return moves <= 0 ? kLossCost : kThreatCost / (moves * moves);
}

int movesLeftAfterThis() {
    // The forecast swap is taken off here, so everything that compares with movesLeft_ has to
    // count from after the swap.
    if (g->pub_moves_total > 0) return g->pub_moves_left - 1;
    return g->pub_time_total > 0 ? g->pub_time_left / kSecondsPerMove : kPlentyOfMoves;
}

}  // namespace

Appraisal::Appraisal(const CandyScreen& board, const CandyTarget& goals, CandyTarget& scorer)
    : board_(board), goals_(goals), scorer_(scorer), movesLeft_(movesLeftAfterThis()) {
    // Scores are counted from the same step, whatever the spare record was used for before.
    scorer_.clear_step_count = 1;
    if (goals.progress_s12 < goals.target_s12 || goals.progress_s13 < goals.target_s13) {
        measureWaysOut();
    }
    findWork();
}

// Works backwards from the exits: each cell offers its own way, plus one step, to the cells that
// goods could come from. The passes repeat until none shortens a way, which must happen, as
// lengths only fall and never go below 0.
void Appraisal::measureWaysOut() {
    wayOut_ = PF::create_matrix(board_.row_count, board_.column_count, kNoWayOut);
    bool shortened = true;
    const auto offer = [&](CellPoint point, int length) {
        // Neighbours may lie off the board, so this test has to come before the matrix is indexed.
        if (!board_.is_cell_symbol(point.row, point.col)) return;
        int& way = wayOut_[point.row][point.col];
        shortened |= length < way;
        way = std::min(way, length);
    };
    while (std::exchange(shortened, false)) {
        for (const auto [row, col] : board_.points()) {
            const CandyCell& cell = board_.cells[row][col];
            if (cell.ib_exit) offer({row, col}, 0);
            // An obstacle lengthens the ways that lead through its cell, not the way of the cell
            // itself. Above an exit the next cells up get 1 and 2, but if the first of them is an
            // obstacle the second gets 1 + 2 + 1 = 4.
            const int way = wayOut_[row][col] + (cell.is_static_to_down() ? kObstacleLength : 0);
            for (const CellPoint portal : cell.from_points) offer(portal, way + 1);
            // Rows count upwards, so this is the cell above, whose goods fall into this one.
            if (!cell.ib_bar_up) offer({row + 1, col}, way + 1);
            if (!cell.ib_bar_left) offer({row, col - 1}, way + kSidestepLength);
            if (!cell.ib_bar_right) offer({row, col + 1}, way + kSidestepLength);
        }
    }
}

void Appraisal::findWork() {
    workNearby_ = PF::create_matrix(board_.row_count, board_.column_count, 0);
    for (const auto [row, col] : board_.points()) {
        const CandyCell& cell = board_.cells[row][col];
        // One layer of jelly or of an open goal reaches the limit of 10. Ordinary layers at 4 each
        // do so from the third on.
        if (workLeft(cell) < kGoalLayerCost && !cell.is_goods()) continue;
        ++workNearby_[row][col];
        for (const CellPoint point : CellPoint::get_around(row, col)) {
            if (board_.is_valid(point)) ++workNearby_[point.row][point.col];
        }
    }
}

// Cleared obstacles earn their worth by no longer being charged for in the outcome, on top of what
// their goal pays.
double Appraisal::of(const Forecast& forecast, ClearAction action) const {
    double worth = kBlindHitWorth * forecast.blindHits();
    worth += worthOfGoals(goals_.of_get_target_play_imgs_big(action));
    for (const Forecast::Change& change : forecast.changes()) worth += worthOfChange(change);

    const CandyScreen& outcome = forecast.outcome();
    for (const CellPoint point : outcome.points()) {
        const CandyCell& cell = outcome.at(point);
        if (!cell.is_playable()) continue;
        worth += worthOfSpecial(outcome, point) + worthOfStirring(outcome, point);
        worth -= workLeft(cell) + danger(outcome, point);
        if (cell.has_goods() && !wayOut_.empty()) {
            const int way = wayOut_[point.row][point.col];
            // Goods on an exit earn 30, while goods 2 steps away cost 24. Without wanted goods the
            // matrix is empty and must not be indexed.
            worth += way == 0 ? kGoodsDeliveredWorth : -kGoodsStepCost * way;
        }
    }
    return worth;
}

/// A goal counts for more the further it is from being met.
double Appraisal::worthOfGoals(const std::vector<std::string>& pictures) const {
    double worth = 0;
    for (const CandyTargetSingle& goal : goals_.target_list) {
        if (goal.progress >= goal.target) continue;
        const long count = std::ranges::count(pictures, goal.image);
        if (count == 0) continue;

        const auto isGoal = [&](long CandyTarget::*target) {
            // Compares addresses, not amounts, so that two goals with equal targets are not taken
            // for each other.
            return &goal.target == &(goals_.*target);
        };
        // A goal of 10 pays 6 * 1.5 = 9 a piece at the start and 6 * 0.6 = 3.6 when one is left.
        // Specials, combinations and goods replace this with a fixed worth below.
        double each = kGoalWorth * (1.5 - static_cast<double>(goal.progress) / goal.target);
        if (isGoal(&CandyTarget::target_line) || isGoal(&CandyTarget::target_bomb) ||
            isGoal(&CandyTarget::target_same)) {
            each = kSpecialGoalWorth;
        } else if (std::ranges::any_of(kCombinations, isGoal, &Combination::target)) {
            each = kCombinationGoalWorth;
        } else if (isGoal(&CandyTarget::target_s12) || isGoal(&CandyTarget::target_s13)) {
            each = kGoodsDeliveredWorth;
        }
        worth += count * each;
    }
    return worth;
}

double Appraisal::worthOfChange(const Forecast::Change& change) const {
    const auto& [before, after] = change;
    double worth = worthOfGoals(goals_.of_get_target_play_imgs_symbol(before, after));
    // Points stop counting once the target score is reached; until then 120 points are worth 2
    // plain pieces.
    if (goals_.score < goals_.target_score) {
        long points = scorer_.of_cal(before, after);
        worth += scorer_.of_cal_score_by_config(before, after, points) / kPointsPerPiece;
    }
    if (!before.has_piece() || !after.has_nothing()) return worth;

    // Only the bonus that suits the level's limit counts: moves where moves are limited, seconds
    // otherwise.
    const int bonus = g->pub_moves_total > 0 ? ToolKind::add5moves : ToolKind::add5seconds;
    return worth + 1 + (before.tool == bonus ? kBonusPieceWorth : 0);
}

/// A special is worth keeping while there is time to use it, above all near a partner.
double Appraisal::worthOfSpecial(const CandyScreen& outcome, CellPoint point) const {
    const int special = specialOf(outcome.at(point));
    if (special == ToolKind::none || movesLeft_ <= 0) return 0;

    double worth = plainWorthOf(special);
    if ((special == kLine && goals_.progress_line < goals_.target_line) ||
        (special == ToolKind::bomb && goals_.progress_bomb < goals_.target_bomb) ||
        (special == ToolKind::same && goals_.progress_same < goals_.target_same)) {
        worth += kSpecialGoalWorth / 2;
    }
    const auto needsIt = [&](const Combination& wanted) {
        return goals_.*wanted.progress < goals_.*wanted.target &&
               (special == wanted.tool || special == wanted.partner);
    };
    if (std::ranges::any_of(kCombinations, needsIt)) worth += kHoardWorth;
    // Halves only what the special is worth alone, not the pair below. A bomb wanted for an open
    // bomb pair is worth 14 + 35 = 49, or 24.5 in the last two moves; a second bomb 3 steps away
    // adds 45 / 3 = 15 in either case.
    if (movesLeft_ <= kMovesToUseSpecials) worth /= 2;

    double bestPair = 0;
    for (const CellPoint other : outcome.points()) {
        const int partner = specialOf(outcome.at(other));
        // Leaving out the cell itself also keeps the distance below from being 0.
        if (partner == ToolKind::none || other == point) continue;
        const int steps = std::abs(other.row - point.row) + std::abs(other.col - point.col);
        bestPair = std::max(bestPair, worthOfPair(special, partner) / steps);
    }
    return worth + bestPair;
}

double Appraisal::worthOfPair(int tool, int partner) const {
    const bool wanted = std::ranges::any_of(kCombinations, [&](const Combination& combination) {
        return goals_.*combination.progress < goals_.*combination.target &&
               std::min(tool, partner) == combination.tool &&
               std::max(tool, partner) == combination.partner;
    });
    return wanted ? kGoalPairWorth : kPairWorth;
}

double Appraisal::workLeft(const CandyCell& cell) const {
    // Jelly is charged at the full goal rate without a look at the goals, unlike the other layers.
    double cost = kGoalLayerCost * cell.jelly;
    if (cell.is_covered()) {
        cost += costOfLayers(cell.lock, goals_.target_lock, goals_.progress_lock) +
                costOfLayers(cell.oil, goals_.target_oil, goals_.progress_oil);
    }
    if (cell.symbol == SymbolKind::stone) return cost + costOfStone(cell, goals_);
    if (cell.symbol == SymbolKind::chocolate) {
        return cost + costOfLayers(cell.chocolate, goals_.target_chocolate,
                                   goals_.progress_chocolate, kChocolateCost);
    }
    if (cell.has_move_stone()) {
        cost += costOfLayers(cell.move_stone, goals_.target_movestone, goals_.progress_movestone);
    }
    return cost;
}

/// Timers and bugs, and jelly at the board's edge, which matches seldom reach by chance.
double Appraisal::danger(const CandyScreen& outcome, CellPoint point) const {
    const CandyCell& cell = outcome.at(point);
    double cost = 0;
    if (cell.has_color() && cell.tool == ToolKind::bomb_timer) {
        // movesLeft_ already excludes this swap, so the timer is taken one lower as well: a timer
        // of 3 costs 8 + 200 / 4 = 58, and a timer of 1 the whole loss.
        cost += kTimerCost + threat(cell.timer - 1, movesLeft_);
    }
    if (cell.has_climbing_bug()) {
        int climbs = 0;
        // Counts the rows up to the column's top cell, where the bug costs as much as a lost
        // level. The row limit ends the count in a column without a top cell.
        while (point.row + climbs < outcome.row_count &&
               !outcome.is_top_cell(point.row + climbs, point.col)) {
            ++climbs;
        }
        cost += threat(climbs, movesLeft_);
    }
    if (cell.jelly > 0) {
        for (const auto [row, col] : CellPoint::get_around(point.row, point.col)) {
            // Two layers of jelly with two neighbours missing cost 3 * 2 * 2 = 12 more.
            if (!outcome.is_cell_symbol(row, col)) cost += kEdgeJellyCost * cell.jelly;
        }
    }
    return cost;
}

double Appraisal::worthOfStirring(const CandyScreen& outcome, CellPoint point) const {
    // Clearing low down shifts more of the column above it, so more cells differ from before and
    // earn this. A cell that receives the same symbol again counts as unchanged.
    if (outcome.at(point).symbol == board_.at(point).symbol) return 0;
    return kDepthWorth + kStirWorth * workNearby_[point.row][point.col];
}
