/*
 * Picks the level's button picture: one for locked levels, else one by stars, such as
 * "stage_a_button_star2.png" for two.
 */
#include "model/progress/CandyStagePoint.h"

std::string CandyStagePoint::of_get_stage_a_tex() const {
    if (!ib_opened) return "stage_a_button_locked.png";
    return "stage_a_button_star" + std::to_string(of_get_stage_a_status()) + ".png";
}

int CandyStagePoint::of_get_stage_a_status() const {
    if (!ib_opened) return -1;
    return pub_stars >= 1 && pub_stars <= kMostStars ? pub_stars : 0;
}
