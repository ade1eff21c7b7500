// A level from its intro on: the clock, touches, the pause, the word messages and the snow.

#include <set>

#include "dialog/DialogPause.h"
#include "engine/scene/Director.h"
#include "harness/Profile.h"
#include "panel/PanelUp.h"
#include "support/LevelSceneTest.h"

using engine::Key;
using engine::Node;
using engine::Vec2;
using testing::ElementsAre;

namespace {

// Inherits the constructors of the shared fixture, so that OnAFinerScreen below can hand its own
// screen size through to it.
class LevelScene : public LevelSceneTest {
protected:
    using LevelSceneTest::LevelSceneTest;

    // The level's text has to be in place before the session opens that number. ASSERT_TRUE leaves
    // just this helper: when a level fails to open, the failure is recorded and the calling test
    // goes on.
    void open(const LevelPicture& level, int number = 1) {
        profile::useLevelText(number, level.text());
        ASSERT_TRUE(session.open(number));
    }

    bool isPaused() { return session.find<DialogPause>() != nullptr; }

    // Counts direct children of the layer by their z order; nodes deeper in the tree are not seen.
    long childrenAt(int z) { return std::ranges::count(layer().children(), z, &Node::zOrder); }
};

TEST_F(LevelScene, TheIntroListsTheGoalsAndGivesWayToPlayByItself) {
    open(withMoves(10, 12).set("target_score", 4500), 7);
    EXPECT_EQ(sounds.music(), "music_gaming");
    EXPECT_THAT(analytics.calls(), ElementsAre("startLevel(7)"));

    // Each secondsUntil starts where the one before it stopped. Half a second to the panel and 3.5
    // more to the start of play put that start 4 seconds after opening, which
    // ATouchFromBeforeTheStartMovesNothing relies on.
    EXPECT_THAT(secondsUntil([&] { return session.shows("panel_target"); }), Takes(0.5));
    EXPECT_EQ(sounds.count("msg_in"), 1);
    EXPECT_TRUE(session.shows("sprite_label_move"));
    EXPECT_FALSE(session.shows("sprite_label_time"));
    std::vector<std::string> amounts;
    // Children that are not labels, such as pictures, are passed over. The order of the children
    // decides the order of the amounts: first the score set above, then the second argument of
    // withMoves.
    for (Node* const child : session.find("panel_target")->children()) {
        if (auto* const label = dynamic_cast<engine::Label*>(child))
            amounts.push_back(label->text());
    }
    EXPECT_THAT(amounts, ElementsAre("4500", "12"));

    EXPECT_THAT(secondsUntil([&] { return layer().ib_playing; }), Takes(3.5));
    EXPECT_FALSE(session.shows("panel_target"));
}

TEST_F(LevelScene, ATapCutsTheIntroShortAndTheClockStartsOnce) {
    open(withSeconds(60));
    click("button_target");
    EXPECT_THAT(secondsUntil([&] { return layer().ib_playing; }), Takes(0.5));
    // The first second is measured from the start of play and leaves 59. Another 10.5 seconds hold
    // ten ticks, 59 - 10 = 49; the odd half second keeps the check away from the moment of a tick.
    EXPECT_THAT(secondsUntil([] { return g->pub_time_left < 60; }), Takes(1));
    session.run(10.5);
    EXPECT_EQ(g->pub_time_left, 49);
    EXPECT_EQ(layer().panel_up->label_time->text(), "0:49");
}

TEST_F(LevelScene, ATouchFromBeforeTheStartMovesNothing) {
    open(withMoves(10));
    // Play begins at 4 seconds, so the press falls 0.1 seconds too early while the release, two
    // seconds later, falls into play. Press and release lie on neighbouring cells; taken together
    // as a swap they could cost a move.
    session.run(3.9);
    session.press(session.locationOf({4, 3}));
    session.run(2);
    session.release(session.locationOf({4, 2}));
    session.run(2);
    EXPECT_EQ(g->pub_moves_left, 10);
}

TEST_F(LevelScene, TheClockSoundsItsLastTenSecondsAndStopsPlayAtZero) {
    play(withSeconds(12));
    // Runs on until the clock reads 11; the seconds returned don't matter here. Checking at 11 and
    // again at 10 pins the first sound to the exact second.
    secondsUntil([] { return g->pub_time_left == 11; });
    EXPECT_EQ(sounds.count("time_out"), 0);
    secondsUntil([] { return g->pub_time_left == 10; });
    EXPECT_EQ(sounds.count("time_out"), 1);

    EXPECT_THAT(secondsUntil([&] { return !layer().ib_playing; }), Takes(10));
    EXPECT_THAT(secondsUntil([&] { return session.shows("button_goon"); }), Takes(1));
    // Play has ended by now. The five extra seconds would let a clock that ran on betray itself,
    // by a tenth warning or by a label other than 0:00.
    session.run(5);
    EXPECT_EQ(sounds.count("warning"), 9);
    EXPECT_EQ(layer().panel_up->label_time->text(), "0:00");
}

TEST_F(LevelScene, ATouchBecomesADragAfterATenthOfACell) {
    play(withMoves(10));
    const Vec2 start = session.locationOf({4, 3});
    const float cell = session.view().cell_height;
    session.press(start);
    // Both moves are measured from the press: 0.09 of a cell stays below the limit of 0.1 and 0.11
    // passes it. The flag stays set while the touch may still be a tap.
    session.moveTo(start - Vec2(0.09f * cell, 0));
    EXPECT_TRUE(layer().ib_touch_pending);
    session.moveTo(start - Vec2(0.11f * cell, 0));
    EXPECT_FALSE(layer().ib_touch_pending);
}

/// The world of the design, shown on a view with `Times` as many pixels each way, as the game does.
template <int Times>
class OnAFinerScreen : public LevelScene {
protected:
    // With Times = 2 the view has 960 by 1600 pixels, while the scene keeps its coordinates of 480
    // by 800. The game's data is set up again after the resolution has changed.
    OnAFinerScreen() : LevelScene({.size = {480 * Times, 800 * Times}}) {
        engine::director().setDesignResolution({480, 800});
        g->of_init_app_data();
    }
};
using OnAFineScreen = OnAFinerScreen<2>;
/// As a large screen gives.
using OnAVeryFineScreen = OnAFinerScreen<3>;

TEST_F(OnAFineScreen, ATouchIsMeasuredInThePixelsOfTheView) {
    play(withMoves(10));
    const Vec2 start = session.locationOf({4, 3});
    const float cell = session.view().cell_height;
    session.press(start);
    // At two pixels to a unit, 0.045 and 0.055 of a cell weigh as much as 0.09 and 0.11 do in the
    // test above. The limit is therefore crossed after half the distance in scene units.
    session.moveTo(start + Vec2(0, 0.045f * cell));
    EXPECT_TRUE(layer().ib_touch_pending);
    session.moveTo(start + Vec2(0, 0.055f * cell));
    EXPECT_FALSE(layer().ib_touch_pending);
}

TEST_F(OnAVeryFineScreen, ASlowDragStillSwaps) {
    play(withMoves(10));
    const Vec2 start = session.locationOf({0, 3});
    const float cell = session.view().cell_height;
    session.press(start);
    // Each step is 0.01 of a cell, which at three pixels to a unit weighs 0.03 and is below the
    // limit by itself. The drag begins only if the distance is taken from the press: three steps
    // make 0.09, the fourth 0.12.
    for (float moved = 0; moved < 0.6f * cell; moved += 0.01f * cell) {
        session.moveTo(start - Vec2(moved, 0));
    }
    session.release(start - Vec2(0.6f * cell, 0));
    session.run(2);
    EXPECT_EQ(g->pub_moves_left, 9);
}

TEST_F(LevelScene, ThePauseHoldsTheClockAndTheBoardUntilItIsResumed) {
    play(withSeconds(60));
    // Read from the clock instead of taken as 60, so that the checks don't depend on how long
    // play() ran after the start.
    const int seconds = g->pub_time_left;
    tapPause();
    session.run(20);
    session.swap({0, 3}, {0, 2});
    session.run(2);
    EXPECT_EQ(g->pub_time_left, seconds);
    EXPECT_EQ(session.goals().score, 0);

    click("button_close");
    session.run(3);
    EXPECT_FALSE(isPaused());
    EXPECT_EQ(g->pub_time_left, seconds - 3);
    // Pausing and resuming must not cost a life, which is checked in the saved wallet.
    EXPECT_EQ(savedWallet().pub_life, 5);
}

TEST_F(LevelScene, BothBackKeysPauseButNotTwiceAndNotDuringAMove) {
    play(withMoves(10));
    for (const Key key : {Key::Back, Key::Backspace}) {
        // The second key arrives while the dialog is open. It must neither stack another one nor
        // close the first, so the count stays at 1.
        session.key(key);
        session.key(key);
        EXPECT_EQ(g->pub_dialog_count, 1);
        click("button_close");
        session.run(1);
    }
    // No time is run after the match, so the board is still busy when the key and the button ask
    // for the pause.
    matchReds();
    session.key(Key::Back);
    tapPause();
    EXPECT_FALSE(isPaused());
}

TEST_F(LevelScene, AFingerThatWasDownWhenThePauseOpenedSwapsNothing) {
    play(withMoves(10));
    session.press(session.locationOf({4, 3}));
    // The key opens the pause because the finger is still on the board. The release then comes
    // over the neighbouring cell, and a touch kept through the pause would end there as a swap.
    session.key(Key::Back);
    session.release(session.locationOf({4, 2}));
    session.run(2);
    EXPECT_TRUE(isPaused());
    EXPECT_EQ(g->pub_moves_left, 10);
}

TEST_F(LevelScene, ThePauseSwitchesTakeEffectAndAreSavedAtOnce) {
    play(withMoves(10));
    tapPause();
    click("button_music");
    EXPECT_EQ(sounds.music(), "");
    EXPECT_EQ(PF::read_string("ib_music"), "false");
    click("button_music2");
    EXPECT_EQ(sounds.music(), "music_gaming");
    EXPECT_EQ(PF::read_string("ib_music"), "true");

    // Drops what was played so far. From here on the sound is off until button_sound2, so the
    // single click expected at the end belongs to that button, which has to switch the sound on
    // before it clicks.
    sounds.clear();
    click("button_sound");
    EXPECT_EQ(PF::read_string("ib_sound"), "false");
    click("button_close");
    session.run(1);
    tapPause();
    click("button_sound2");
    EXPECT_EQ(PF::read_string("ib_sound"), "true");
    EXPECT_THAT(sounds.played(), ElementsAre("button_clicked"));
}

TEST_F(LevelScene, PraiseIsOneOfThreeWordsWhichClearThemselvesAway) {
    constexpr int kMovieZ = 9;
    play(withMoves(10));
    for (int i = 0; i < 20; ++i) layer().of_play_msg_word();
    layer().of_play_msg_excellend();
    layer().of_play_msg_fail_no_way();
    layer().of_play_msg_fail_moves_out();
    // Twenty praises and three other messages make 23 calls, yet 22 children are expected at this
    // z.
    EXPECT_EQ(childrenAt(kMovieZ), 22);
    // The set sorts the names and drops repeats, so neither the order of the twenty words nor how
    // often one came up matters.
    EXPECT_THAT(std::set(sounds.played().begin(), sounds.played().end()),
                ElementsAre("amazeing", "excited", "petfect", "shuffle", "sweet"));
    session.run(4);
    EXPECT_EQ(childrenAt(kMovieZ), 0);
}

TEST_F(LevelScene, TheBonusBannerCrossesTheScreenAndRestsInItsMiddle) {
    play(withMoves(10));
    // A reference to the live list, so the conditions below see words come and go. x() reads the
    // front child and may be called only while there is one.
    const auto& words = layer().node_word->children();
    layer().of_play_msg_bonus_time();
    const auto x = [&] { return layer().node_word->toWorld(words.front()->position()).x; };
    // The word starts at -240, half a screen left of the edge, and reaches the middle, 240, in 0.5
    // seconds. It stays exactly there for 1.5 seconds until x grows past 240, and is gone 0.3
    // seconds later.
    EXPECT_EQ(x(), -240);
    EXPECT_THAT(secondsUntil([&] { return x() >= 240; }), Takes(0.5));
    EXPECT_THAT(secondsUntil([&] { return x() > 240; }), Takes(1.5));
    EXPECT_THAT(secondsUntil([&] { return words.empty(); }), Takes(0.3));

    layer().of_play_msg_pub_combo("target_s0.png");
    layer().of_play_msg_pub_in_out("target_s0.png");
    // Both words start together, so their lifetimes can be read from the size of the list: one is
    // gone after 2.2 seconds, the other after 2.5.
    EXPECT_THAT(secondsUntil([&] { return words.size() == 1; }), Takes(2.2));
    EXPECT_THAT(secondsUntil([&] { return words.empty(); }), Takes(0.3));
}

TEST_F(LevelScene, EachLandHasItsBarAndOnlyTheLastHasSnow) {
    constexpr int kSnowZ = 99;
    // Level, number in the bar's file name, count of snow nodes. 100 and 101 lie on either side of
    // a border: with 25 levels to a land, (100 - 1) / 25 + 1 = 4 and (101 - 1) / 25 + 1 = 5.
    const std::tuple<int, int, int> cases[] = {{1, 1, 0}, {100, 4, 0}, {101, 5, 3}, {125, 5, 3}};
    for (const auto& [level, land, snow] : cases) {
        open(withMoves(10), level);
        EXPECT_THAT(layer().panel_up->panel->texture()->file(),
                    testing::EndsWith("panel_up_" + PF::tostring(land) + ".png"));
        EXPECT_EQ(childrenAt(kSnowZ), snow) << level;
    }
}

}  // namespace
