/*
 * Plays small levels and checks the row of booster buttons: what they show, and how a booster is
 * armed, spent, bought or held back by a lesson. The tests set counts through booster(), open a
 * level with play(), tap through the session and read the button back with face(). Counts set
 * before play() are in place when the level opens; one changed during play needs a refresh before
 * the button shows it.
 */
#include "dialog/DialogBuyCoin1.h"
#include "dialog/DialogBuyMagic.h"
#include "engine/input/EventDispatcher.h"
#include "harness/Profile.h"
#include "support/LevelSceneTest.h"

using testing::Contains;

namespace {

class BoosterBar : public LevelSceneTest {
protected:
    /// What a booster's button shows: its count, "+" to buy or "locked", and "!" when it is armed.
    static std::string face(const std::string& name) {
        // The parts are joined in a fixed order, so an armed booster with one left reads "1!", and
        // one that has run out reads "+" without a number.
        const CandyMagicOne& magic = booster(name);
        std::string shown = magic.button_gaming->isEnabled() ? "" : "locked";
        if (magic.label_number->isShowing()) shown += magic.label_number->text();
        if (magic.node_add->isShowing()) shown += "+";
        if (magic.node_doing->isShowing()) shown += "!";
        return shown;
    }

    // Nests two records in the level's help: the booster to teach and the cell 4,3, which the
    // lesson test taps once the hammer is armed.
    static LevelPicture withLessonOn(const std::string& name) {
        return withMoves(10).set("help", PF::create_key("helping_magic_gaming", name) +
                                             PF::create_key("helping_magic_gaming_points", "4,3"));
    }
};

TEST_F(BoosterBar, ShowsWhatIsOwnedGrantedGoneOrLocked) {
    booster("hammer").pub_count = 12;
    booster("reset").pub_count = 0;
    // "same" is left out of the list, so its button is disabled and refuses the tap further down.
    play(withMoves(10).set("magic_gaming", "hammer,reset,cross"));
    EXPECT_EQ(face("hammer"), "12");
    EXPECT_EQ(face("reset"), "+");
    EXPECT_EQ(face("same"), "locked");

    // The button adds what is owned to what is granted for this game: 1 + 2 = 3.
    booster("cross").pub_count_gaming = 2;
    engine::events().post("RefreshProp");
    EXPECT_EQ(face("cross"), "3");

    session.tapBooster("same");
    EXPECT_FALSE(booster("same").ib_doing);
}

TEST_F(BoosterBar, OneBoosterAtATimeIsArmedAndASecondTapDisarmsIt) {
    play(withMoves(10));
    session.tapBooster("hammer");
    EXPECT_EQ(face("hammer"), "1!");
    // Use is reported at the arming, while the count still reads 1 and no cell has been chosen.
    EXPECT_THAT(analytics.calls(), Contains("use(hammer, 1, 30)").Times(1));

    session.tapBooster("exchange");
    EXPECT_EQ(face("hammer"), "1");
    EXPECT_EQ(face("exchange"), "1!");

    // One cell of the exchange is picked already; disarming has to drop it too, or it would stay
    // selected with no booster armed.
    session.tapCell({2, 2});
    ASSERT_EQ(session.view().selected_points.size(), 1u);
    session.tapBooster("exchange");
    EXPECT_EQ(face("exchange"), "1");
    EXPECT_TRUE(session.view().selected_points.empty());
}

TEST_F(BoosterBar, IsDeafDuringAMove) {
    play(withMoves(10));
    // Nothing waits for the board after this match, so the tap lands while the move is still
    // running.
    matchReds();
    session.tapBooster("hammer");
    EXPECT_EQ(face("hammer"), "1");
    EXPECT_EQ(sounds.count("button_clicked"), 0);
}

TEST_F(BoosterBar, TheReshuffleIsSpentAtOnceAndCountsTowardsTheDailyTask) {
    play(withMoves(10));
    session.tapBooster("reset");
    // The reshuffle needs no cell: the one tap starts the jump, takes the count from 1 to 0 and
    // saves it, and leaves the ten moves alone.
    EXPECT_TRUE(session.view().is_jumping());
    EXPECT_EQ(face("reset"), "+");
    EXPECT_EQ(savedWallet().of_get_magic("reset").pub_count, 0);
    EXPECT_EQ(g->pub_task->today_real_use_magic, 1);
    EXPECT_EQ(sounds.count("jingtan"), 1);
    EXPECT_EQ(g->pub_moves_left, 10);
}

TEST_F(BoosterBar, ABoosterThatIsGoneCanBeBoughtWhileTheClockWaits) {
    booster("same").pub_count = 0;
    g->pub_magic->pub_money1 = 40;
    play(withSeconds(60));
    session.tapBooster("same");
    // Read with the dialog already open, so a clock that went on would show a drop after the ten
    // seconds below.
    const int seconds = g->pub_time_left;
    EXPECT_EQ(session.textOf("label_coins"), "40");
    EXPECT_THAT(static_cast<engine::Sprite*>(session.find("sprite_magic"))->texture()->file(),
                testing::EndsWith("buytool_same.png"));
    session.run(10);
    EXPECT_EQ(g->pub_time_left, seconds);

    sounds.clear();
    click("button_buy");
    EXPECT_THAT(sounds.played(), testing::ElementsAre("button_clicked", "award"));
    EXPECT_THAT(analytics.calls(), Contains("buy(same, 1, 40)"));
    EXPECT_EQ(savedWallet().pub_money1, 0);
    EXPECT_EQ(savedWallet().of_get_magic("same").pub_count, 1);
    EXPECT_EQ(face("same"), "1");
    EXPECT_TRUE(layer().ib_playing);
}

TEST_F(BoosterBar, APurchaseThatIsACoinShortOffersCoinsAndCanBeLeft) {
    booster("cross").pub_count = 0;
    // One coin below the price of 35.
    g->pub_magic->pub_money1 = 34;
    play(withMoves(10));
    session.tapBooster("cross");
    click("button_buy");
    EXPECT_TRUE(session.find<DialogBuyCoin1>());

    // The first close leaves the coin offer and the second leaves the purchase. Play stays halted
    // in between, because the purchase dialog is still open.
    click("button_close");
    EXPECT_FALSE(layer().ib_playing);
    click("button_close");
    session.run(0.5);
    EXPECT_FALSE(session.find<DialogBuyMagic>());
    EXPECT_TRUE(layer().ib_playing);
    EXPECT_EQ(face("cross"), "+");
    EXPECT_EQ(g->pub_magic->pub_money1, 34);
}

TEST_F(BoosterBar, ALessonShutsTheBoardAndTheOtherButtonsUntilItsBoosterIsArmed) {
    play(withLessonOn("hammer"));
    session.tapBooster("cross");
    matchReds();
    EXPECT_EQ(face("cross"), "1");
    EXPECT_EQ(g->pub_moves_left, 10);

    session.tapBooster("hammer");
    // A second tap would normally disarm the hammer; during its lesson it stays armed.
    session.tapBooster("hammer");
    EXPECT_EQ(face("hammer"), "1!");
    session.tapCell({4, 3});
    session.waitForBoard();
    EXPECT_EQ(face("hammer"), "+");
}

TEST_F(BoosterBar, ALessonEndsWhenItsBoosterIsGone) {
    play(withLessonOn("hammer"));
    booster("hammer").pub_count = 0;
    matchReds();
    EXPECT_EQ(g->pub_moves_left, 9);

    booster("hammer").pub_count = 1;
    play(withLessonOn("hammer"));
    // The count drops to 0 after the level has opened, so the lesson has begun before its booster
    // goes.
    booster("hammer").pub_count = 0;
    session.tapBooster("hammer");
    EXPECT_TRUE(session.find<DialogBuyMagic>());
    EXPECT_EQ(session.board().helping_magic_gaming, "");
}

TEST_F(BoosterBar, ALessonsBoosterCannotBeUsedBeforePlayStarts) {
    profile::useLevelText(1, withLessonOn("reset").text());
    // Opened without play(), so the tap comes before the level has started. An accepted reshuffle
    // would be spent at once, so the "1" shows it was refused.
    session.open(1);
    session.tapBooster("reset");
    EXPECT_EQ(face("reset"), "1");
}

}  // namespace
