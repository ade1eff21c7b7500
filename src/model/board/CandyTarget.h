#pragma once

#include <string>
#include <vector>

#include "model/board/CandyCell.h"
#include "model/board/CandyTargetSingle.h"
#include "model/board/ClearAction.h"

/// The goals of the level being played, the progress towards them, its score and its stars.
/// `before` and `after` are one cell on either side of a clearing step.
class CandyTarget {
public:
    explicit CandyTarget(const std::string& level_text);
    CandyTarget(const CandyTarget&) = delete;
    CandyTarget& operator=(const CandyTarget&) = delete;

    /// Reads goals, star thresholds and the app's score mode. The jelly goal is left at 0: it
    /// comes from the board.
    void of_init(const std::string& level_text);
    /// An entry for each goal that the level has.
    std::vector<CandyTargetSingle> of_get_target_list();

    /// Advances the goals that a cell's change meets and returns its points in score mode 1.
    long of_cal(const CandyCell& before, const CandyCell& after);
    /// In score mode 2, replaces the points by those of that mode. Returns them.
    long of_cal_score_by_config(const CandyCell& before, const CandyCell& after,
                                long& points) const;
    /// The pictures of the goals that `of_cal` advances, whether the level has them or not.
    std::vector<std::string> of_get_target_play_imgs_symbol(const CandyCell& before,
                                                            const CandyCell& after) const;
    /// Advances the goals that a combination meets.
    bool of_cal_big(ClearAction action);
    /// The pictures of the goals that `of_cal_big` advances.
    std::vector<std::string> of_get_target_play_imgs_big(ClearAction action) const;
    void of_add_score(long points);

    /// Every goal is met. Stars play no part in that.
    bool is_passed() const;
    static bool is_passed_single(long target, long progress);
    /// The goals as a "target" section.
    std::string of_create_string() const;

    /// 1: pieces, specials and obstacles all score. 2: only pieces do, more with each cascade.
    long game_score_type = 0;

    // The goals, named after their keys in the level text; 0 or less is no goal. The number after
    // "s" is a symbol, the number after "stone" a `StoneType`.
    long target_score = 0;
    long target_jelly = 0;
    long target_s0 = 0;
    long target_s1 = 0;
    long target_s2 = 0;
    long target_s3 = 0;
    long target_s4 = 0;
    long target_s5 = 0;
    long target_s6 = 0;
    long target_s7 = 0;
    long target_s8 = 0;
    long target_s12 = 0;
    long target_s13 = 0;
    long target_line = 0;
    long target_bomb = 0;
    long target_same = 0;
    long target_line_line = 0;
    long target_bomb_bomb = 0;
    long target_bomb_line = 0;
    long target_same_same = 0;
    long target_same_line = 0;
    long target_same_bomb = 0;
    long target_stone_0 = 0;
    long target_stone_1 = 0;
    long target_stone_10 = 0;
    long target_stone_20 = 0;
    long target_movestone = 0;
    long target_chocolate = 0;
    long target_lock = 0;
    long target_oil = 0;

    long target_score_star1 = 0;
    long target_score_star2 = 0;
    long target_score_star3 = 0;

    /// The progress towards `target_score`.
    long score = 0;
    long progress_jelly = 0;
    long progress_s0 = 0;
    long progress_s1 = 0;
    long progress_s2 = 0;
    long progress_s3 = 0;
    long progress_s4 = 0;
    long progress_s5 = 0;
    long progress_s6 = 0;
    long progress_s7 = 0;
    long progress_s8 = 0;
    long progress_s12 = 0;
    long progress_s13 = 0;
    long progress_line = 0;
    long progress_bomb = 0;
    long progress_same = 0;
    long progress_line_line = 0;
    long progress_bomb_bomb = 0;
    long progress_bomb_line = 0;
    long progress_same_same = 0;
    long progress_same_line = 0;
    long progress_same_bomb = 0;
    long progress_stone_0 = 0;
    long progress_stone_1 = 0;
    long progress_stone_10 = 0;
    long progress_stone_20 = 0;
    long progress_movestone = 0;
    long progress_chocolate = 0;
    long progress_lock = 0;
    long progress_oil = 0;

    std::vector<CandyTargetSingle> target_list;
    /// The best score of the level, this play included.
    long score_max = 0;
    long stars = 0;

    // Kept by the board view.

    /// The number of the clearing step within the current chain, from 1.
    long clear_step_count = 0;
    long move_score = 0;
    long move_clear_count = 0;
    /// Swaps accepted since a touch was last refused.
    long swap_streak = 0;
    long cascade_count = 0;

    /// The win bonus for each move left over.
    long score_per_move_left = 2000;
};
