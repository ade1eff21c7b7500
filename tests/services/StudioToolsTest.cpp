/*
 * Checks two helpers for level data: the flood fill, by the cells and marks it leaves behind, and
 * the converter from an older level text to the current one. The converter works on files, so
 * `converted` wraps it to take and return text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/PF.h"
#include "services/PR.h"
#include "support/TempPackage.h"

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::StartsWith;

namespace {

/// Converts an older description and returns the level text that this saves.
std::string converted(const std::string& older) {
    // Each call has its own folder. Source and result share the name "old" but not the place: the
    // source lies under screen_fruit_2, the result at the top.
    const TempPackage folder;
    folder.write("screen_fruit_2/old", older);
    PF::of_trans_fruit_2_screen("old");
    return folder.read("old");
}

}  // namespace

TEST(FloodFill, ListsEachJoinedCellOnceDepthFirst) {
    const IntMatrix grid{{7, 7, 1}, {7, 7, 1}, {1, 1, 7}};
    IntMatrix marks;
    std::vector<engine::Vec2> area;

    EXPECT_EQ(PR::of_find_area(grid, 0, 0, marks, 3, 3, area), 4);
    // A start outside the grid finds nothing and leaves the marks and the list of the first call
    // as they were.
    EXPECT_EQ(PR::of_find_area(grid, 3, 0, marks, 3, 3, area), 0);
    EXPECT_EQ(area, (std::vector<engine::Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    // 2 marks a cell of the area, 3 a cell that was visited but has another value, 0 one that was
    // not reached. The 7 in the corner stays 0, since its neighbours all differ.
    EXPECT_EQ(marks, (IntMatrix{{2, 2, 3}, {2, 2, 3}, {3, 3, 0}}));
}

TEST(LevelConverter, RenamesKeysRecodesMatricesAndDrawsTheHigherStars) {
    const std::string level = converted(R"(
        [color_count] 5 [color_count] [radio_tool_8]30[radio_tool_8] [target_c12]2[target_c12]
        [target_score_for_stars]1000[target_score_for_stars] [array_exit]1,0[array_exit]
        [symbol]
        7,8,9
        10,11,12,13
        [symbol]
        [tool]6,7,8[tool])");

    // Row and column counts are written as 9 although the source has none, while the lacking
    // totals become empty records.
    EXPECT_THAT(level, StartsWith("[config]\n[row_count]9[row_count]\n"
                                  "[column_count]9[column_count]\n[color_count]5[color_count]\n"
                                  "[moves_total][moves_total]\n[time_total][time_total]\n"
                                  "[config]\n\n[radio]\n"));
    // Codes are translated per matrix: in `symbol` 7 becomes A and 10 becomes H, in `tool` each
    // number here rises by 2, so 6 becomes 8.
    for (const char* part :
         {"[radio_bomb_timer_20]30[radio_bomb_timer_20]\n[radio]\n\n",
          "[target_s12]2[target_s12]\n",
          "[clean_jelly]true[clean_jelly]\n[target]\n\n[screen]\n[map]\n",
          "[exit]\n1,0\n[exit]\n\n[jelly]", "[symbol]\nA,B,C\nH,J,X,Y\n[symbol]\n",
          "[tool]\n8,9,10\n[tool]\n", "[lock]\n[screen]\n"}) {
        EXPECT_THAT(level, HasSubstr(part));
    }
    // The higher scores are drawn at random from the base of 1000, so only their limits can be
    // checked. The ranges do not overlap, which keeps the third star above the second.
    EXPECT_THAT(PF::keylong(level, "target_score_star2"), AllOf(Ge(1300), Le(1498)));
    EXPECT_THAT(PF::keylong(level, "target_score_star3"), AllOf(Ge(1700), Le(2096)));
}
