/*
 * Drives levels to their end, by moves, clock, timer, bug, lack of moves or win, and checks the
 * delays, sounds and saved results on the way. Most tests build a board with one ready match, make
 * it without waiting for the board to settle, and then measure the time to the next event. Those
 * measurements follow one another, each starting where the last one stopped, so their order
 * matters. Failure is counted first; a continue offer or the lose panel comes later.
 */
#include "panel/BoardTest.h"

namespace {

class BoardEnd : public BoardTest {
protected:
    /// After its one match, the same piece still offers a move.
    static LevelPicture oneMatch(const std::string& extra = ".") {
        return LevelPicture(". . . " + extra + " @ \n . . . . . \n . . 0 . . \n 0 0 . . .");
    }

    // Returns while the match is still being played out, so that the callers can time what
    // follows.
    void makeTheMatch() { swap({1, 2}, {0, 2}); }

    // Takes the count on entry, so a failure that has already happened is not noticed; call it
    // before the failure is due.
    double secondsUntilFailure() {
        const int failures = g->pub_fail_count;
        return secondsUntil([=] { return g->pub_fail_count > failures; });
    }

    // The lives are read before the wait, because one is lost on the way to the panel. Sounds are
    // counted since the start, so the level may be lost just once.
    void expectLosePanelAfter(double seconds) {
        const int lives = g->pub_magic->pub_life;
        EXPECT_NEAR(secondsUntil([&] { return isOver(); }), seconds, kFrame);
        EXPECT_EQ(g->pub_magic->pub_life, lives - 1);
        EXPECT_EQ(sounds.count("gameover"), 1);
        EXPECT_FALSE(g->pub_stage->pub_points[1].ib_opened);
    }
};

using BoardReshuffle = BoardEnd;

}  // namespace

TEST_F(BoardEnd, LastMoveLeadsToAnOfferAndItsRefusalToTheLoss) {
    start(oneMatch().set("moves_total", 1));
    makeTheMatch();
    secondsUntilFailure();
    EXPECT_NEAR(secondsUntil([&] { return isContinueOffered(); }), 1, kFrame);
    run(1);
    secondsUntil([] { return true; });
    tapNamed("button_close");
    expectLosePanelAfter(0.1 + kFrameSeconds);
}

TEST_F(BoardEnd, TimeRunsOutOnlyOnceTheMoveHasSettled) {
    start(oneMatch().set("moves_total", 0).set("time_total", 3));
    secondsUntil([] { return g->pub_time_left == 1; });
    // Leaves about 0.2 seconds on the clock, so that it reaches zero while the match is still
    // running.
    run(0.8);
    makeTheMatch();
    secondsUntil([] { return g->pub_time_left == 0; });
    EXPECT_GT(secondsUntilSound("time_over"), 0.3);
    EXPECT_NEAR(secondsUntil([&] { return isContinueOffered(); }), 1, kFrame);
    run(2);
    EXPECT_EQ(g->pub_fail_count, 1);
    EXPECT_EQ(g->pub_goon_count, 1);
}

TEST_F(BoardEnd, SecondsCollectedAsTheClockRunsOutKeepTheLevelGoing) {
    start(LevelPicture(". . . . @ \n . . . . . \n . . 0 . . \n 0s 0 . . .")
              .set("moves_total", 0)
              .set("time_total", 3));
    secondsUntil([] { return g->pub_time_left == 1; });
    run(0.8);
    makeTheMatch();
    secondsUntil([] { return g->pub_time_left == 0; });
    // The s piece of the match brings 5 seconds after the clock has reached zero, and the level
    // goes on from there.
    secondsUntil([] { return g->pub_time_left == 5; });

    EXPECT_LT(secondsUntil([] { return g->pub_time_left == 4; }), 2);
    EXPECT_TRUE(isBoardOpen());
    EXPECT_EQ(sounds.count("time_over"), 0);
    EXPECT_EQ(g->pub_fail_count, 0);

    EXPECT_NEAR(secondsUntilSound("time_over"), 4, kFrame);
    EXPECT_NEAR(secondsUntil([&] { return isContinueOffered(); }), 1, kFrame);
    EXPECT_EQ(g->pub_fail_count, 1);
}

TEST_F(BoardEnd, TimerAtZeroLosesTheLevel) {
    start(oneMatch(".t1"));
    makeTheMatch();
    secondsUntilFailure();
    EXPECT_EQ(sounds.count("tool_bomb"), 1);
    expectLosePanelAfter(3);
}

TEST_F(BoardEnd, ClockStandsStillBehindTheLosePanel) {
    start(oneMatch(".t1").set("moves_total", 0).set("time_total", 15));
    move({1, 2}, {0, 2});
    ASSERT_TRUE(isOver());
    sounds.clear();
    run(15);
    EXPECT_EQ(sounds.count("warning"), 0);
}

TEST_F(BoardEnd, BugAtTheTopLosesTheLevelOneSwapLater) {
    start(R"(. . . . # # # @
             . . . N # # # .
             . . 0 . . . 1 .
             0 0 . . 1 1 . .)");
    // The first match clears columns 0 to 2 and the second columns 4 to 6, so column 3 is left to
    // the bug. It climbs from (2,3) to the top row and loses the level with the next swap, not on
    // arrival.
    move({1, 2}, {0, 2});
    ASSERT_TRUE(cell(3, 3).has_bug());
    EXPECT_TRUE(isBoardOpen());
    swap({1, 6}, {0, 6});
    secondsUntilFailure();
    expectLosePanelAfter(3);
}

TEST_F(BoardReshuffle, FollowsWhenNoMoveIsLeft) {
    begin(LevelPicture(R"(. . . . . .
                          . . . . . .
                          . . . . . .
                          . . . . . .
                          . . . . . .)")
              .screen("new", ""));
    secondsUntil([&] { return view().settle_count == 1; });
    EXPECT_NEAR(secondsUntilSound("shuffle"), 1, kFrame);
    EXPECT_NEAR(secondsUntil([&] { return !view().is_jumping(); }), 0.5, kFrame);
    EXPECT_NEAR(secondsUntilClearStep(), 0.6, kFrame);
    settle();
    EXPECT_TRUE(isBoardOpen());
    EXPECT_EQ(g->pub_moves_left, kMoves);
}

TEST_F(BoardReshuffle, IsTriedTwiceBeforeTheLevelIsLost) {
    begin(LevelPicture("0 1 . ."));
    secondsUntilSound("shuffle");
    EXPECT_NEAR(secondsUntilSound("shuffle"), 3, kFrame);
    EXPECT_NEAR(secondsUntilFailure(), 2, kFrame);
    expectLosePanelAfter(3);
}

TEST_F(BoardReshuffle, IsNotTriedWithASinglePiece) {
    begin(LevelPicture("0 A A"));
    secondsUntil([&] { return view().settle_count == 1; });
    // The 1 second that otherwise comes before a reshuffle, plus the 2 that follow the last
    // attempt.
    EXPECT_NEAR(secondsUntilFailure(), 1 + 2, kFrame);
}

TEST_F(BoardEnd, WinTurnsTheMovesLeftIntoLinesAndSavesTheStars) {
    start(LevelPicture(". . . . . \n . . . . . \n . . 0 . . \n 0 0 . . .")
              .set("moves_total", 5)
              .set("target_score", 1)
              .set("target_score_star2", 8000)
              .set("target_score_star3", 900000));
    makeTheMatch();
    secondsUntilSound("bonus_time");
    const long score = goals().score;
    // The match spends one of 5 moves. The other 4 become lines worth 2000 each, 8000 in all,
    // which is enough for the second star but far from the third.
    for (int left = 3; left >= 0; --left) {
        EXPECT_NEAR(secondsUntil([=] { return g->pub_moves_left == left; }), left == 3 ? 2.4 : 0.1,
                    kFrame);
    }
    EXPECT_EQ(goals().score, score + 4 * 2000);
    EXPECT_NEAR(secondsUntilClearStep(), 2, kFrame);
    secondsUntilSound("sweet");
    EXPECT_TRUE(board().of_get_finish_succ_tool_active().empty());
    EXPECT_NEAR(secondsUntil([&] { return isOver(); }), 2, kFrame);

    const long finalScore = goals().score;
    loadGame();
    EXPECT_EQ(g->pub_stage->pub_points[0].pub_stars, 2);
    EXPECT_EQ(g->pub_stage->pub_points[0].pub_score_max, finalScore);
    EXPECT_TRUE(g->pub_stage->pub_points[1].ib_opened);
}

TEST_F(BoardEnd, WinOnTimeGivesALineForEveryStartedThreeSeconds) {
    start(LevelPicture(". . . . . \n . . . . . \n . . 0 . . \n 0 0 . . .")
              .set("moves_total", 0)
              .set("time_total", 60)
              .set("target_score", 1));
    makeTheMatch();
    secondsUntil([&] { return view().ib_succ_reached; });
    // Set by hand to get a known remainder: 7 seconds hold two full threes and a started one, so 3
    // lines are paid.
    g->pub_time_left = 7;
    const long score = goals().score;
    secondsUntil([] { return g->pub_time_left == 0; });
    EXPECT_EQ(goals().score, score + 3 * 2000);
    waitForBoard();
    EXPECT_EQ(g->pub_fail_count, 0);
}

TEST_F(BoardEnd, StarsOfTheWinItselfOpenTheDoorBehindIt) {
    start(oneMatch().set("moves_total", 1).set("target_score", 1));
    CandyStageGroup& land = g->pub_stage->pub_groups.front();
    // Ends the first group at level 1 and asks one star for passing it, which just the coming win
    // can supply.
    land.pub_level_last = 1;
    land.pub_stars_need = 1;
    move({1, 2}, {0, 2});
    EXPECT_TRUE(g->pub_stage->pub_points[1].ib_opened);
}

TEST_F(BoardEnd, StepsOfAReplacedLevelLeaveTheNewOneAlone) {
    start(LevelPicture(". . . @ \n . . . . \n . . 0 . \n 0m 0 . ."));
    makeTheMatch();
    // Replaces the level in the middle of the match. The m piece would add moves if a leftover
    // step still ran, and the match would add score.
    g->of_retry();
    run(3);
    EXPECT_EQ(g->pub_moves_left, kMoves);
    EXPECT_EQ(g->pub_target->score, 0);
}
