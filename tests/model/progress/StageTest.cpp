/*
 * Checks the list of levels, their groups and the saved progress. Most tests build a stage from
 * text through of_init, set stars or opened flags directly on its points, and then ask it
 * questions or compare the progress file byte for byte. Progress comes in separately through
 * of_load_stage, after the list has fixed how many levels exist. The fixture supplies the data
 * directory and the model, and it is set up afresh for each test.
 */
#include <gmock/gmock.h>

#include "model/progress/CandyManager.h"
#include "support/TempDataDir.h"

namespace {

using testing::FieldsAre;

constexpr const char* kFile = "tolva_candy_save2_007";
// A line holds the opened flag, first and last level, open and locked picture, title, background,
// and the stars that the door behind the group costs. Levels 1 to 3 thus need 5 stars to be left,
// and the 99 of the second group would show up if the wrong group's price were used.
constexpr const char* kTwoGroups =
    "false,1,3,a,a_locked,a_title,a_back,5\r\n"
    "false,4,9,b,b_locked,b_title,b_back,99";

/// A list of locked levels in groups.
CandyStage stageOf(int levels, const std::string& groups = kTwoGroups) {
    // The same tag opens and closes the list. All lines say false, so any level found open was
    // opened by the stage itself or by the test.
    std::string text = "[stage]\r\n";
    for (int level = 1; level <= levels; ++level) text += "false,screen/level\r\n";
    CandyStage stage;
    stage.of_init(text + "[stage][group]" + groups + "[group]");
    return stage;
}

class Stages : public testing::Test {
protected:
    // The model is the last part of the name in kFile, so the two have to change together.
    Stages() { g->is_model = "007"; }

    const TempDataDir saves;
};

}  // namespace

// Blank lines and a line without a comma take no number, so "two" becomes level 2. Level 1 is open
// although its line says false, and "True" does not count as true. In the groups, the unreadable
// last level x becomes 0, the surplus field is ignored, and the line with seven fields is dropped.
TEST_F(Stages, EveryLineOfTheListHoldsAPlace) {
    CandyStage stage;
    stage.of_init(
        "[stage]\r\nfalse, one\r\n\r\nno comma\r\ntrue,\ttwo,more\r\nTrue,three\r\n[stage]"
        "[group]true,2,x,open,locked,title,back,30,more\nfalse,1,2,3,4,5,6[group]");

    std::string levels;
    for (const CandyStagePoint& point : stage.pub_points) {
        levels += std::to_string(point.pub_number) + (point.ib_opened ? "+" : "-") + point.is_file;
    }
    EXPECT_EQ(levels, "1+one1-2+two3-three");
    EXPECT_THAT(stage.pub_groups, testing::ElementsAre(FieldsAre(true, 2, 0, 30, "open", "locked",
                                                                 "title", "back", 0, 0)));
}

TEST_F(Stages, AMissingListIsOneOpenedLevelWithoutAFile) {
    CandyStage stage;
    stage.of_init("");
    ASSERT_EQ(stage.pub_points.size(), 1u);
    EXPECT_TRUE(stage.pub_points[0].ib_opened);
    EXPECT_EQ(stage.of_get_game_title_tex(), "title_group1.png");
    EXPECT_EQ(stage.of_get_game_back_tex(), "pic_background/background_game1.png");
}

TEST_F(Stages, ProgressIsSavedALineALevelAndReadBack) {
    CandyStage stage = stageOf(3);
    stage.pub_points[0].pub_stars = 2;
    stage.pub_points[0].pub_score_max = 45000;
    stage.pub_points[2].pub_reserved = -7;
    stage.pub_points[2].ib_reserved = true;
    EXPECT_FALSE(stage.of_open_level(0));
    EXPECT_FALSE(stage.of_open_level(3));
    // Opening a level also writes the file: no save is called before the text is compared.
    EXPECT_TRUE(stage.of_open_level(1));
    const std::string file = "1,true,2,45000,0,false\n2,true,0,0,0,false\n3,false,0,0,-7,true";
    EXPECT_EQ(saves.read(kFile), file);

    CandyStage read = stageOf(3);
    read.of_load_stage();
    read.of_save_stage();
    EXPECT_EQ(saves.read(kFile), file);
}

// Level 1 stays open against its own line, and level 2 keeps its defaults because its line is one
// field short. 4294967298 is 2^32 + 2, so a number cut to 32 bits would wrongly open level 2.
// Stars are held between 0 and 3: 99999999999 becomes 3 and -1 becomes 0.
TEST_F(Stages, BrokenProgressLinesAreSkippedAndStarsStayInRange) {
    saves.write(kFile,
                "1,false,3,100,0,false\n"
                "2,true,3,100,0\n"
                "0,true,3,100,0,false\n"
                "5,true,3,100,0,false\n"
                "-99999999999999999999,true,3,100,0,false\n"
                "4294967298,true,3,100,0,false\n"
                "3,TRUE,99999999999,x,0,false\n"
                "4,true,-1,5,0,false");
    CandyStage stage = stageOf(4);
    stage.of_load_stage();
    stage.of_save_stage();
    EXPECT_EQ(saves.read(kFile),
              "1,true,3,100,0,false\n2,false,0,0,0,false\n3,false,3,0,0,false\n4,true,0,5,0,false");
}

// Going from level 3 to level 4 leaves the first group and costs 5 stars: 3 + 1 is too few, 3 + 2
// is enough. The stars may come from level 5, beyond the door. A next level that is already open
// needs no stars, and without groups there is no door.
TEST_F(Stages, ADoorOpensWithStarsFromAllLevels) {
    CandyStage stage = stageOf(5);
    stage.pub_points[0].pub_stars = 3;
    stage.pub_points[4].pub_stars = 1;
    EXPECT_TRUE(stage.of_can_open_next(2));
    EXPECT_FALSE(stage.of_can_open_next(3));

    stage.pub_points[4].pub_stars = 2;
    EXPECT_TRUE(stage.of_can_open_next(3));

    stage.pub_points[4].pub_stars = 0;
    stage.pub_points[3].ib_opened = true;
    EXPECT_TRUE(stage.of_can_open_next(3));

    EXPECT_FALSE(stage.of_can_open_next(0));
    EXPECT_FALSE(stage.of_can_open_next(5));
    EXPECT_TRUE(stageOf(5, "").of_can_open_next(3));
}

// Level 1 is open from the start, so indexes 0 to 4 form the run and index 6 lies past the gap.
// The two getters return indexes, whereas the group's maximum is a level number: index 6 is level
// 7, and the gap at level 6 does not stop it.
TEST_F(Stages, TheLeadingRunEndsAtTheFirstLockedLevel) {
    CandyStage stage = stageOf(8);
    for (const int index : {1, 2, 3, 4, 6}) stage.pub_points[index].ib_opened = true;
    EXPECT_EQ(stage.of_get_max_index(), 4);
    EXPECT_EQ(stage.of_get_opened_index_max(), 6);

    stage.of_refresh_group_selected_by_level(2);
    EXPECT_EQ(stage.of_get_current_group_max_level_opened(), 3);
    stage.of_refresh_group_selected_by_level(4);
    EXPECT_EQ(stage.of_get_current_group_max_level_opened(), 7);
}

TEST_F(Stages, GroupsCountOnlyTheLevelsThatExist) {
    CandyStage stage = stageOf(5);
    EXPECT_EQ(stage.pub_groups[1].of_get_tex(), "b_locked");

    stage.pub_points[4].ib_opened = true;
    stage.pub_points[4].pub_stars = 2;
    stage.of_refresh_group_info();
    // The second refresh shows that the sums are rebuilt and not added to: the group still has 2
    // stars, not 4. Its range is 4 to 9, but two of those levels exist, hence a maximum of 2 * 3 =
    // 6.
    stage.of_refresh_group_info();
    EXPECT_EQ(stage.pub_groups[1].of_get_tex(), "b");
    EXPECT_EQ(stage.pub_groups[1].pub_stars_sum, 2);
    EXPECT_EQ(stage.pub_groups[1].pub_stars_max, 6);

    EXPECT_EQ(stageOf(5, "false,-9999999999,9999999999,,,,,0").pub_groups[0].pub_stars_max, 15);
}

// Level 5 lies in the second and the third group. Selecting goes to the third, while the lookups
// by level use the second, where level 5 is number 5 - 4 + 1 = 2. Level 12 is in no group: the
// selection stays as it was, and the lookup by level falls back to group 1 with the plain level
// number and an empty group name.
TEST_F(Stages, WhereGroupsOverlapTheLastIsSelectedAndTheFirstNamesTheLevel) {
    CandyStage stage = stageOf(12, std::string(kTwoGroups) + "\nfalse,5,6,c,c,c_title,c_back,0");
    stage.of_refresh_group_selected_by_level(5);
    EXPECT_EQ(stage.of_get_game_title_tex(), "c_title");
    EXPECT_EQ(stage.of_get_current_group_by_level(5), 2);
    EXPECT_EQ(stage.of_get_game_back_tex_by_level(5), "b_back");
    EXPECT_EQ(stage.of_get_game_level_string_by_level(5), "2");
    EXPECT_EQ(stage.of_get_game_group_string_by_level(5), "2");

    stage.of_refresh_group_selected_by_level(12);
    EXPECT_EQ(stage.of_get_game_back_tex(), "c_back");
    EXPECT_EQ(stage.of_get_current_group_by_level(12), 1);
    EXPECT_EQ(stage.of_get_game_level_string_by_level(12), "12");
    EXPECT_EQ(stage.of_get_game_group_string_by_level(12), "");
}

// The lock wins over any stars, and a count beyond 3 shows the picture for none.
TEST(StagePoint, ItsButtonShowsTheLockOrTheStars) {
    const auto button = [](bool opened, int stars) {
        return CandyStagePoint{.ib_opened = opened, .pub_stars = stars}.of_get_stage_a_tex();
    };
    EXPECT_EQ(button(false, 2), "stage_a_button_locked.png");
    EXPECT_EQ(button(true, 3), "stage_a_button_star3.png");
    EXPECT_EQ(button(true, 4), "stage_a_button_star0.png");
}
