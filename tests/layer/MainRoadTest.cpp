/*
 * Plays the way through the whole game as a player goes it: from the map into a level, to its end
 * panel, and back to the map or on to the next level. Progress, lives, doors and clouds are then
 * read from the map. Tests of a restart keep one save directory and run one Journey after another
 * on it; the first has to be gone before the next begins. Levels whose outcome matters are
 * replaced by a tiny one with a single move.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItem.h"
#include "harness/GreedyPlayer.h"
#include "harness/Journey.h"
#include "harness/Playthrough.h"
#include "harness/Profile.h"
#include "layer/LayerMenu.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"
#include "services/PUI.h"
#include "support/LevelPicture.h"

namespace {

/// Its one move makes three of colour 0, which wins if the level asks for no more than that.
std::string oneMoveLevel(int wanted) {
    // Swapping the 0 of the second row with the 1 below it lines up 0 0 0 in the third row. With 3
    // wanted that wins, with 999 it loses. The star limits of 1, 2 and 3 are so low that such a
    // win brings three stars.
    return LevelPicture(R"(. . . .
                           . . 0 .
                           0 0 1 .
                           . 1 . 1)")
        .set("moves_total", 1)
        .set("target_s0", wanted)
        .set("target_score_star1", 1)
        .set("target_score_star2", 2)
        .set("target_score_star3", 3)
        .text();
}

/// From the map, plays a level to its end panel.
GameReport play(Journey& game, int level) {
    game.tapLevel(level);
    game.acceptLevel();
    GreedyPlayer player;
    GameReport report = Playthrough(game, player).playOpened();
    // Gives the end panel time to appear, since the callers go on to click its buttons.
    game.run(3);
    return report;
}

// Levels count from 1, the list from 0. The result refers into the current game's data, so it must
// not be kept beyond that game.
const CandyStagePoint& stage(int level) {
    return g->pub_stage->pub_points.at(level - 1);
}

TEST(MainRoad, AWinLeadsToTheNextLevelAndIsThereAfterARestart) {
    const TempDir saves;
    GameReport first;
    {
        // The block ends this game before the next one reads the same directory. The report is
        // declared outside, to be compared with what was saved.
        Journey game({.dataDir = saves.path()});
        game.goToMap();
        first = play(game, 1);
        ASSERT_EQ(first.result, GameResult::won);

        game.tapNamed("button_continue");
        EXPECT_TRUE(game.map().ib_girl_moving);
        game.waitFor("button_play");
        game.run(1);
        game.acceptLevel();
        EXPECT_EQ(g->pub_level, 2);
    }
    Journey game({.dataDir = saves.path()});
    game.goToMap();
    EXPECT_GT(first.stars, 0);
    EXPECT_EQ(stage(1).pub_stars, first.stars);
    EXPECT_EQ(stage(1).pub_score_max, first.score);
    // Index 1 is level 2, which the win opened; level 3 stays shut.
    EXPECT_TRUE(game.map().button_stages[1]->isEnabled());
    EXPECT_FALSE(game.map().button_stages[2]->isEnabled());
    EXPECT_EQ(game.textOf("label_life"), "5");
}

TEST(MainRoad, ALossCostsALifeThatComesBackAfterTenMinutesAway) {
    const TempDir saves;
    double lostAt = 0;
    {
        Journey game({.dataDir = saves.path()});
        game.goToMap();
        profile::useLevelText(1, oneMoveLevel(999));
        ASSERT_EQ(play(game, 1).result, GameResult::lost);
        lostAt = engine::clock::now();

        game.click("button_close");
        EXPECT_EQ(game.textOf("label_life"), "4");
        EXPECT_TRUE(game.shows("label_life_time"));
        EXPECT_FALSE(stage(2).ib_opened);
    }
    for (const auto& [minutes, lives] : {std::pair(9, "4"), {10, "5"}}) {
        // The clock of each visit starts 540 or 600 seconds after the loss. Both use the same
        // saves, so the first visit must not put off the life that the second one expects.
        Journey game({.dataDir = saves.path(), .startTime = lostAt + 60 * minutes});
        game.goToMap();
        EXPECT_EQ(game.textOf("label_life"), lives);
    }
}

TEST(MainRoad, QuittingALevelReturnsToAMapThatIsReadyAtOnceAndStillLeadsHome) {
    Journey game;
    profile::reach(14);
    game.goToMap();
    game.enterLevel(14);
    game.quitLevel();

    EXPECT_FALSE(game.map().panel_loading);
    EXPECT_FALSE(game.isCovered()) << "the sign-in belongs to the way from the home screen";
    // Leaving a level that was entered costs a life, 5 - 1 = 4.
    EXPECT_EQ(game.textOf("label_life"), "4");
    game.run(3);
    game.key(engine::Key::Back);
    EXPECT_TRUE(game.find<LayerMenu>());
}

TEST(MainRoad, TheWinThatBringsEnoughStarsOpensTheDoorAndLiftsTheCloudOnce) {
    Journey game;
    profile::reach(25, 1);
    const int needed = g->pub_stage->pub_groups[0].pub_stars_need;
    // Adds one star to level after level until the total is three short of the door's need.
    // Winning level 25 with three stars then reaches it exactly.
    for (auto level = g->pub_stage->pub_points.begin();
         g->pub_stage->of_get_star_count_all() < needed - 3; ++level) {
        ++level->pub_stars;
    }
    // The stars were changed in memory; they are saved before the map is entered.
    g->pub_stage->of_save_stage();
    game.goToMap();
    // Looks the label up anew at each call, so no pointer is kept while the map changes.
    const auto firstDoor = [&] { return PUI::of_find_by_name(&game.map(), "label_real"); };
    EXPECT_TRUE(firstDoor()->isShowing());
    EXPECT_EQ(dynamic_cast<engine::Label*>(firstDoor())->text(), PF::tostring(needed - 3));
    EXPECT_TRUE(game.find("node_cloud1")->actions().empty());

    profile::useLevelText(25, oneMoveLevel(3));
    profile::useLevelText(26, oneMoveLevel(3));
    ASSERT_EQ(play(game, 25).stars, 3);
    game.tapNamed("button_continue");
    // A resting cloud has no actions, so a running one shows that it has begun to lift.
    EXPECT_FALSE(game.find("node_cloud1")->actions().empty());
    EXPECT_EQ(PF::read_string("group_played_1"), "true");
    EXPECT_FALSE(firstDoor()->isShowing());

    game.waitFor("button_play");
    game.run(1);
    game.acceptLevel();
    EXPECT_EQ(g->pub_level, 26);
    game.skipIntro();
    game.waitForBoard();
    game.quitLevel();
    EXPECT_FALSE(game.shows("node_cloud1"));
    EXPECT_TRUE(game.shows("node_cloud2"));
}

TEST(MainRoad, TooFewStarsKeepTheDoorShut) {
    Journey game;
    profile::reach(25, 1);
    game.goToMap();
    profile::useLevelText(25, oneMoveLevel(3));
    ASSERT_EQ(play(game, 25).result, GameResult::won);
    // The level is won, but without enough stars for the door there is no way on from the end
    // panel.
    EXPECT_FALSE(game.shows("button_continue"));

    game.click("button_close");
    EXPECT_FALSE(game.map().button_stages[25]->isEnabled());
    EXPECT_TRUE(game.shows("node_cloud1"));
}

}  // namespace
