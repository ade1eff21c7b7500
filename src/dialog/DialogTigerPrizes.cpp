/*
 * Draws the wheel in two weighted steps: first eight prizes from a pool of copies, then the slot
 * on which the next spin stops. The first happens once, when the dialog opens; the second is
 * repeated for each paid spin, over the same eight prizes.
 */
#include "dialog/DialogTiger.h"
#include "services/PF.h"

namespace {

using TigerOne = DialogTiger::TigerOne;

// The rows are matched to the members of TigerOne by position, and all the amounts are long, so
// members moved without their columns would still compile and mix up the prizes. The sprite is
// left null until the wheel is built.
std::vector<TigerOne> prize_table() {
    // clang-format off
    return {
        // picture, pool and target weight, lives, coins, hammer, cross, exchange, same, reset
        {"tiger/tiger_c_01.png", 14, 18, 0,   2, 0, 0, 0, 0, 0},
        {"tiger/tiger_c_02.png", 12, 18, 0,   4, 0, 0, 0, 0, 0},
        {"tiger/tiger_c_03.png", 10, 17, 0,   8, 0, 0, 0, 0, 0},
        {"tiger/tiger_c_04.png",  8,  8, 0,  10, 0, 0, 0, 0, 0},
        {"tiger/tiger_c_05.png",  6,  5, 0,  30, 0, 0, 0, 0, 0},
        {"tiger/tiger_c_06.png",  5,  2, 0,  50, 0, 0, 0, 0, 0},
        {"tiger/tiger_c_07.png",  4,  2, 0,  80, 0, 0, 0, 0, 0},
        {"tiger/tiger_c_08.png",  3,  1, 0, 100, 0, 0, 0, 0, 0},
        {"tiger/tiger_c_09.png",  2,  1, 0, 150, 0, 0, 0, 0, 0},
        {"tiger/tiger_c_10.png",  1,  1, 0, 200, 0, 0, 0, 0, 0},
        {"tiger/tiger_h_01.png", 12, 12, 1,   0, 0, 0, 0, 0, 0},
        {"tiger/tiger_h_02.png",  9,  9, 2,   0, 0, 0, 0, 0, 0},
        {"tiger/tiger_h_03.png",  7,  7, 3,   0, 0, 0, 0, 0, 0},
        {"tiger/tiger_h_04.png",  3,  3, 4,   0, 0, 0, 0, 0, 0},
        {"tiger/tiger_h_05.png",  2,  2, 5,   0, 0, 0, 0, 0, 0},
        {"tiger/tiger_d_01.png",  6,  6, 0,   0, 0, 1, 0, 0, 0},
        {"tiger/tiger_d_02.png",  5,  5, 0,   0, 0, 0, 1, 0, 0},
        {"tiger/tiger_d_03.png",  4,  4, 0,   0, 0, 0, 0, 0, 1},
        {"tiger/tiger_d_04.png",  3,  3, 0,   0, 0, 0, 0, 1, 0},
        {"tiger/tiger_d_05.png",  2,  2, 0,   0, 1, 0, 0, 0, 0},
        {"tiger/tiger_a_01.png",  1,  1, 0,   0, 1, 1, 1, 1, 1},
        {"tiger/tiger_a_02.png",  1,  1, 0,   0, 1, 1, 1, 1, 1},
        {"tiger/tiger_a_03.png",  1,  1, 0,   0, 1, 1, 1, 1, 1},
    };
    // clang-format on
}

}  // namespace

void DialogTiger::of_init_data() {
    pub_ones = prize_table();

    std::vector<TigerOne> pool;
    // Each prize enters as often as its pool weight says: the first takes 14 of the 121 places.
    for (const TigerOne& prize : pub_ones) pool.insert(pool.end(), prize.pub_weight_pool, prize);
    while (std::ssize(pool) < kSlots) pool.push_back(pub_ones.front());

    pub_ones_pie = PF::rand_draw(pool, kSlots);
    of_reset_target();
}

void DialogTiger::of_reset_target() {
    std::vector<int> chances;
    for (int slot = 0; slot < std::ssize(pub_ones_pie); ++slot) {
        // Repeats each slot's index by its target weight. With weights 18, 18, 17, 12, 9, 7, 6 and
        // 1, the last slot has 1 of 88 entries.
        chances.insert(chances.end(), pub_ones_pie[slot].pub_weight_target, slot);
    }
    pub_target_index = chances.empty() ? 0 : PF::rand_pick(chances);
}
