/*
 * Lets automatic players play whole levels through the real scene and checks how the games end.
 * play() starts the session over from a seed, installs a level text as level 1 and hands both
 * session and player to Playthrough, whose report gives the result and any disagreement. The
 * session outlives the game, so its goals can be read afterwards until the next play().
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "harness/GreedyPlayer.h"
#include "harness/Playthrough.h"
#include "harness/Profile.h"
#include "harness/RandomLevel.h"
#include "harness/RandomPlayer.h"
#include "support/LevelPicture.h"

namespace {

class WholeGame : public testing::Test {
protected:
    // Starting over comes before the level is installed, so a test can play several games without
    // one leaning on another. The player may be a temporary, since it is needed only until the
    // call returns.
    GameReport play(const std::string& text, long seed, Player&& player) {
        session.startOver(seed);
        profile::useLevelText(1, text);
        return Playthrough(session, player).play(1);
    }

    static LevelPicture plainBoard() {
        std::string picture;
        for (int row = 0; row < 8; ++row) picture += "* * * * * * * *\n";
        return LevelPicture(picture);
    }

    LevelSession session{{.framesPerSecond = Playthrough::kFramesPerSecond}};
};

class RandomGames : public WholeGame, public testing::WithParamInterface<int> {};

}  // namespace

TEST_F(WholeGame, DependsOnItsSeedAlone) {
    const std::string text = plainBoard().set("moves_total", 15).set("target_s0", 30).text();
    const GameReport first = play(text, 1, GreedyPlayer());
    // The game with seed 2 comes between the two with seed 1, so their agreement cannot come from
    // state left by the game just before.
    EXPECT_NE(play(text, 2, GreedyPlayer()), first);
    EXPECT_EQ(play(text, 1, GreedyPlayer()), first);
}

TEST_F(WholeGame, GoesBetterForTheGreedyPlayerThanForTheRandomOne) {
    // 999 is far more than 15 moves can collect, so the greedy player is never stopped early by a
    // win. Summing over five seeds evens out the luck of a single board.
    const std::string text = plainBoard().set("moves_total", 15).set("target_s0", 999).text();
    long greedy = 0;
    long random = 0;
    for (long seed = 1; seed <= 5; ++seed) {
        EXPECT_EQ(play(text, seed, GreedyPlayer()).result, GameResult::lost);
        greedy += session.goals().progress_s0;
        play(text, seed, RandomPlayer(seed));
        random += session.goals().progress_s0;
    }
    EXPECT_GT(greedy, random);
}

TEST_F(WholeGame, TellsARefusedLevelAndOneThatIsStuck) {
    EXPECT_EQ(play("", 1, GreedyPlayer()).result, GameResult::refused);

    // The lesson points at 0,0 and 5,5, which are not neighbours, so it leaves the player no swap
    // to make.
    const std::string lessonWithoutASwap = PF::create_key("help_png_begin", "pic/pic_128.png") +
                                           PF::create_key("help_screen", "11111111\n11111111") +
                                           PF::create_key("help_points", "0,0\n5,5");
    const auto level = plainBoard().set("target_s0", 9).set("help", lessonWithoutASwap);
    EXPECT_EQ(play(level.text(), 1, GreedyPlayer()).result, GameResult::stuck);
}

TEST_F(WholeGame, IsPlayedOnALevelConvertedFromTheOlderFormat) {
    // Puts a line break before the first row and after each one: two rows of "ab" become
    // "\nab\nab\n".
    const auto rows = [](const std::string& row, int count) {
        std::string text = "\n";
        while (count-- > 0) text += row + "\n";
        return text;
    };
    const TempDir older;
    std::filesystem::create_directories(older.path() + "/screen_fruit_2");
    engine::files::replace(
        older.path() + "/screen_fruit_2/old",
        "[color_count]5[color_count][moves_total]30[moves_total][target_c0]10[target_c0]"
        "[target_score_for_stars]1000[target_score_for_stars]" +
            PF::create_key("map", rows("111111111", 9)) +
            PF::create_key("symbol", rows("*,*,*,*,*,*,*,*,*", 8) + "7,8,9,*,*,*,*,*,11"));
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the original is about to change.
    const std::string package = engine::files::assetsDir();
    // The conversion looks for the older level under the assets directory, so that is changed for
    // this one call and put back before the game needs its own assets.
    engine::files::setAssetsDir(older.path());
    PF::of_trans_fruit_2_screen("old");
    engine::files::setAssetsDir(package);

    const GameReport report = play(PF::read_string("old"), 1, GreedyPlayer());
    EXPECT_EQ(report.result, GameResult::won);
    // The older target_c0 of 10 has become the goal that progress_s0 counts.
    EXPECT_GE(session.goals().progress_s0, 10);
    EXPECT_EQ(report.disagreement, "");
}

TEST_P(RandomGames, EndWithTheSpritesTrueToTheBoard) {
    constexpr int kGames = 25;
    // Parameter 0 covers levels 1 to 25 and parameter 3 covers 76 to 100. A failing level is named
    // in the message and can be repeated, since its layout and the player's seed follow from its
    // number.
    for (int level = GetParam() * kGames + 1; level <= (GetParam() + 1) * kGames; ++level) {
        const GameReport report = play(randomLevel(level), 1, RandomPlayer(level * 1000L + 1));
        EXPECT_TRUE(report.isSound())
            << "level " << level << ": " << nameOf(report.result) << ' ' << report.disagreement;
    }
}

INSTANTIATE_TEST_SUITE_P(GeneratedLevels, RandomGames, testing::Range(0, 4));
