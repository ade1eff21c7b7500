#include <fstream>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "harness/GreedyPlayer.h"
#include "harness/Playthrough.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"

namespace {

constexpr int kLands = 5;
constexpr int kLevelsPerLand = 25;
/// The top bar, the intro and the level's dialog have room for no more.
constexpr size_t kMostGoals = 3;
constexpr const char* kBoosters[] = {"hammer", "exchange", "reset", "cross", "same"};

std::map<int, long> winningSeeds() {
    std::map<int, long> seeds;
    std::ifstream file(PELMORANK_WINNING_SEEDS);
    int level = 0;
    char comma = 0;
    for (long seed = 0; file >> level >> comma >> seed;) seeds[level] = seed;
    return seeds;
}

class Land : public testing::TestWithParam<int> {};

TEST_P(Land, EveryLevelIsWonWithItsRecordedSeed) {
    const std::map<int, long> seeds = winningSeeds();
    LevelSession session({.framesPerSecond = Playthrough::kFramesPerSecond});
    const CandyStageGroup land = g->pub_stage->pub_groups.at(GetParam());

    for (int level = land.pub_level_first; level <= land.pub_level_last; ++level) {
        SCOPED_TRACE("level " + std::to_string(level) +
                     "; docs/levels.md tells how to record seeds");
        ASSERT_TRUE(seeds.contains(level));
        session.startOver(seeds.at(level));
        GreedyPlayer player;
        const GameReport report = Playthrough(session, player).play(level);
        EXPECT_STREQ(nameOf(report.result), "won");
        EXPECT_EQ(report.disagreement, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Land, testing::Range(0, kLands));

TEST(Levels, TheLandsFollowOneAnotherAndNoDoorAsksForMoreThanTwoStarsALevel) {
    const LevelSession session;
    ASSERT_EQ(g->pub_stage->pub_groups.size(), kLands);
    int last = 0;
    for (const CandyStageGroup& land : g->pub_stage->pub_groups) {
        EXPECT_EQ(land.pub_level_first, last + 1);
        last += kLevelsPerLand;
        EXPECT_EQ(land.pub_level_last, last);
        EXPECT_LE(land.pub_stars_need, 2 * last);
    }
    EXPECT_EQ(std::ssize(g->pub_stage->pub_points), last);
}

TEST(Levels, EachHasALimitRisingStarsAndGoalsThatFitTheScreen) {
    const LevelSession session;
    for (int index = 0; index < kLands * kLevelsPerLand; ++index) {
        SCOPED_TRACE("level " + std::to_string(index + 1));
        ASSERT_EQ(g->of_start(index), CandyManager::kDone);
        const CandyTarget& goals = *g->pub_target;
        EXPECT_GT(g->pub_moves_total + g->pub_time_total, 0);
        EXPECT_FALSE(goals.target_list.empty());
        EXPECT_LE(goals.target_list.size(), kMostGoals);
        EXPECT_LT(0, goals.target_score_star1);
        EXPECT_LT(goals.target_score_star1, goals.target_score_star2);
        EXPECT_LT(goals.target_score_star2, goals.target_score_star3);
    }
}

// The first fall fills whatever a level text leaves empty from the spawn chances, which may line up
// three; the text's random colours never do. A board that then has no move is shuffled, and the
// shuffle may score as any does: that comes after the board has first come to rest.
TEST(Levels, NoBoardScoresBeforeItFirstComesToRest) {
    constexpr long kSeeds = 40;
    constexpr double kLongestSettleSeconds = 60;
    LevelSession session({.framesPerSecond = Playthrough::kFramesPerSecond});
    for (int level = 1; level <= kLands * kLevelsPerLand; ++level) {
        for (long seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
            PF::seed_random(seed);
            ASSERT_TRUE(session.open(level));
            session.skipIntro();
            ASSERT_TRUE(session.runUntil([&] { return session.view().settle_count > 0; },
                                         kLongestSettleSeconds));
            EXPECT_EQ(session.goals().score, 0);
        }
    }
}

// A new player owns one of each, and the lesson is dropped if it has been spent.
TEST(Levels, ABoosterIsLockedUntilItsLessonAndFreeFromThenOn) {
    const LevelSession session;
    std::set<std::string> taught;
    for (int index = 0; index < kLands * kLevelsPerLand; ++index) {
        ASSERT_EQ(g->of_start(index), CandyManager::kDone);
        taught.insert(g->pub_screen->helping_magic_gaming);
        for (const char* booster : kBoosters) {
            EXPECT_EQ(g->pub_magic->of_get_magic(booster).ib_gaming, taught.contains(booster))
                << booster << " in level " << index + 1;
        }
    }
    for (const char* booster : kBoosters) EXPECT_TRUE(taught.contains(booster)) << booster;
}

}  // namespace
