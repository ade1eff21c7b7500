/*
 * Answers questions about progress through the level list and changes it when a level opens.
 * Levels are numbered from 1 and indexed from 0, so a level's number is also the index of the
 * level after it. Some lookups find a group by level, while others use the selection left by
 * `of_refresh_group_selected_by_level`, which has to run before them. Opening a level saves at
 * once but leaves the group sums as they were until `of_refresh_group_info` runs.
 */
#include "model/progress/CandyStage.h"

#include <algorithm>

namespace {

constexpr const char* kDefaultTitle = "title_group1.png";
constexpr const char* kDefaultBackground = "pic_background/background_game1.png";

}  // namespace

void CandyStage::of_set_max_stage_index() {
    pub_max_stage_index = 0;
    // Stops at the first locked level: opened, opened, locked, opened gives 1, where
    // `of_get_opened_index_max` gives 3. An empty list gives 0.
    for (int index = 0; is_valid_index(index) && pub_points[index].ib_opened; ++index) {
        pub_max_stage_index = index;
    }
}

int CandyStage::of_get_max_index() {
    of_set_max_stage_index();
    return pub_max_stage_index;
}

int CandyStage::of_get_opened_index_max() const {
    int last = 0;
    for (int index = 0; is_valid_index(index); ++index) {
        if (pub_points[index].ib_opened) last = index;
    }
    return last;
}

int CandyStage::of_get_star_count_all() const {
    int stars = 0;
    for (const CandyStagePoint& point : pub_points) stars += point.pub_stars;
    return stars;
}

bool CandyStage::of_can_open_next(long level) const {
    const long next_index = level;
    if (level <= 0 || !is_valid_index(next_index)) return false;
    if (pub_points[next_index].ib_opened) return true;

    const CandyStageGroup* group = of_find_group(level);
    // Only a group's last level has a door behind it. With a last level of 36 and 60 stars needed,
    // level 36 leads on at 60 stars but not at 59, and level 35 at any number.
    const bool at_door = group && level == group->pub_level_last;
    return !at_door || of_get_star_count_all() >= group->pub_stars_need;
}

bool CandyStage::of_open_level(int index) {
    // An already opened level gives false too, so true means newly opened, and the file is written
    // just then.
    if (!is_valid_index(index) || pub_points[index].ib_opened) return false;
    pub_points[index].ib_opened = true;
    of_save_stage();
    return true;
}

void CandyStage::of_refresh_group_info() {
    for (CandyStageGroup& group : pub_groups) {
        // Zeroed first, so that repeated calls do not add up. `ib_opened` is not reset: a group
        // that the stage list opened stays opened.
        group.pub_stars_sum = 0;
        group.pub_stars_max = 0;
        for (int index = 0; is_valid_index(index); ++index) {
            if (!group.is_holding(index + 1)) continue;
            if (pub_points[index].ib_opened) group.ib_opened = true;
            group.pub_stars_sum += pub_points[index].pub_stars;
            group.pub_stars_max += CandyStagePoint::kMostStars;
        }
    }
}

void CandyStage::of_refresh_group_selected_by_level(int level) {
    // Runs on after a match, so for groups 1-36 and 36-70 level 36 selects the second, while
    // `of_find_group` gives the first. Without a match the former selection stays.
    for (int position = 0; position < std::ssize(pub_groups); ++position) {
        const CandyStageGroup& group = pub_groups[position];
        if (!group.is_holding(level)) continue;
        pub_group_selected = position;
        pub_group_level_first = group.pub_level_first;
        pub_group_level_last = group.pub_level_last;
    }
}

int CandyStage::of_get_current_group_by_level(int level) const {
    const CandyStageGroup* group = of_find_group(level);
    // The pointer points into `pub_groups`, so subtracting the start of its storage gives the
    // position.
    return group ? static_cast<int>(group - pub_groups.data()) + 1 : 1;
}

int CandyStage::of_get_current_group_max_level_opened() const {
    // Starts at 1 at the least: from a first level of 0, index -1 would end the loop at once.
    int last = 1;
    for (int level = std::max(pub_group_level_first, 1);
         level <= pub_group_level_last && is_valid_index(level - 1); ++level) {
        if (pub_points[level - 1].ib_opened) last = level;
    }
    return last;
}

std::string CandyStage::of_get_game_title_tex() const {
    const CandyStageGroup* group = of_find_selected_group();
    return group ? group->is_tex_title : kDefaultTitle;
}

std::string CandyStage::of_get_game_back_tex() const {
    const CandyStageGroup* group = of_find_selected_group();
    return group ? group->is_tex_back : kDefaultBackground;
}

std::string CandyStage::of_get_game_back_tex_by_level(int level) const {
    const CandyStageGroup* group = of_find_group(level);
    return group ? group->is_tex_back : kDefaultBackground;
}

std::string CandyStage::of_get_game_level_string_by_level(int level) const {
    const CandyStageGroup* group = of_find_group(level);
    // Wide enough that an extreme first level from the file cannot overflow the subtraction. Level
    // 40 of a group from 37 gives 4.
    const long long first = group ? group->pub_level_first : 1;
    return std::to_string(level - first + 1);
}

std::string CandyStage::of_get_game_group_string_by_level(int level) const {
    return of_find_group(level) ? std::to_string(of_get_current_group_by_level(level)) : "";
}

const CandyStageGroup* CandyStage::of_find_group(long level) const {
    for (const CandyStageGroup& group : pub_groups) {
        if (group.is_holding(level)) return &group;
    }
    return nullptr;
}

const CandyStageGroup* CandyStage::of_find_selected_group() const {
    if (pub_group_selected < 0 || pub_group_selected >= std::ssize(pub_groups)) return nullptr;
    return &pub_groups[pub_group_selected];
}
