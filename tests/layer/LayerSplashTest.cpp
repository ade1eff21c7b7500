/*
 * Runs the preload scene in a simulated game and checks that it fills the screen, loads the saved
 * wallet and gives way to the home screen after a time that depends on its preload list.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteSheets.h"
#include "harness/GameSession.h"
#include "layer/LayerMenu.h"
#include "layer/LayerSplash.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"
#include "support/AlteredPackage.h"

namespace {

/// Runs the preload scene on a package with this preload list, until the home screen follows.
double secondsToHome(GameSession& game, std::string_view preloadList) {
    // Stays alive until the function returns, so the altered list is in place for the whole run.
    AlteredPackage package;
    package.replace("config/brenn_preload", preloadList);

    const double start = game.elapsed();
    game.show(LayerSplash::createScene());
    EXPECT_TRUE(game.runUntil([&] { return game.find<LayerMenu>(); }, 5));
    return game.elapsed() - start;
}

}  // namespace

TEST(PreloadScene, FillsTheScreenAndLoadsTheWalletAsTheFirstScene) {
    GameSession game;
    PF::save_string(g->pub_magic->is_save_file, "[pub_money1]321[pub_money1]");
    game.show(LayerSplash::createScene());
    const engine::Rect covered = game.find<engine::Sprite>()->boundingBox();
    EXPECT_NEAR(covered.size.width, 480, 0.01);
    EXPECT_NEAR(covered.maxY(), 800, 0.01);
    EXPECT_EQ(g->pub_magic->pub_money1, 321);
}

TEST(PreloadScene, TakesItsTimeForEachNameAndHandsOverToTheHomeScreen) {
    // At a millisecond a frame, rounding to whole frames stays well inside the tolerance of 0.01.
    GameSession game({.framesPerSecond = 1000});
    EXPECT_NEAR(secondsToHome(game, ""), 1.5, 0.01);
    EXPECT_FALSE(engine::sheets::hasFrame("target_score.png"));

    const char* const list = "[sound]a\n\nb\r\nc[sound][picture]ui/ui\ntex/target_tex\n[picture]";
    // Three sounds and two pictures give 1 + 0.09 + 0.4 + 0.5 = 1.99 seconds; the blank line and
    // the carriage return add nothing.
    EXPECT_NEAR(secondsToHome(game, list), 1 + 3 * 0.03 + 2 * 0.2 + 0.5, 0.01);
    EXPECT_TRUE(engine::sheets::hasFrame("target_score.png"));
}
