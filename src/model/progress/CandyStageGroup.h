#pragma once

#include <string>

/// One chapter of the world map: a range of levels, closed by a door that opens with stars.
struct CandyStageGroup {
    bool ib_opened = false;  ///< Some level of the group is opened.
    int pub_level_first = 1;
    int pub_level_last = 36;
    int pub_stars_need = 0;  ///< Stars, over all levels, that open the level after the last.
    std::string is_tex_opened;
    std::string is_tex_locked;
    std::string is_tex_title;
    std::string is_tex_back;
    int pub_stars_sum = 0;  ///< Stars earned in the group.
    int pub_stars_max = 0;  ///< Stars there are to earn in the group.

    bool is_holding(long level) const {
        return level >= pub_level_first && level <= pub_level_last;
    }

    const std::string& of_get_tex() const { return ib_opened ? is_tex_opened : is_tex_locked; }
};
