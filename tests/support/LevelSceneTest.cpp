/*
 * Builds small levels on one fixed board and drives a LevelSession through them. withMoves() and
 * withSeconds() add a limit to that board, play() starts it, and win(), runOut() and lose()
 * combine these with matchReds() to reach a given ending. Waits go through secondsUntil(), which
 * measures them on the session's own clock.
 */
#include "support/LevelSceneTest.h"

#include "engine/ui/MenuItem.h"
#include "layer/LayerStageMap.h"
#include "panel/PanelDown.h"
#include "services/PFJava.h"

namespace {

constexpr double kOpeningSeconds = 0.5;
constexpr double kLongestWaitSeconds = 60;

LevelPicture board(int reds) {
    // The lowest row keeps a move open, and the only spawn point is off the board.
    return LevelPicture(R"(0 0 . 0 .
                           1 1 . 1 .
                           . . . . .
                           . . . . .
                           0 0 . 0 .)")
        .screen("new", "\n99,99\n")
        .set("target_s0", reds);
}

}  // namespace

LevelPicture LevelSceneTest::withMoves(int moves, int reds) {
    return board(reds).set("moves_total", moves);
}

LevelPicture LevelSceneTest::withSeconds(int seconds, int reds) {
    return board(reds).set("time_total", seconds);
}

void LevelSceneTest::play(const LevelPicture& level, int number) {
    session.play(level.text(), number);
    // Sounds made while the level starts are dropped, so a test sees just those that follow.
    sounds.clear();
}

void LevelSceneTest::win(int stars, int number) {
    // One move and a goal of three reds: the single match below meets the goal.
    LevelPicture level = withMoves(1, 3);
    for (int star = 1; star <= CandyStagePoint::kMostStars; ++star) {
        // Stars to be earned cost next to nothing, the others more than one match should bring.
        // With `stars` at 2, the first two ask for 1 and 2 points and the third for 300,000.
        level.set("target_score_star" + PF::tostring(star), star <= stars ? star : 100'000 * star);
    }
    play(level, number);
    matchReds();
    session.waitForBoard();
}

void LevelSceneTest::runOut(const LevelPicture& level) {
    play(level);
    // One match uses up a level of withMoves(1). Without a move count, the level is left to its
    // clock.
    if (g->pub_moves_total > 0) matchReds();
    secondsUntil([this] { return session.isContinueOffered(); });
}

void LevelSceneTest::lose() {
    runOut(withMoves(1));
    click("button_close");
    secondsUntil([this] { return session.isOver(); });
}

void LevelSceneTest::click(std::string_view button) {
    session.run(kOpeningSeconds);
    session.tapNamed(button);
}

void LevelSceneTest::tapPause() {
    session.tap(layer().panel_down->button_pause);
}

double LevelSceneTest::secondsUntil(const std::function<bool()>& done) {
    const double start = session.elapsed();
    session.runUntil(done, kLongestWaitSeconds);
    return session.elapsed() - start;
}

bool LevelSceneTest::isOnMap() {
    return session.find<LayerStageMap>() && !session.find<LayerGame>();
}

CandyMagicOne& LevelSceneTest::booster(const std::string& name) {
    return g->pub_magic->of_get_magic(name);
}

void LevelSceneTest::leaveOneLife() {
    g->pub_magic->pub_life = 1;
    g->pub_magic->last_life_second = PFJava::of_get_time_seconds();
}

CandyMagic LevelSceneTest::savedWallet() {
    // A fresh object is loaded, so what the running game holds in memory but has not saved does
    // not show.
    CandyMagic wallet;
    wallet.of_load();
    return wallet;
}
