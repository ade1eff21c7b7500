#pragma once

#include <string>

/// One level of the level list, with the player's progress in it.
struct CandyStagePoint {
    static constexpr int kMostStars = 3;

    std::string is_file;  ///< Asset path of the level text.
    int pub_number = 1;   ///< The number under which the progress file keeps the level.
    bool ib_opened = false;
    int pub_stars = 0;
    long pub_score_max = 0;
    int pub_reserved = 0;      ///< Only carried through the progress file.
    bool ib_reserved = false;  ///< Only carried through the progress file.
    float pub_x = 100;         ///< Where the world map puts the level's button.
    float pub_y = 100;

    /// The level's button on the older level-select screen.
    std::string of_get_stage_a_tex() const;

    /// -1 for a locked level, else its stars.
    int of_get_stage_a_status() const;
};
