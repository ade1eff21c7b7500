#pragma once

#include <vector>

#include "model/progress/CandyTaskStarGiftOne.h"

/// Today's task and the star gifts. Whoever changes a count or a flag calls `of_save`.
class CandyTask {
public:
    CandyTask();

    // Today's task is the one target above 0.
    int today_target_play = 0;
    int today_target_succ = 0;
    int today_target_use_magic = 0;
    int today_target_3star = 0;

    // What the player did today, counted whatever the task is.
    int today_real_play = 0;
    int today_real_succ = 0;
    int today_real_use_magic = 0;
    int today_real_3star = 0;

    bool today_have_award = false;  ///< Today's reward was taken.
    std::vector<CandyTaskStarGiftOne> pub_star_gifts;

    /// Reads the gifts taken and today's task. On a day without one, picks it and saves.
    void of_load();

    /// Writes the gifts, then the task under the date of this moment.
    void of_save() const;

    /// The first gift not yet taken, or -1. Gifts are taken in order, whatever the player's stars.
    int of_get_star_gift_index(long stars) const;

private:
    void of_pick_today_task();
};
