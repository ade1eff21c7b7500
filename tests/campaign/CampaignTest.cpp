#include <gtest/gtest.h>

#include "dialog/DialogRate.h"
#include "engine/base/Clock.h"
#include "harness/GreedyPlayer.h"
#include "harness/Journey.h"
#include "harness/Playthrough.h"
#include "model/progress/CandyManager.h"

namespace {

constexpr int kLastLevel = 125;
/// The hardest level is won about every other time, so only a broken one is lost this often.
constexpr int kMostTries = 40;
constexpr int kMostGifts = 3;
/// By then the end panel has opened, and the rating dialog over the last one.
constexpr double kEndPanelSeconds = 3;
constexpr double kSecondsPerLife = 600;

/// Dialogs and the end panel belong to the level or the map. A gift's window stands over both.
bool showsGift(Journey& game) {
    const engine::Node* const close = game.find("button_close");
    const engine::Node* screen = game.find<LayerGame>();
    if (!screen) screen = &game.map();
    return close && !close->isDescendantOf(screen);
}

void closeGifts(Journey& game) {
    for (int closed = 0; showsGift(game); ++closed) {
        ASSERT_LT(closed, kMostGifts);
        game.click("button_close");
    }
}

/// Waits for the dialog of a level, which the end panel or the map's marker brings up.
void awaitLevelDialog(Journey& game) {
    game.waitFor("button_play");
    game.run(1);
    closeGifts(game);
}

/// From a level's dialog to its win panel. After a loss the player rests until the life is back.
void playUntilWon(Journey& game) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        game.acceptLevel();
        GreedyPlayer player;
        const GameReport report = Playthrough(game, player).playOpened();
        ASSERT_EQ(report.disagreement, "");
        game.run(kEndPanelSeconds);
        if (report.result == GameResult::won) return;
        ASSERT_STREQ(nameOf(report.result), "lost");

        engine::clock::set(engine::clock::now() + kSecondsPerLife);
        closeGifts(game);
        game.tapNamed("button_retry");
        awaitLevelDialog(game);
    }
    FAIL() << "it is never won";
}

TEST(Campaign, ANewPlayerGetsThroughEveryLevelAndDoorToTheRatingDialog) {
    Journey game({.framesPerSecond = Playthrough::kFramesPerSecond});
    game.goToMap();
    game.tapLevel(1);

    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(g->pub_level, level);
        ASSERT_NO_FATAL_FAILURE(playUntilWon(game));
        ASSERT_EQ(game.find<DialogRate>() != nullptr, level == kLastLevel);
        if (level == kLastLevel) break;

        closeGifts(game);
        ASSERT_TRUE(game.shows("button_continue")) << "the door is shut";
        game.tapNamed("button_continue");
        game.waitFor("scrollview_map");
        awaitLevelDialog(game);
    }

    g->of_init_model(g->is_model);
    for (const CandyStagePoint& saved : g->pub_stage->pub_points) {
        EXPECT_GT(saved.pub_stars, 0) << "level " << saved.pub_number;
    }
}

}  // namespace
