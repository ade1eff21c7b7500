/*
 * Keeps the goals of a level, counts progress towards them and works out points and stars. Tables
 * of member pointers tie each goal's text key to its target and its counter, so loading, listing,
 * checking and writing are loops over kGoals. For a changed cell, goals_met compares the states
 * before and after. of_cal raises the counters it names and returns points, which
 * of_cal_score_by_config may replace, and of_add_score adds points to the score. The picture
 * methods use the same goals_met but count nothing.
 */
#include "model/board/CandyTarget.h"

#include <algorithm>
#include <string_view>

#include "services/AppConfig.h"
#include "services/AssetText.h"
#include "services/PF.h"

namespace {

/// A goal is told by the member that counts its progress.
using Progress = long CandyTarget::*;

// The progress pointer also serves as the goal's identity in pictures_of, so no two goals may
// share a counter.
struct Goal {
    std::string_view key;
    long CandyTarget::*target;
    Progress progress;
};

/// In the order of the goal bar. Level texts spell the oil key with its trailing blank.
constexpr Goal kGoals[] = {
    {"target_score", &CandyTarget::target_score, &CandyTarget::score},
    {"target_jelly", &CandyTarget::target_jelly, &CandyTarget::progress_jelly},
    {"target_s0", &CandyTarget::target_s0, &CandyTarget::progress_s0},
    {"target_s1", &CandyTarget::target_s1, &CandyTarget::progress_s1},
    {"target_s2", &CandyTarget::target_s2, &CandyTarget::progress_s2},
    {"target_s3", &CandyTarget::target_s3, &CandyTarget::progress_s3},
    {"target_s4", &CandyTarget::target_s4, &CandyTarget::progress_s4},
    {"target_s5", &CandyTarget::target_s5, &CandyTarget::progress_s5},
    {"target_s6", &CandyTarget::target_s6, &CandyTarget::progress_s6},
    {"target_s7", &CandyTarget::target_s7, &CandyTarget::progress_s7},
    {"target_s8", &CandyTarget::target_s8, &CandyTarget::progress_s8},
    {"target_s12", &CandyTarget::target_s12, &CandyTarget::progress_s12},
    {"target_s13", &CandyTarget::target_s13, &CandyTarget::progress_s13},
    {"target_line", &CandyTarget::target_line, &CandyTarget::progress_line},
    {"target_bomb", &CandyTarget::target_bomb, &CandyTarget::progress_bomb},
    {"target_same", &CandyTarget::target_same, &CandyTarget::progress_same},
    {"target_line_line", &CandyTarget::target_line_line, &CandyTarget::progress_line_line},
    {"target_bomb_bomb", &CandyTarget::target_bomb_bomb, &CandyTarget::progress_bomb_bomb},
    {"target_bomb_line", &CandyTarget::target_bomb_line, &CandyTarget::progress_bomb_line},
    {"target_same_same", &CandyTarget::target_same_same, &CandyTarget::progress_same_same},
    {"target_same_line", &CandyTarget::target_same_line, &CandyTarget::progress_same_line},
    {"target_same_bomb", &CandyTarget::target_same_bomb, &CandyTarget::progress_same_bomb},
    {"target_stone_0", &CandyTarget::target_stone_0, &CandyTarget::progress_stone_0},
    {"target_stone_1", &CandyTarget::target_stone_1, &CandyTarget::progress_stone_1},
    {"target_stone_10", &CandyTarget::target_stone_10, &CandyTarget::progress_stone_10},
    {"target_stone_20", &CandyTarget::target_stone_20, &CandyTarget::progress_stone_20},
    {"target_movestone", &CandyTarget::target_movestone, &CandyTarget::progress_movestone},
    {"target_chocolate", &CandyTarget::target_chocolate, &CandyTarget::progress_chocolate},
    {"target_lock", &CandyTarget::target_lock, &CandyTarget::progress_lock},
    {"target_oil ", &CandyTarget::target_oil, &CandyTarget::progress_oil},
};

// Entries must stand in rising order of stars, because of_add_score lets the last threshold
// reached win.
struct Threshold {
    std::string_view key;
    long CandyTarget::*score;
    long stars;
};

constexpr Threshold kThresholds[] = {
    {"target_score_star1", &CandyTarget::target_score_star1, 1},
    {"target_score_star2", &CandyTarget::target_score_star2, 2},
    {"target_score_star3", &CandyTarget::target_score_star3, 3},
};

// Indexed by symbol, so the order must follow the colour numbers 0 to 7. Callers must make sure
// that the symbol is one of these colours.
constexpr Progress kColorGoals[] = {&CandyTarget::progress_s0, &CandyTarget::progress_s1,
                                    &CandyTarget::progress_s2, &CandyTarget::progress_s3,
                                    &CandyTarget::progress_s4, &CandyTarget::progress_s5,
                                    &CandyTarget::progress_s6, &CandyTarget::progress_s7};

// The two values of game_score_type. of_init turns anything other than 2 into 1.
constexpr long kScoreByEverything = 1;
constexpr long kScoreByCascades = 2;

// Points when everything scores.
constexpr long kJellyPoints = 1000;
constexpr long kLayerPoints = 100;
constexpr long kChocolateLayerPoints = 200;
constexpr long kLinePoints = 500;
constexpr long kBombPoints = 1000;
constexpr long kSamePoints = 1500;
constexpr long kBombTimerPoints = 1000;
constexpr long kPiecePointsPerStep = 20;

// Points when cascades score.
constexpr long kPiecePoints = 100;
constexpr long kPiecePointsPerCascade = 50;
constexpr long kMostPiecePoints = 500;
constexpr long kSpecialPoints = 200;

/// The jelly goal comes from the board, not from the level text.
bool is_in_level_text(const Goal& goal) {
    // Goals are compared by their target pointer, so the test still holds if a key is respelled or
    // the table is reordered.
    return goal.target != &CandyTarget::target_jelly;
}

/// No level can ask for the colourless symbol, though written levels list it.
bool can_be_set(const Goal& goal) {
    return goal.target != &CandyTarget::target_s8;
}

std::string picture_of(const Goal& goal) {
    // Cuts the key at its first blank, so "target_oil " gives "target_oil.png". Without a blank,
    // find returns npos and substr keeps the whole key, as in "target_s0.png".
    return std::string(goal.key.substr(0, goal.key.find(' '))) + ".png";
}

std::vector<std::string> pictures_of(const std::vector<Progress>& goals) {
    std::vector<std::string> pictures;
    pictures.reserve(goals.size());
    for (const Progress goal : goals) {
        // The result of the search is used without a test, so each counter that goals_met can
        // return needs an entry in kGoals.
        pictures.push_back(picture_of(*std::ranges::find(kGoals, goal, &Goal::progress)));
    }
    return pictures;
}

// One cell can meet several goals. A removed piece of colour 2 with a line tool counts for both
// progress_s2 and progress_line.
void add_goals_of_removed(const CandyCell& cell, std::vector<Progress>& goals) {
    const auto add_if = [&](bool met, Progress goal) {
        if (met) goals.push_back(goal);
    };
    // has_color guards the index, as symbols such as stone have no entry in kColorGoals.
    if (cell.has_color()) goals.push_back(kColorGoals[cell.symbol]);
    if (cell.has_piece()) {
        add_if(ToolKind::is_line(cell.tool), &CandyTarget::progress_line);
        add_if(cell.has_exploding_bomb(), &CandyTarget::progress_bomb);
        add_if(cell.tool == ToolKind::same, &CandyTarget::progress_same);
    }
    add_if(cell.symbol == SymbolKind::goods_12, &CandyTarget::progress_s12);
    add_if(cell.symbol == SymbolKind::goods_13, &CandyTarget::progress_s13);
    add_if(cell.has_stone(StoneType::stone), &CandyTarget::progress_stone_0);
    add_if(cell.has_stone(StoneType::stone_oil), &CandyTarget::progress_stone_1);
    // Only the lower left quarter is tested here and in the next line, so a block of four cells
    // counts once and not four times.
    add_if(cell.has_stone(StoneType::pie_bomb_left_bottom), &CandyTarget::progress_stone_10);
    add_if(cell.has_stone(StoneType::stone_20_left_bottom), &CandyTarget::progress_stone_20);
    add_if(cell.symbol == SymbolKind::chocolate, &CandyTarget::progress_chocolate);
    add_if(cell.has_move_stone(), &CandyTarget::progress_movestone);
}

std::vector<Progress> goals_met(const CandyCell& before, const CandyCell& after) {
    std::vector<Progress> goals;
    // Jelly counts when its last layer goes: from 2 to 1 nothing is counted, from 1 to 0 one goal
    // is. Lock and oil below follow the same rule.
    if (before.jelly > 0 && after.jelly == 0) goals.push_back(&CandyTarget::progress_jelly);
    if (after.has_nothing()) add_goals_of_removed(before, goals);
    // A piece that starts to explode is still on the board, so the removal test above does not see
    // it. The index takes for granted that such a piece has a colour.
    if (starts_to_explode(before, after)) goals.push_back(kColorGoals[before.symbol]);
    if (before.lock > 0 && after.lock <= 0) goals.push_back(&CandyTarget::progress_lock);
    if (before.oil > 0 && after.oil <= 0) goals.push_back(&CandyTarget::progress_oil);
    return goals;
}

/// A special that a combination changes before it is removed is counted here instead.
std::vector<Progress> goals_met(ClearAction action) {
    switch (action) {
        case ClearAction::line_line:
            return {&CandyTarget::progress_line_line};
        case ClearAction::bomb_bomb:
            return {&CandyTarget::progress_bomb_bomb};
        case ClearAction::bomb_line:
            // This raises three counters: the combination's own and one for each special that went
            // into it. Combinations with same do not raise progress_same here.
            return {&CandyTarget::progress_bomb_line, &CandyTarget::progress_bomb,
                    &CandyTarget::progress_line};
        case ClearAction::same_line:
            return {&CandyTarget::progress_same_line};
        case ClearAction::same_bomb:
            return {&CandyTarget::progress_same_bomb, &CandyTarget::progress_bomb};
        case ClearAction::same_same:
            return {&CandyTarget::progress_same_same};
        default:
            return {};
    }
}

long points_for_layers(const CandyCell& before, const CandyCell& after) {
    // Lock and oil pay for each layer lost, while jelly below pays a flat 1000 however many layers
    // go. A stone that drops from 3 hits to 1 under a lock of 1 that opens gives 100 + 200 = 300.
    long points = kLayerPoints * (before.lock - after.lock + before.oil - after.oil);
    if (before.jelly > 0 && after.jelly < before.jelly) points += kJellyPoints;
    // Goes by the symbol before the change, because a removed obstacle no longer shows what it
    // was.
    switch (before.symbol) {
        case SymbolKind::move_stone:
            return points + kLayerPoints * (before.move_stone - after.move_stone);
        case SymbolKind::chocolate:
            return points + kChocolateLayerPoints * (before.chocolate - after.chocolate);
        case SymbolKind::stone:
            return points + kLayerPoints * (before.stone_hp - after.stone_hp);
        default:
            return points;
    }
}

// The first kind that fits decides, so a piece is paid for one special at most, and a plain piece
// gives 0.
long points_for_special(const CandyCell& piece) {
    if (ToolKind::is_line(piece.tool)) return kLinePoints;
    if (piece.has_exploding_bomb()) return kBombPoints;
    if (piece.tool == ToolKind::same) return kSamePoints;
    if (piece.tool == ToolKind::bomb_timer) return kBombTimerPoints;
    return 0;
}

}  // namespace

CandyTarget::CandyTarget(const std::string& level_text) {
    of_init(level_text);
}

void CandyTarget::of_init(const std::string& level_text) {
    // Set to zero because the loop skips this goal. Whoever knows the board has to fill it in
    // after of_init, as a value set earlier is lost.
    target_jelly = 0;
    for (const Goal& goal : kGoals) {
        if (is_in_level_text(goal) && can_be_set(goal)) {
            this->*goal.target = PF::keylong(level_text, goal.key);
        }
    }
    for (const Threshold& threshold : kThresholds) {
        this->*threshold.score = PF::keylong(level_text, threshold.key);
    }

    const std::string config = asset_text::read(app_config::kFile);
    // Stands before the read, so that the key is checked for before its number is used.
    asset_text::require_key(app_config::kFile, config, "game_score_type");
    const long mode = PF::keylong(config, "game_score_type");
    game_score_type = mode == kScoreByCascades ? kScoreByCascades : kScoreByEverything;
}

// Lists goals with a target above zero, in the order of kGoals. A goal already reached stays in
// the list.
std::vector<CandyTargetSingle> CandyTarget::of_get_target_list() {
    std::vector<CandyTargetSingle> list;
    for (const Goal& goal : kGoals) {
        if (can_be_set(goal) && this->*goal.target > 0) {
            list.emplace_back(picture_of(goal), this->*goal.target, this->*goal.progress);
        }
    }
    return list;
}

// Changes counters, so it must be called once per change of a cell; a second call with the same
// pair counts the goals again. The picture method takes the same pair and can be called freely.
long CandyTarget::of_cal(const CandyCell& before, const CandyCell& after) {
    for (const Progress goal : goals_met(before, after)) ++(this->*goal);

    long points = points_for_layers(before, after);
    if (before.has_piece() && after.has_nothing()) {
        // Only removed pieces earn these points, obstacles are paid by layer above. A line piece
        // without lock, oil or jelly, removed at step 3, gives 500 + 20 * 3 = 560.
        points += points_for_special(before) + kPiecePointsPerStep * clear_step_count;
    }
    return points;
}

// Takes the points of_cal worked out and, when cascades score, replaces them both in the argument
// and in the result. In the other mode both keep the value passed in.
long CandyTarget::of_cal_score_by_config(const CandyCell& before, const CandyCell& after,
                                         long& points) const {
    if (game_score_type != kScoreByCascades) return points;

    // Starts again from zero, so in this mode layers, locks, oil and jelly earn nothing.
    points = 0;
    const bool removed = before.has_color() && after.has_nothing();
    if (removed || starts_to_explode(before, after)) {
        // With cascade_count at 3 this gives 100 + 150 = 250. The limit of 500 is reached at 8,
        // where 100 + 400 is exactly 500.
        points = std::min(kPiecePoints + kPiecePointsPerCascade * cascade_count, kMostPiecePoints);
    }
    // Added after the limit, so a special can bring up to 700. The range relies on the order of
    // the ToolKind constants, and a bomb that merely starts to explode gets no extra here.
    if (removed && before.tool > ToolKind::none && before.tool <= ToolKind::bomb_timer) {
        points += kSpecialPoints;
    }
    return points;
}

std::vector<std::string> CandyTarget::of_get_target_play_imgs_symbol(const CandyCell& before,
                                                                     const CandyCell& after) const {
    return pictures_of(goals_met(before, after));
}

// Counts the combination itself, apart from the cells it clears, which go through of_cal. The
// result is true for any action, even one that meets no goal.
bool CandyTarget::of_cal_big(ClearAction action) {
    for (const Progress goal : goals_met(action)) ++(this->*goal);
    return true;
}

std::vector<std::string> CandyTarget::of_get_target_play_imgs_big(ClearAction action) const {
    return pictures_of(goals_met(action));
}

void CandyTarget::of_add_score(long points) {
    score += points;
    // Holds the highest score seen so far, so negative points lower score but not score_max.
    score_max = std::max(score_max, score);
    for (const Threshold& threshold : kThresholds) {
        // The last threshold reached wins: at 1000, 4000 and 9000 a score of 5000 sets 1 star and
        // then 2. Stars are not taken back here when the score falls.
        if (score >= this->*threshold.score) stars = threshold.stars;
    }
}

// The score is a goal like the others, so it has to be reached as well. A level with no target
// above zero passes at once.
bool CandyTarget::is_passed() const {
    return std::ranges::all_of(kGoals, [this](const Goal& goal) {
        return is_passed_single(this->*goal.target, this->*goal.progress);
    });
}

bool CandyTarget::is_passed_single(long target, long progress) {
    // A target of zero or less means the level does not ask for this goal, and reaching the target
    // exactly is enough.
    return target <= 0 || progress >= target;
}

// Writes targets, not progress. The jelly goal is left out, matching of_init, which does not read
// it. Keys are written as they stand in the table, trailing blank included, so that of_init finds
// them again.
std::string CandyTarget::of_create_string() const {
    const std::string tag = "\r\n[target]\r\n";
    std::string text = tag;
    for (const Goal& goal : kGoals) {
        // The star thresholds stand between the combinations and the obstacles.
        if (goal.target == &CandyTarget::target_stone_0) {
            // The place hangs on the entry for target_stone_0: if that goal moves in kGoals the
            // thresholds move with it, and without it they would not be written.
            for (const Threshold& threshold : kThresholds) {
                text += PF::create_key(threshold.key, this->*threshold.score);
            }
        }
        if (is_in_level_text(goal)) text += PF::create_key(goal.key, this->*goal.target);
    }
    return text + tag;
}
