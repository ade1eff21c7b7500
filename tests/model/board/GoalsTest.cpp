/*
 * Checks how a cleared cell turns into points, goal progress and stars. A test builds a
 * CandyTarget from level text, feeds it changes as pairs of a cell before and after, and compares
 * the points, the pictures that fly and the goals that advanced. The score mode comes from a
 * configuration file that the fixture writes into a temporary assets folder, so setScoreMode() has
 * to run before the CandyTarget that should follow it is built.
 */
#include "TestBoard.h"
#include "engine/base/Files.h"
#include "model/board/CandyTarget.h"
#include "support/TempDataDir.h"

namespace {

/// Gives the test an app configuration of its own.
class Goals : public testing::Test {
protected:
    Goals() {
        engine::files::setAssetsDir(folder_.path());
        setScoreMode(1);
    }
    // This body runs before folder_ is destroyed, so the engine is back on the package's assets
    // before the folder object goes.
    ~Goals() override { engine::files::setAssetsDir(package_); }

    void setScoreMode(int mode) {
        folder_.write("config/brenn_config", PF::create_key("game_score_type", mode));
    }

private:
    // Read while the members are initialised, before the constructor's body changes the setting.
    const std::string package_ = engine::files::assetsDir();
    TempDataDir folder_;
};

/// Turns "lock oil" into the pictures of those goals.
std::vector<std::string> picturesOf(std::string_view goals) {
    std::vector<std::string> pictures;
    for (const std::string& goal : PF::spilt(goals, " ")) {
        if (!goal.empty()) pictures.push_back("target_" + goal + ".png");
    }
    return pictures;
}

/// A level that asks for one of everything, so that every advance shows in its goal list.
std::string levelWithEveryGoal() {
    // An empty level writes each goal with 0, so "[target_s0]0[target_s0]" becomes
    // "[target_s0]1[target_s0]".
    std::string text = CandyTarget("").of_create_string();
    PF::replaceall(text, "]0[", "]1[");
    return text;
}

std::vector<std::string> advancedGoals(CandyTarget& goals) {
    // Jelly is not part of the written goals, so its target is set by hand, or it would be absent
    // from the list. A picture is repeated as often as its goal advanced, so counting one change
    // twice would show.
    goals.target_jelly = 1;
    std::vector<std::string> pictures;
    for (const CandyTargetSingle& goal : goals.of_get_target_list()) {
        pictures.insert(pictures.end(), goal.progress, goal.image);
    }
    return pictures;
}

CandyCell exploding(CandyCell bomb) {
    bomb.tool_state = BombStage::exploding;
    return bomb;
}

}  // namespace

TEST_F(Goals, AChangeEarnsItsPointsAndAdvancesTheGoalsWhosePicturesFly) {
    const TestBoard blocks(". . . .\nG . M .");
    // Layers of locks, oil and stone give 100 each and a plain coloured piece 60 at this step
    // count: "0llo" gives 200 + 100 + 60 = 360. A bomb counts for its colour twice, when it is set
    // off and when it goes, but for the bomb goal only at the end. Jelly counts when its last
    // layer goes. A block's goal advances with its anchor alone, though the other quarter still
    // gives points.
    const struct {
        CandyCell before;
        CandyCell after;
        long points;
        const char* goals;
    } cases[] = {
        {Cell("3"), Cell("_"), 60, "s3"},
        {Cell("0jj"), Cell("_j"), 1060, "s0"},
        {Cell("1|jj"), Cell("_"), 1560, "jelly s1 line"},
        {Cell("@"), Cell("_"), 1560, "same"},
        {Cell("O"), Cell("_"), 60, ""},
        {Cell("2t5"), Cell("_"), 1060, "s2"},
        {Cell("4b"), exploding(Cell("4b")), 0, "s4"},
        {exploding(Cell("4b")), Cell("_"), 1060, "s4 bomb"},
        {Cell("5b"), Cell("_"), 60, "s5"},
        {Cell("0ll"), Cell("0l"), 100, ""},
        {Cell("0llo"), Cell("_"), 360, "s0 lock oil"},
        {Cell("C"), Cell("B"), 100, ""},
        {Cell("B"), Cell("_"), 200, "stone_0"},
        {Cell("F"), Cell("_"), 100, "stone_1"},
        {blocks.cells[0][0], Cell("_"), 300, "stone_10"},
        {blocks.cells[0][2], Cell("_"), 200, "stone_20"},
        {blocks.cells[1][2], Cell("_"), 200, ""},
        {Cell("I"), Cell("_"), 400, "chocolate"},
        {Cell("J"), Cell("_"), 100, "movestone"},
        {Cell("N"), Cell("_"), 100, ""},
        {Cell("X"), Cell("_"), 0, "s12"},
        {Cell("Y"), Cell("_"), 0, "s13"},
    };
    for (const auto& [before, after, points, names] : cases) {
        SCOPED_TRACE(before.of_get_tex_file_symbol(false));
        CandyTarget goals(levelWithEveryGoal());
        goals.clear_step_count = 3;
        long earned = goals.of_cal(before, after);
        EXPECT_EQ(goals.of_cal_score_by_config(before, after, earned), points);
        EXPECT_EQ(goals.of_get_target_play_imgs_symbol(before, after), picturesOf(names));
        EXPECT_EQ(advancedGoals(goals), picturesOf(names));
    }
}

TEST_F(Goals, InTheSecondModeOnlyColouredPiecesScoreAndCascadesRaiseThem) {
    setScoreMode(2);
    CandyTarget goals("");
    const auto points_for = [&](const CandyCell& before, const CandyCell& after, long cascades) {
        goals.cascade_count = cascades;
        long points = goals.of_cal(before, after);
        // The points are changed in place through the third argument, so the result is read from
        // there.
        goals.of_cal_score_by_config(before, after, points);
        return points;
    };
    // A coloured piece gives 100 and 50 more for each cascade: 100 + 4 * 50 = 300. Jelly, stones
    // and the "@" piece add nothing in this mode.
    EXPECT_EQ(points_for(Cell("0j"), Cell("_"), 4), 300);
    EXPECT_EQ(points_for(Cell("0-"), Cell("_"), 10), 700);
    EXPECT_EQ(points_for(Cell("0e"), Cell("_"), 0), 100);
    EXPECT_EQ(points_for(Cell("0b"), exploding(Cell("0b")), 1), 150);
    EXPECT_EQ(points_for(Cell("@"), Cell("_"), 1), 0);
    EXPECT_EQ(points_for(Cell("Hj"), Cell("_"), 1), 0);

    // A mode that is not known falls back to 1.
    setScoreMode(3);
    EXPECT_EQ(CandyTarget("").game_score_type, 1);
}

TEST_F(Goals, CombinationsAdvanceTheirOwn) {
    const std::pair<ClearAction, const char*> cases[] = {
        {ClearAction::line_line, "line_line"},
        {ClearAction::bomb_bomb, "bomb_bomb"},
        {ClearAction::bomb_line, "bomb_line bomb line"},
        {ClearAction::same_line, "same_line"},
        {ClearAction::same_bomb, "same_bomb bomb"},
        {ClearAction::same_same, "same_same"},
        {ClearAction::same, ""},
        {ClearAction::fish_bomb, ""},
    };
    for (const auto& [action, names] : cases) {
        CandyTarget goals(levelWithEveryGoal());
        goals.of_cal_big(action);
        EXPECT_EQ(goals.of_get_target_play_imgs_big(action), picturesOf(names));
        // The goal list has an order of its own, which need not be that of the flying pictures.
        EXPECT_THAT(advancedGoals(goals), testing::UnorderedElementsAreArray(picturesOf(names)));
    }
}

TEST_F(Goals, ALevelIsWonWhenEveryGoalInItsListIsMet) {
    // Only two of these five become goals: the oil key lacks the space that the format has at its
    // end, 8 is no goal symbol, and -2 is not a positive count. The score stands first in the
    // list.
    CandyTarget goals(
        "[target_oil]4[target_oil][target_s12]1[target_s12][target_s8]4[target_s8]"
        "[target_lock]-2[target_lock][target_score]5000[target_score]");
    goals.target_list = goals.of_get_target_list();
    ASSERT_EQ(goals.target_list.size(), 2u);
    EXPECT_EQ(goals.target_list[1].image, "target_s12.png");

    goals.of_cal(Cell("X"), Cell("_"));
    goals.of_add_score(4999);
    EXPECT_FALSE(goals.is_passed());
    goals.of_add_score(1);
    EXPECT_TRUE(goals.is_passed());
    EXPECT_EQ(goals.target_list[0].progress, 5000);

    EXPECT_FALSE(CandyTarget("[target_oil ]1[target_oil ]").is_passed());
    EXPECT_FALSE(CandyTarget("[target_s0]99999999999999999999[target_s0]").is_passed());
}

TEST_F(Goals, StarsFollowTheThresholdsAndTheBestScoreOnlyRises) {
    CandyTarget goals(PF::create_key("target_score_star1", 10) +
                      PF::create_key("target_score_star2", 20) +
                      PF::create_key("target_score_star3", 30));
    goals.score_max = 25;
    std::vector<std::pair<long, long>> history;
    // The totals are 9, 10, 20 and 30. Reaching a threshold exactly earns its star, and the best
    // score of 25 stays until 30 passes it.
    for (const long points : {9, 1, 10, 10}) {
        goals.of_add_score(points);
        history.emplace_back(goals.stars, goals.score_max);
    }
    EXPECT_EQ(history, (decltype(history){{0, 25}, {1, 25}, {2, 25}, {3, 30}}));

    CandyTarget without_thresholds("");
    // Missing thresholds count as 0, so a score of 0 already meets all three.
    without_thresholds.of_add_score(0);
    EXPECT_EQ(without_thresholds.stars, 3);
}

TEST_F(Goals, AreWrittenWithTheThresholdsBeforeTheObstaclesAndWithoutJelly) {
    const std::string text = CandyTarget(levelWithEveryGoal()).of_create_string();
    EXPECT_THAT(text, testing::StartsWith("\r\n[target]\r\n[target_score]1[target_score]\r\n"
                                          "[target_s0]1[target_s0]"));
    // The text that was read asked for 1 of this symbol; it is dropped on reading and written back
    // as 0.
    EXPECT_THAT(text, testing::HasSubstr("[target_s7]\r\n[target_s8]0[target_s8]"));
    EXPECT_THAT(text, testing::HasSubstr("[target_same_bomb]\r\n[target_score_star1]1"));
    EXPECT_THAT(text, testing::HasSubstr("[target_score_star3]\r\n[target_stone_0]1"));
    // The space inside the oil key is part of the format and must be kept.
    EXPECT_THAT(text, testing::EndsWith("[target_oil ]1[target_oil ]\r\n\r\n[target]\r\n"));
}
