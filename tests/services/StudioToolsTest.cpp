#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "services/PF.h"
#include "services/PR.h"
#include "support/TempDataDir.h"

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::StartsWith;

TEST(FloodFill, ListsEachJoinedCellOnceDepthFirst) {
    const IntMatrix grid{{7, 7, 1}, {7, 7, 1}, {1, 1, 7}};
    IntMatrix marks;
    std::vector<engine::Vec2> area;

    EXPECT_EQ(PR::of_find_area(grid, 0, 0, marks, 3, 3, area), 4);
    EXPECT_EQ(PR::of_find_area(grid, 3, 0, marks, 3, 3, area), 0);
    EXPECT_EQ(area, (std::vector<engine::Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_EQ(marks, (IntMatrix{{2, 2, 3}, {2, 2, 3}, {3, 3, 0}}));
}

TEST(LevelConverter, RenamesKeysRecodesMatricesAndDrawsTheHigherStars) {
    const TempDataDir folder;
    const std::string package = engine::files::assetsDir();
    engine::files::setAssetsDir(folder.path());
    folder.write("screen_fruit_2/old", R"(
        [color_count] 5 [color_count] [radio_tool_8]30[radio_tool_8] [target_c12]2[target_c12]
        [target_score_for_stars]1000[target_score_for_stars] [array_exit]1,0[array_exit]
        [symbol]
        7,8,9
        10,11,12,13
        [symbol]
        [tool]6,7,8[tool])");

    PF::of_trans_fruit_2_screen("old");
    engine::files::setAssetsDir(package);

    const std::string level = folder.read("old");
    EXPECT_THAT(level, StartsWith("[config]\n[row_count]9[row_count]\n"
                                  "[column_count]9[column_count]\n[color_count]5[color_count]\n"
                                  "[moves_total][moves_total]\n[time_total][time_total]\n"
                                  "[config]\n\n[radio]\n"));
    for (const char* part :
         {"[radio_bomb_timer_20]30[radio_bomb_timer_20]\n[radio]\n\n",
          "[target_s12]2[target_s12]\n",
          "[clean_jelly]true[clean_jelly]\n[target]\n\n[screen]\n[map]\n",
          "[exit]\n1,0\n[exit]\n\n[jelly]", "[symbol]\nA,B,C\nH,J,X,Y\n[symbol]\n",
          "[tool]\n8,9,10\n[tool]\n", "[lock]\n[screen]\n"}) {
        EXPECT_THAT(level, HasSubstr(part));
    }
    EXPECT_THAT(PF::keylong(level, "target_score_star2"), AllOf(Ge(1300), Le(1498)));
    EXPECT_THAT(PF::keylong(level, "target_score_star3"), AllOf(Ge(1700), Le(2096)));
}
