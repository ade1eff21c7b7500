#pragma once

#include <string>
#include <vector>

#include "model/progress/CandyStageGroup.h"
#include "model/progress/CandyStagePoint.h"

/// The levels (stages) of one level pack, their groups, and the player's progress through them.
/// A level's number is its position, or index, in the list plus 1.
class CandyStage {
public:
    std::vector<CandyStagePoint> pub_points;
    std::vector<CandyStageGroup> pub_groups;
    int pub_max_stage_index = -1;  ///< The end of the leading run of opened levels.

    // What the scenes tell the world map, since no scene takes arguments.
    bool ib_show_loading = true;    ///< The player comes from the home screen.
    bool ib_girl_move = false;      ///< A level is newly opened: walk the marker there.
    bool ib_auto_start = false;     ///< After that walk, open the level's dialog.
    int pub_new_opened_index = -1;  ///< The newly opened level.

    // The group of the current level.
    int pub_group_selected = 0;
    int pub_group_level_first = 0;
    int pub_group_level_last = 1;

    /// Reads the levels and groups from the text of a stage list. The first level is always opened.
    void of_init(const std::string& text);

    /// Applies, or writes, the progress file of the manager's level pack.
    void of_load_stage();
    void of_save_stage() const;

    bool is_valid_index(long index) const { return index >= 0 && index < std::ssize(pub_points); }

    void of_set_max_stage_index();
    /// Recomputes `pub_max_stage_index` and gives it.
    int of_get_max_index();
    /// The last opened level anywhere in the list; 0 when none is.
    int of_get_opened_index_max() const;
    int of_get_star_count_all() const;

    /// Whether winning that level leads on: there is a next one, and no shut door before it.
    bool of_can_open_next(long level) const;
    /// Opens a locked level and saves. False when there is no such locked level.
    bool of_open_level(int index);

    /// Recounts each group's stars, and opens the groups that hold an opened level.
    void of_refresh_group_info();
    /// Selects the last group that holds the level, if any does.
    void of_refresh_group_selected_by_level(int level);
    /// The number, from 1, of the first group that holds the level; 1 when none does.
    int of_get_current_group_by_level(int level) const;
    /// The number of the selected group's last opened level; 1 when none is opened.
    int of_get_current_group_max_level_opened() const;

    std::string of_get_game_title_tex() const;
    std::string of_get_game_back_tex() const;
    std::string of_get_game_back_tex_by_level(int level) const;
    /// The level's number within its group.
    std::string of_get_game_level_string_by_level(int level) const;
    /// The number of the level's group; "" when it has none.
    std::string of_get_game_group_string_by_level(int level) const;

private:
    /// The first group that holds the level, or null.
    const CandyStageGroup* of_find_group(long level) const;
    const CandyStageGroup* of_find_selected_group() const;
};
