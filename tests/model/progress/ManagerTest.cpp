/*
 * Runs the game's global manager g on a package and a save folder that belong to the test. The
 * fixture writes the configuration, the level list and four small levels, then opens a session and
 * loads the profile. Tests replace a package file or a save, start a level or restart, and read
 * the state that g holds. Levels go by index in of_start but by number in pub_level and win, so
 * index 0 is level 1. Several tests also count the asset errors that the session has logged.
 */
#include <gmock/gmock.h>

#include "Common/Audio.h"
#include "Common/Data/UserDataKv.h"
#include "engine/base/Files.h"
#include "harness/Profile.h"
#include "harness/Session.h"
#include "model/board/CandyRadio.h"
#include "model/board/CandyScreen.h"
#include "model/board/CandyTarget.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"
#include "services/PFJava.h"
#include "support/SoundLog.h"
#include "support/TempDataDir.h"

namespace {

// Rows count from 0 at the bottom, so the top one of four is 3. It is where new pieces enter.
constexpr int kTopRow = 3;
constexpr const char* kTutorial = "[help][help_png_before]lesson.png[help_png_before][help]";

// Wraps a value in its name, so row_count and 4 give "[row_count]4[row_count]". Calls can be
// nested, because the value may itself be a row of records.
std::string key(const std::string& name, const auto& value) {
    return PF::create_key(name, value);
}

/// A level of four rows and three columns, with more records and more of its "screen" section.
std::string level(const std::string& records = "", const std::string& screen = "") {
    return key("row_count", 4) + key("column_count", 3) + key("color_count", 5) + records +
           key("screen", key("map", "111\n111\n111\n111") + screen);
}

/// The configuration of a game, with the bomb type and line pieces given.
std::string config(int same_bomb_type = 1, const std::string& line_movie = "false") {
    return key("app_same_bomb_type", same_bomb_type) + key("ib_use_line_movie", line_movie) +
           key("game_score_type", 1);
}

/// A game with a package of its own: four levels, and a door of five stars after the second.
class Manager : public testing::Test {
protected:
    // The package must be complete before restart, which loads the profile from it.
    Manager() {
        engine::files::setAssetsDir(package.path());
        pack("config/brenn_config", config());
        pack("screen/stages_001",
             "[stage]true,one\nfalse,two\nfalse,three\nfalse,four[stage]"
             "[group]true,1,2,,,,,5\nfalse,3,4,,,,,99[group]");
        for (const char* name : {"one", "two", "three", "four"}) pack(name, level());
        restart();
    }

    void pack(const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine::files::replace(package.path() + name, text));
    }

    void restart(engine::Size screen = {480, 800}) {
        // emplace ends the old session before it opens the next, so two never overlap. Both
        // folders stay as they are, which makes this a restart on the same saves.
        session.emplace(SessionOptions{.size = screen, .dataDir = saves.path()});
        profile::load();
    }

    static void start(const std::string& text) {
        profile::useLevelText(1, text);
        ASSERT_EQ(g->of_start(0), 1);
    }

    /// What the end of a won level does to the progress.
    static int win(int number, int stars) {
        g->of_start(number - 1);
        g->pub_stage->pub_points[number - 1].pub_stars = stars;
        const int opened = g->of_open_next();
        g->pub_stage->of_save_stage();
        return opened;
    }

    const TempDir package;
    const TempDataDir saves;
    // Declared last and so destroyed first, while both folders still exist.
    std::optional<Session> session;
};

}  // namespace

TEST_F(Manager, StartUpMeasuresTheScreenAndReadsTheSwitches) {
    saves.write("ib_music", "False");
    saves.write("ib_sound", "false");
    restart({960, 400});

    EXPECT_EQ(pub_game, g);
    // The scales are 960 / 480 = 2, 960 / 640 = 1.5 and 400 / 800 = 0.5.
    EXPECT_EQ(g->pub_scale_w480, 2);
    EXPECT_EQ(g->pub_scale_w640, 1.5);
    EXPECT_EQ(g->pub_scale_h800, 0.5);
    // Only the exact word "false" turns a switch off, so "False" leaves the music on.
    EXPECT_TRUE(g->ib_music && Audio::GetInstance()->GetBgEnabled());
    EXPECT_FALSE(g->ib_sound || Audio::GetInstance()->GetEffectEnabled());
}

TEST_F(Manager, MusicPlaysOnlyWhileItIsOn) {
    pack("tune.ogg", "");
    const SoundLog sounds;
    g->ib_music = false;
    g->play_music("tune.ogg");
    EXPECT_EQ(sounds.music(), "");
    g->ib_music = true;
    g->play_music("tune.ogg");
    EXPECT_EQ(sounds.music(), "tune");
}

TEST_F(Manager, TheConfigurationReachesEveryBoard) {
    EXPECT_FALSE(g->ib_use_line_movie);
    // The types 1, 2 and 3 are known, and any other number tried here, 0 or 4, falls back to 1.
    // The space and line end around "true" must not matter.
    for (const auto& [written, read] : {std::pair{0, 1}, {2, 2}, {3, 3}, {4, 1}}) {
        pack("config/brenn_config", config(written, " true\r\n"));
        g->of_init_model("001");
        g->of_start(0);
        EXPECT_EQ(g->pub_screen->app_same_bomb_type, read);
        EXPECT_TRUE(g->ib_use_line_movie);
    }
}

TEST_F(Manager, AMoveLimitRulesOutATimeLimit) {
    const auto limits = [] {
        return std::tuple(g->pub_moves_total, g->pub_moves_left, g->pub_time_total,
                          g->pub_time_left);
    };
    start(level(key("moves_total", 25) + key("time_total", 60)));
    // The 60 seconds are dropped because there are 25 moves. With 0 moves, the time limit of 90
    // stands.
    EXPECT_EQ(limits(), std::tuple(25, 25, 0, 0));
    start(level(key("moves_total", 0) + key("time_total", 90)));
    EXPECT_EQ(limits(), std::tuple(0, 0, 90, 90));

    // Bonus pieces and continues add to what is left, so a huge limit must leave room.
    start(level(PF::create_key("moves_total", "99999999999999999999")));
    // The number written has 20 digits, too many for 64 bits, and is held at a thousand million.
    // That is below the 32-bit limit of 2,147,483,647, so additions still fit.
    EXPECT_EQ(g->pub_moves_left, 1'000'000'000);
}

TEST_F(Manager, ALevelGetsItsGoalsChancesAndBoosters) {
    g->pub_stage->pub_points[0].pub_score_max = 777;
    start(level(key("radio", key("radio_fruit_12", 1)) +
                    key("radio_egg", key("radio_fruit_12", 2)) +
                    key("radio_egg_good", key("radio_fruit_12", 3)) + key("magic_gaming", "same"),
                key("jelly", "110")));

    EXPECT_EQ(g->pub_target->target_jelly, 2);
    EXPECT_EQ(g->pub_target->target_list.size(), 1u);
    EXPECT_EQ(g->pub_target->score_max, 777);
    EXPECT_EQ(g->pub_radio->radio_fruit_12, 1);
    EXPECT_EQ(g->pub_radio_egg->radio_fruit_12, 2);
    EXPECT_EQ(g->pub_radio_egg_good->radio_fruit_12, 3);
    // The level names only "same", which bars the other boosters.
    EXPECT_FALSE(g->pub_magic->of_get_magic("hammer").ib_gaming);
    EXPECT_TRUE(g->pub_magic->of_get_magic("same").ib_gaming);
}

TEST_F(Manager, RetryKeepsTheLossesAndNextForgetsThem) {
    // There is no level to repeat before the first start.
    EXPECT_EQ(g->of_retry(), -1);
    g->of_start(1);
    g->pub_fail_count = g->pub_goon_count = 2;
    const auto closedBoard = g->pub_screen;

    EXPECT_EQ(g->of_retry(), 1);
    EXPECT_EQ(std::tuple(g->pub_level, g->pub_fail_count, g->pub_goon_count), std::tuple(2, 2, 0));
    // The test's own pointer is the last one, so nothing else still holds the closed board.
    EXPECT_EQ(closedBoard.use_count(), 1);

    EXPECT_EQ(g->of_next(), 1);
    EXPECT_EQ(std::tuple(g->pub_level, g->pub_fail_count), std::tuple(3, 0));
    // Level 3 lies behind the door, in the second group, whose index is 1.
    EXPECT_EQ(g->pub_stage->pub_group_selected, 1);
}

TEST_F(Manager, ALevelThatIsNotListedChangesNothingAndOneWithoutTextLeavesNoBoard) {
    g->of_start(3);
    // Index 3 is the last level, so there is no next one and the current board stays.
    EXPECT_EQ(g->of_next(), -1);
    EXPECT_TRUE(g->pub_screen);

    // A text of 19 characters is refused, while the 20 further down are enough to start. The
    // refusal keeps pub_level at 4 but has already let go of the old board.
    pack("two", std::string(19, 'x'));
    EXPECT_EQ(g->of_start(1), -1);
    EXPECT_EQ(g->pub_level, 4);
    EXPECT_FALSE(g->pub_screen || g->pub_target || g->pub_radio || g->pub_radio_egg ||
                 g->pub_radio_egg_good);
    // With no board, asking for a piece gives none.
    EXPECT_FALSE(g->of_create_cell_new(kTopRow, 0));

    // Played, it has no board, which is logged.
    pack("two", std::string(20, 'x'));
    EXPECT_EQ(g->of_start(1), 1);
    EXPECT_EQ(session->takeAssetErrors(), 1);
}

TEST_F(Manager, ACutOffLevelIsRefusedAndACutOffLayoutIsLeftOut) {
    const std::string whole = level();
    // Losing three characters spoils the closing tag of the last record, which is enough to refuse
    // the whole level.
    pack("two", whole.substr(0, whole.size() - 3));
    EXPECT_EQ(g->of_start(1), -1);
    EXPECT_EQ(session->takeAssetErrors(), 1);

    const std::string layout =
        "<map>\n<layer name=\"jelly\">\n<data encoding=\"csv\">\n1,1,1\n</data>\n</layer>\n</map>";
    pack("three_standard1.tmx", layout);
    ASSERT_EQ(g->of_start(2), 1);
    EXPECT_EQ(g->pub_target->target_jelly, 3);
    // The 7 characters are the last line end and "</map>". The jelly layer is still whole, yet it
    // is left out, so the level starts with no jelly.
    pack("three_standard1.tmx", layout.substr(0, layout.size() - 7));
    ASSERT_EQ(g->of_start(2), 1);
    EXPECT_EQ(g->pub_target->target_jelly, 0);
    EXPECT_EQ(session->takeAssetErrors(), 1);
}

TEST_F(Manager, TheDeveloperFolderReplacesALevelOrItsLayout) {
    const std::string moves = "[moves_total]7[moves_total]";
    g->is_developer_folder = saves.path() + "levels";
    // The record has 27 characters. Three dots make 30, which is not enough to replace the level,
    // and four make 31, which is. Level 1 therefore keeps its 0 moves and level 2 gets 7.
    saves.write("levels/one", moves + "...");
    saves.write("levels/two", moves + "....");
    saves.write("levels/three_standard1.tmx",
                "<layer name=\"jelly\">\n<data encoding=\"csv\">\n1,1,1\n</data>\n</layer>");

    g->of_start(0);
    EXPECT_EQ(g->pub_moves_total, 0);
    g->of_start(1);
    EXPECT_EQ(g->pub_moves_total, 7);
    g->of_start(2);
    EXPECT_EQ(g->pub_target->target_jelly, 3);
}

TEST_F(Manager, ALittleScreenHasNoTutorialAndNoWalk) {
    for (const auto& [height, little] : {std::pair{320, true}, {321, false}}) {
        // Emptied so that the second round does not begin with progress from the first.
        saves.write("tolva_candy_save2_001", "");
        restart({240, height});
        start(level(kTutorial));
        EXPECT_EQ(g->pub_screen->ib_help, !little);
        EXPECT_EQ(g->of_open_next(), 1);
        EXPECT_EQ(g->pub_stage->ib_girl_move, !little);
    }
}

TEST_F(Manager, ABoosterLessonIsDroppedForAPlayerWithoutThatBooster) {
    start(level(
        key("help", key("help_png_before", "lesson.png") + key("helping_magic_gaming", "hammer"))));
    EXPECT_EQ(g->pub_screen->helping_magic_gaming, "hammer");
    EXPECT_TRUE(g->pub_screen->ib_help);

    // A new player owns one hammer, so this uses the last. The retry then drops the lesson along
    // with its help, although the level text has not changed.
    g->pub_magic->of_use_magic("hammer");
    g->of_retry();
    EXPECT_EQ(g->pub_screen->helping_magic_gaming, "");
    EXPECT_FALSE(g->pub_screen->ib_help);
}

TEST_F(Manager, WinsOpenLevelsUpToADoorAndTheMarkerWalksOnlyToNewOnes) {
    CandyStage& stage = *g->pub_stage;
    EXPECT_EQ(win(1, 3), 1);
    // Reading the flag also clears it, so the check further down shows whether a later win has set
    // it again.
    EXPECT_TRUE(std::exchange(stage.ib_girl_move, false));
    EXPECT_EQ(stage.pub_new_opened_index, 1);

    // Winning level 1 again reports an open way but opens nothing new, so the marker must not
    // walk.
    EXPECT_EQ(win(1, 3), 1);
    // The door asks for 5 stars and 3 + 1 = 4 are too few. The second try, with 2 stars, makes 5
    // and opens it.
    EXPECT_EQ(win(2, 1), -1);
    EXPECT_FALSE(stage.ib_girl_move || stage.pub_points[2].ib_opened);

    EXPECT_EQ(win(2, 2), 1);
    EXPECT_EQ(stage.pub_max_stage_index, 2);
    EXPECT_TRUE(stage.pub_groups[1].ib_opened);
    // Nothing follows the last level, whatever its stars.
    EXPECT_EQ(win(4, 3), -1);
}

TEST_F(Manager, ARestartReadsBackWhatWasSavedAndNothingElse) {
    win(1, 3);
    win(2, 2);
    g->pub_magic->of_use_life_do();
    g->pub_task->today_real_succ = 2;
    g->pub_task->of_save();
    g->is_facebook_userid = "7";
    g->is_facebook_username = "Ann\n";
    g->of_facebook_save_data();
    // This change and the next are made after the last save, so the restart must lose both.
    g->pub_magic->pub_money1 = 1000;
    UserDataKv::GetInstance()->SetInt("unsaved", 1);
    restart();

    EXPECT_EQ(g->pub_stage->pub_max_stage_index, 2);
    EXPECT_EQ(g->pub_stage->pub_groups[0].pub_stars_sum, 5);
    // One of the 5 lives was used and saved at once, with no call to save the wallet.
    EXPECT_EQ(g->pub_magic->pub_life, 4);
    EXPECT_EQ(g->pub_task->today_real_succ, 2);
    EXPECT_EQ(g->is_facebook_username, "Ann\n");
    EXPECT_EQ(saves.read("is_facebook_userid"), "7");
    EXPECT_EQ(g->pub_magic->pub_money1, 0);
    EXPECT_EQ(UserDataKv::GetInstance()->GetInt("unsaved"), 0);
    EXPECT_FALSE(g->pub_screen);
}

TEST_F(Manager, OneStartTimeGivesOneBoard) {
    g->of_start(0);
    const auto first = g->pub_screen->of_get_color_matrix();
    // The daily save is emptied so that the second start does not read daily tasks left by the
    // first.
    saves.write("today_task_" + PF::tostring(PFJava::of_get_today_number()), "");
    restart();
    g->of_start(0);
    EXPECT_EQ(g->pub_screen->of_get_color_matrix(), first);
}

TEST_F(Manager, FriendsAreRankedWithThePlayersOwnProgress) {
    win(1, 3);
    g->is_facebook_userid = "me";
    // The list claims 9 for the player, but the refresh puts in the player's own progress of 1.
    // Ann with 2 then comes first, and a search for 9 finds nobody.
    g->pub_facebook_users = {{"me", "Me", 9}, {"b", "Bo", 0}, {"a", "Ann", 2}};
    g->of_facebook_refresh_order_by_current();

    EXPECT_EQ(g->pub_facebook_users[0].id + g->pub_facebook_users[1].id, "ame");
    EXPECT_EQ(g->of_facebook_get_id_by_score(1).name, "Me");
    EXPECT_EQ(g->of_facebook_get_id_by_score(9).id, "");
}

TEST_F(Manager, PiecesFallInOnlyAtSpawnPoints) {
    start(level());
    EXPECT_FALSE(g->of_create_cell_new(0, 0));
    EXPECT_FALSE(g->of_create_cell_new(kTopRow + 1, 0));
    EXPECT_FALSE(g->of_create_cell_new(kTopRow, -1));
    EXPECT_THAT(g->of_create_cell_new(kTopRow, 0)->symbol,
                testing::AllOf(testing::Ge(0), testing::Lt(5)));
}

TEST_F(Manager, GoodsFallInWhileTheGoalsNeedThem) {
    // Stands for any plain piece. Its colour is random, so symbols below 5 are compared as this
    // one value.
    constexpr int kFruit = 0;
    const struct {
        const char* what;
        // Goods stop falling once those collected and those on the board reach the goal of 3. With
        // 1 collected and 2 on the board no more come, while 1 and 1 leave room for another. When
        // none are on the board they come even at a chance of 0, but a chance of -1 bars them.
        int chance12, onBoard12, progress12, goal13, piece;
    } cases[] = {
        {"missing goods come at once", 0, 0, 1, 0, 12},
        {"unless the level bars them", -1, 0, 1, 0, kFruit},
        {"the second kind wins when both are missing", 0, 0, 1, 1, 13},
        {"wanted goods wait for their chance", 0, 1, 1, 0, kFruit},
        {"and come by it", 1, 1, 1, 0, 12},
        {"the board holds all that is needed", 1, 2, 1, 0, kFruit},
        {"the goal is reached", 1, 0, 3, 0, kFruit},
    };
    for (const auto& c : cases) {
        start(level(key("target_s12", 3) + key("target_s13", c.goal13) +
                    key("radio", key("radio_fruit_12", c.chance12))));
        // Row 1 lies below the spawn points, so these goods do not stand where the new piece is
        // made.
        for (int i = 0; i < c.onBoard12; ++i) g->pub_screen->cells[1][i].symbol = 12;
        g->pub_target->progress_s12 = c.progress12;

        const int symbol = g->of_create_cell_new(kTopRow, 0)->symbol;
        EXPECT_EQ(symbol < 5 ? kFruit : symbol, c.piece) << c.what;
    }

    g->pub_target->progress_s12 = 0;
    g->pub_radio->radio_fruit_12 = 0;
    // None are on the board and the goal is open, so goods would come at once. With this flag set,
    // an ordinary spawn point must leave them out.
    g->pub_screen->ib_goods_new = true;
    EXPECT_LT(g->of_create_cell_new(kTopRow, 0)->symbol, 5) << "goods have their own spawn points";
}

TEST_F(Manager, ASpawnPointWithAGeneratorMakesItsOwnPieceOrNone) {
    start(level(key("radio", key("bomb_timer_base_number", 9))));
    CandyCell& spawn = g->pub_screen->cells[kTopRow][0];
    spawn.new_type = 2;
    spawn.ib_new_sequence = true;
    // The generator has a single piece to give. The first call yields a bomb with the level's
    // timer of 9, and the second yields nothing, not even a plain piece.
    spawn.new_count = spawn.new_radio = 1;

    const auto bomb = g->of_create_cell_new(kTopRow, 0);
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->timer, 9);
    EXPECT_FALSE(g->of_create_cell_new(kTopRow, 0));
}
