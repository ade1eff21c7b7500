// Where a level's dialogs lead: on with play, to another try, to the next level or to the map.

#include "dialog/DialogAskGoonVedio.h"
#include "dialog/DialogBuyCoin1.h"
#include "dialog/DialogBuyLife.h"
#include "dialog/DialogDiscount.h"
#include "dialog/DialogSelect.h"
#include "engine/input/EventDispatcher.h"
#include "harness/Profile.h"
#include "panel/PanelUp.h"
#include "support/Dimming.h"
#include "support/LevelSceneTest.h"
#include "support/LogCapture.h"

namespace {

// Drives a level into its pause, win, loss and continue dialogs and checks where their buttons
// lead and what they cost in lives, coins, moves or seconds. A test reaches a dialog through the
// helpers of LevelSceneTest, presses buttons by name, and then compares the running state in g
// with the wallet as it was saved. A level that was started anew is told from the first one by the
// address of its layer. Some tests also measure how bright the screen is while one dialog follows
// another.
class LeavingALevel : public LevelSceneTest {
protected:
    /// The running level, if it is another than the one that the test began with.
    LayerGame* newLevel() {
        // Gives null as well when no level is running, so a test that has ended on the map does
        // not pass for one with a new level.
        LayerGame* const running = session.find<LayerGame>();
        return running == &layer() ? nullptr : running;
    }

    void retryFromPause() {
        tapPause();
        click("button_retry");
    }
};

TEST_F(LeavingALevel, QuittingFromThePauseCostsALife) {
    play(withMoves(10));
    tapPause();
    click("button_home");
    EXPECT_TRUE(isOnMap());
    EXPECT_EQ(savedWallet().pub_life, 4);
    EXPECT_EQ(sounds.music(), "music_menu");
    EXPECT_FALSE(g->pub_stage->ib_show_loading);
}

TEST_F(LeavingALevel, RetryingFromThePauseCostsOneLifeAndOffersTheLevelAfresh) {
    play(withMoves(10), 3);
    // The match changes score and moves first, so that "10" and "0" further down prove a reset and
    // not an untouched level.
    matchReds();
    session.waitForBoard();
    retryFromPause();
    EXPECT_EQ(savedWallet().pub_life, 4);

    click("button_play");
    ASSERT_TRUE(newLevel());
    EXPECT_EQ(newLevel()->panel_up->label_level->text(), "3");
    EXPECT_EQ(newLevel()->panel_up->label_moves->text(), "10");
    EXPECT_EQ(newLevel()->panel_up->label_score->text(), "0");
    // The life went with the retry; Play must not take a second one.
    EXPECT_EQ(savedWallet().pub_life, 4);
    EXPECT_EQ(g->pub_dialog_count, 0);
}

TEST_F(LeavingALevel, ALossCostsALifeAndItsPanelLeadsToAnotherTryOrTheMap) {
    lose();
    EXPECT_EQ(savedWallet().pub_life, 4);
    click("button_retry");
    EXPECT_FALSE(session.shows("gift_pass"));
    click("button_play");
    EXPECT_TRUE(newLevel());

    lose();
    click("button_close");
    EXPECT_TRUE(isOnMap());
    // Two losses bring the wallet from 5 to 4 and then to 3, and the try in between costs nothing
    // by itself.
    EXPECT_EQ(savedWallet().pub_life, 3);
}

TEST_F(LeavingALevel, NextLeavesANewlyOpenedLevelForTheMapToOffer) {
    win();
    click("button_continue");
    EXPECT_TRUE(isOnMap());
    // The offer opens on the map only after a while, so the test waits for it.
    secondsUntil([&] { return session.find<DialogSelect>(); });
    EXPECT_TRUE(session.shows("button_play"));
    EXPECT_EQ(g->pub_level, 2);
    EXPECT_EQ(savedWallet().pub_life, 5);
}

TEST_F(LeavingALevel, NextOffersALevelThatWasOpenAlreadyOnTheSpot) {
    // The index counts from zero: 1 opens level 2, the one that pub_level names after the win.
    g->pub_stage->of_open_level(1);
    win();
    click("button_continue");
    EXPECT_TRUE(session.find<DialogSelect>());
    EXPECT_FALSE(isOnMap());
    EXPECT_EQ(g->pub_level, 2);

    click("button_close");
    EXPECT_TRUE(isOnMap());
}

TEST_F(LeavingALevel, ARefusedLevelLeadsToTheMapAndNoDialog) {
    // Each button is paired with the level it leads to: continue goes on to level 2, retry goes
    // back to level 1.
    for (const auto& [button, broken] : {std::pair{"button_continue", 2}, {"button_retry", 1}}) {
        session.startOver(1);
        win();
        // The text is emptied only after the win, so the level being played is not affected.
        profile::useLevelText(broken, "");
        const LogCapture log;
        click(button);
        // Ten seconds give a dialog that comes late the time to show up.
        session.run(10);
        EXPECT_TRUE(log.contains(CandyManager::kRefusedMessage)) << button;
        EXPECT_TRUE(isOnMap());
        EXPECT_FALSE(session.find<DialogSelect>());
    }
}

TEST_F(LeavingALevel, NothingOfAClosedLevelReachesTheOneThatIsOffered) {
    play(withSeconds(60, 12));
    // A reference to the label's own text, so it follows the label without being fetched again.
    const std::string& counter = layer().panel_up->target_slots[0].label->text();
    matchReds();
    session.waitForBoard();
    tapPause();
    // A picture on its way to the counter and a failure just declared are both left unfinished
    // when the retry closes the level.
    layer().panel_up->of_play_target_add({"target_s0.png"}, 0, 0);
    session.view().do_finish_fail(GameFailReason::no_way);
    click("button_retry");
    // If the picture had already landed, the checks below would prove nothing about late arrivals.
    ASSERT_NE(counter, "8") << "the picture is still to arrive";

    // The event, the back key and thirty seconds give whatever remains of the closed level its
    // chance to act.
    engine::events().post("RefreshProp");
    session.key(engine::Key::Back);
    session.run(30);
    // The picture does land on the old counter, while time, progress and lives in g stay those of
    // the offered level. Four lives mean that the retry was paid for once and the failure cost
    // nothing more.
    EXPECT_EQ(counter, "8");
    EXPECT_FALSE(session.isOver());
    EXPECT_EQ(g->pub_dialog_count, 1);
    EXPECT_EQ(g->pub_time_left, 60);
    EXPECT_EQ(g->pub_target->progress_s0, 0);
    EXPECT_EQ(savedWallet().pub_life, 4);

    click("button_play");
    ASSERT_TRUE(newLevel());
    EXPECT_EQ(newLevel()->panel_up->target_slots[0].label->text(), "12");
    EXPECT_TRUE(booster("hammer").button_gaming->isDescendantOf(newLevel()));
}

TEST_F(LeavingALevel, PlayWaitsForALifeAndTakesOneThatHasGrownBack) {
    // The retry takes the last life, so Play finds none and opens DialogBuyLife.
    leaveOneLife();
    play(withMoves(10));
    retryFromPause();
    click("button_play");
    EXPECT_TRUE(session.find<DialogBuyLife>());
    EXPECT_FALSE(newLevel());

    click("button_close");
    // Long enough for a life to grow back; without it the second Play would end at the same
    // dialog.
    session.step(600);
    click("button_play");
    EXPECT_TRUE(newLevel());
}

/// A dialog's dimming fades in as it opens and out as it closes.
constexpr int kDimmingLeeway = 3;

TEST_F(LeavingALevel, TheScreenStaysAsDarkWhileADialogHandsOverToTheNext) {
    // One way from a dialog to the next: reach brings up the first, button leaves it, and followed
    // tells whether the second has come.
    struct HandOver {
        const char* what;
        std::function<void()> reach;
        const char* button;
        std::function<bool()> followed;
    };
    const auto lose_panel = [this] { return session.isOver(); };
    const auto level_offer = [this] { return session.find<DialogSelect>() != nullptr; };
    const HandOver hand_overs[] = {
        {"refused moves", [this] { runOut(withMoves(1)); }, "button_close", lose_panel},
        {"refused time", [this] { runOut(withSeconds(3)); }, "button_close", lose_panel},
        {"a retry from the pause", [this] { play(withMoves(10)), tapPause(); }, "button_retry",
         level_offer},
        {"a retry after a loss", [this] { lose(); }, "button_retry", level_offer},
        {"the next level after a win", [this] { g->pub_stage->of_open_level(1), win(); },
         "button_continue", level_offer},
    };
    for (const HandOver& hand_over : hand_overs) {
        SCOPED_TRACE(hand_over.what);
        hand_over.reach();
        // The dimming needs time to fade in fully before it can serve as the measure.
        session.run(1);
        const int dark = brightness(session);
        ASSERT_LT(dark, 128) << "a dialog dims the screen";

        session.tapNamed(hand_over.button);
        // A brighter moment would mean a gap between the two dimmings, a darker one that they
        // overlap at full strength. With dark at 60, readings from 57 to 63 pass.
        const Brightness seen = brightnessOver(session, 1);
        EXPECT_LE(seen.most, dark + kDimmingLeeway);
        EXPECT_GE(seen.least, dark - kDimmingLeeway);
        EXPECT_TRUE(hand_over.followed());
        EXPECT_EQ(brightness(session), dark);
    }
}

class ContinueOffer : public LevelSceneTest {
protected:
    using LevelSceneTest::LevelSceneTest;

    // Opens the offer over a level that still has moves, so the result can be told from the moves
    // left.
    void offerVideo() { DialogAskGoonVedio::make(&layer(), 999, &layer()); }
};

TEST_F(ContinueOffer, ThirtyCoinsBuyFiveMovesEveryTime) {
    // Enough for exactly two offers at 30 coins each.
    g->pub_magic->pub_money1 = 60;
    runOut(withMoves(1));
    EXPECT_EQ(session.textOf("label_coins"), "30");
    EXPECT_EQ(sounds.count("AddSteps"), 1);
    click("button_goon");
    // A second tap on the same button must not be charged: 30 coins are left, not 0.
    session.tapNamed("button_goon");
    EXPECT_EQ(savedWallet().pub_money1, 30);
    EXPECT_EQ(layer().panel_up->label_moves->text(), "5");

    session.run(0.5);
    // With one move left, the next match uses up the level and brings the offer back.
    g->pub_moves_left = 1;
    matchBlues();
    session.waitForBoard();
    click("button_goon");
    EXPECT_EQ(savedWallet().pub_money1, 0);
    EXPECT_EQ(g->pub_moves_left, 5);
    EXPECT_EQ(savedWallet().pub_life, 5);
}

TEST_F(ContinueOffer, ThirtyCoinsBuyTwentySecondsButNoMoreThanTheLevelHas) {
    // The clock is first read after one tick. In the 30-second level 21 seconds are granted and 20
    // show; in the 15-second level the grant is capped at 15 and 14 show.
    for (const auto& [total, shown] : {std::pair{30, "0:20"}, {15, "0:14"}}) {
        g->pub_magic->pub_money1 = 30;
        runOut(withSeconds(total));
        click("button_goon");
        const std::string& clock = layer().panel_up->label_time->text();
        EXPECT_LE(secondsUntil([&] { return clock != "0:00"; }), 1);
        EXPECT_EQ(clock, shown);
        EXPECT_TRUE(layer().of_can_touch_button());

        // The bought time runs out as well, and the level makes its offer a second time.
        secondsUntil([&] { return session.isContinueOffered(); });
        EXPECT_EQ(g->pub_goon_count, 2);
    }
}

TEST_F(ContinueOffer, ForTimeNeverLeavesLessThanThereWas) {
    struct Case {
        int total;
        int left;
        int after;
    };
    // 21 seconds are added, up to the level's total: 0 becomes 21, and 50 + 21 = 71 is cut to 60.
    // With 5 left in a level of 3 the cap would take time away, so the 5 stay.
    for (const auto& [total, left, after] : {Case{60, 0, 21}, {60, 50, 60}, {3, 5, 5}}) {
        play(withSeconds(total));
        g->pub_time_left = left;
        layer().doDialogAction(nullptr, DialogAction::goon_time_coins);
        EXPECT_EQ(g->pub_time_left, after) << total << " s, " << left << " left";
        EXPECT_TRUE(layer().ib_playing);
    }
}

TEST_F(ContinueOffer, RefusingOpensTheLosePanelAndOnlyTheTimeOfferClicks) {
    for (const auto& [level, clicks] : {std::pair{withMoves(1), 0}, {withSeconds(3), 1}}) {
        runOut(level);
        click("button_close");
        EXPECT_THAT(secondsUntil([&] { return session.shows("gift_pass"); }), Takes(0.1));
        EXPECT_EQ(sounds.count("button_clicked"), clicks);
    }
    // Both refusals count as losses, so 5 lives become 3.
    EXPECT_EQ(savedWallet().pub_life, 3);
}

TEST_F(ContinueOffer, StaysOpenUnderTheCoinDialogWhenACoinIsShort) {
    g->pub_magic->pub_money1 = 29;
    runOut(withMoves(1));
    click("button_goon");
    EXPECT_TRUE(session.find<DialogBuyCoin1>());
    EXPECT_EQ(g->pub_magic->pub_money1, 29);
    EXPECT_EQ(g->pub_moves_left, 0);

    // The missing coin arrives while the coin dialog is open. The offer underneath has to take it
    // into account, since its button is pressed again without being reopened.
    ++g->pub_magic->pub_money1;
    click("button_close");
    click("button_goon");
    EXPECT_EQ(g->pub_moves_left, 5);
    EXPECT_EQ(g->pub_dialog_count, 0);
}

TEST_F(ContinueOffer, ForAVideoIsGrantedOnceHalfASecondAfterTheTap) {
    play(withMoves(10));
    offerVideo();
    EXPECT_TRUE(session.shows("sprite_5moves"));
    EXPECT_FALSE(session.shows("sprite_20seconds"));
    click("button_vedio");
    // The second tap falls within the wait for the grant and must not add another five moves.
    session.tapNamed("button_vedio");
    EXPECT_THAT(secondsUntil([] { return g->pub_moves_left > 10; }), Takes(0.47));
    // Runs past the ten seconds after which an unanswered offer lapses: the moves stay at 10 + 5
    // and the level goes on.
    session.run(15);
    EXPECT_EQ(g->pub_moves_left, 15);
    EXPECT_FALSE(session.isOver());
}

TEST_F(ContinueOffer, ForAVideoLapsesAfterTenSeconds) {
    play(withMoves(10));
    offerVideo();
    // Nobody touches the offer, and the level ends as lost although moves are left.
    EXPECT_THAT(secondsUntil([&] { return session.isOver(); }), Takes(10));
}

class OnALittleScreen : public LevelSceneTest {
protected:
    OnALittleScreen() : LevelSceneTest({.size = kLittleScreen}) {}
};

TEST_F(OnALittleScreen, TheDiscountStandsInForTheCoinDialog) {
    runOut(withMoves(1));
    // On a screen of the default size this button leads to DialogBuyCoin1 when coins are short.
    click("button_goon");
    EXPECT_TRUE(session.find<DialogDiscount>());
    EXPECT_FALSE(session.find<DialogBuyCoin1>());
}

TEST_F(OnALittleScreen, PlayNeedsNoLife) {
    leaveOneLife();
    play(withMoves(10));
    // The back key opens the pause here, in place of a tap on the pause button.
    session.key(engine::Key::Back);
    click("button_retry");
    // Without this check the test could pass just because a life was left; at zero, Play on the
    // default screen asks to buy one.
    ASSERT_EQ(g->pub_magic->pub_life, 0);
    click("button_play");
    EXPECT_NE(session.find<LayerGame>(), &layer());
}

}  // namespace
