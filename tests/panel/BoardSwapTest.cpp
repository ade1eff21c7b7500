/*
 * Follows a swap from the touch to the end of the falls, and checks which touches count as a swap
 * at all. The BoardSwap cases drag, tap or wait on a board with one prepared match and look at the
 * moves left, the sounds and the lock. The BoardFalls cases draw gaps, portals or spawn points, or
 * set sprites and cells by hand, and check where pieces come to rest and how long they take. Both
 * lean on BoardTest, whose start() settles the board and empties the sound log first, so counts
 * begin at zero for each board.
 */
#include <ctime>

#include "panel/BoardTest.h"

using engine::Vec2;

namespace {

class BoardSwap : public BoardTest {
protected:
    // Moving the 0 at (1, 2) down to (0, 2) completes 0 0 0 in the bottom row and lifts the 1 to
    // (1, 2).
    static constexpr const char* kOneMatch = R"(. . . @
                                                . . . .
                                                . . 0 .
                                                0 0 1 .)";

    /// Drags from the middle of a cell by so many cells.
    void dragBy(CellPoint from, Vec2 cells) {
        // Measuring between two neighbouring cells on the screen lets callers give drags in cells,
        // whatever the scale of the view.
        const float size = distance(locationOf({0, 0}), locationOf({0, 1}));
        drag(locationOf(from), locationOf(from) + cells * size, 1);
    }
};

using BoardFalls = BoardTest;

}  // namespace

TEST_F(BoardSwap, RunsFromTheTouchThroughTheClearToTheFall) {
    start(kOneMatch);
    const SpriteCandy* const dragged = piece(1, 2);
    swap({1, 2}, {0, 2});
    EXPECT_EQ(g->pub_moves_left, kMoves - 1);
    EXPECT_FALSE(isBoardOpen());

    // is_downing() holds during the slide of the swap as well as during a fall, so it is first
    // awaited as false and further down as true. The clear comes 0.18 + 0.02 = 0.2 s after the
    // touch.
    EXPECT_NEAR(secondsUntil([&] { return !view().is_downing(); }), 0.18, kFrame);
    EXPECT_EQ(dragged->position(), view().of_get_pos(0, 2));
    EXPECT_NEAR(secondsUntilSound("clear_box"), 0.02, kFrame);
    EXPECT_TRUE(looksLike("_ _ _ ."));
    EXPECT_NEAR(secondsUntil([&] { return view().is_downing(); }), 0.3, kFrame);

    settle();
    // Three columns have dropped by one, which leaves the gaps at the top, and the 1 is back in
    // the bottom row.
    EXPECT_TRUE(looksLike(R"(_ _ _ @
                             . . . .
                             . . . .
                             . . 1 .)"));
    EXPECT_GT(goals().score, 0);
}

TEST_F(BoardSwap, ThatMatchesNothingComesBackAndCostsNoMove) {
    start(kOneMatch);
    // Up at (1, 1) the 0 has only the one at (1, 2) beside it, so there is no run of three.
    swap({0, 1}, {1, 1});
    EXPECT_EQ(sounds.count("no_swap"), 1);
    EXPECT_NEAR(secondsUntil([&] { return !view().ib_locked; }), 0.5, kFrame);
    settle();
    EXPECT_TRUE(looksLike(kOneMatch));
    EXPECT_EQ(g->pub_moves_left, kMoves);
}

TEST_F(BoardSwap, GoesWhereTheDragPoints) {
    const struct {
        Vec2 cells;
        bool swaps;
    } kDrags[] = {
        {{0, -0.04f}, false},  {{0, -0.07f}, true},    {{0.3f, -2}, true},
        {{0.2f, -0.3f}, true}, {{0.3f, -0.2f}, false},
    };
    // A drag needs somewhere between 0.04 and 0.07 of a cell to count, and one of two cells still
    // swaps with the direct neighbour. The longer direction decides: (0.2, -0.3) goes down and
    // makes the match, while (0.3, -0.2) goes right, matches nothing and costs no move.
    for (const auto& [cells, swaps] : kDrags) {
        SCOPED_TRACE(testing::Message() << cells.x << ", " << cells.y);
        start(kOneMatch);
        dragBy({1, 2}, cells);
        EXPECT_EQ(g->pub_moves_left, swaps ? kMoves - 1 : kMoves);
    }
}

TEST_F(BoardSwap, IsNotMadeByTwoTaps) {
    start(kOneMatch);
    press(locationOf({1, 2}));
    EXPECT_TRUE(view().touch_light);
    release(locationOf({1, 2}));
    EXPECT_FALSE(view().touch_light);
    tapCell({0, 2});
    EXPECT_EQ(sounds.count("switch"), 2);
    EXPECT_TRUE(isBoardOpen());
}

TEST_F(BoardSwap, IsRefusedInSilenceByWallsAndCovers) {
    start(LevelPicture(R"(. . .  . @
                          . . 0o . .
                          0 0 .  0 .
                          . . 0l . .)")
              .screen("bar", "1,2,1,3"));
    // Each of these three pieces would complete 0 0 0 in row 1 if it reached (1, 2), so the lack
    // of a match is not what stops it. One is under oil, one is locked, and the third is behind
    // the bar.
    for (const CellPoint from : {CellPoint(2, 2), {0, 2}, {1, 3}}) {
        swap(from, {1, 2});
        swap({1, 2}, from);
        EXPECT_TRUE(isBoardOpen());
    }
    EXPECT_EQ(sounds.count("no_swap"), 0);
}

TEST_F(BoardSwap, IsIgnoredWhileAMoveRuns) {
    start(kOneMatch);
    swap({1, 2}, {0, 2});
    // After 0.25 s the match is cleared and the fall, due at 0.5 s, has not begun. A swap of the
    // same piece would cost a second move if it got through.
    run(0.25);
    swap({3, 3}, {2, 3});
    EXPECT_EQ(g->pub_moves_left, kMoves - 1);
    EXPECT_EQ(cell(3, 3).tool, ToolKind::same);
}

TEST_F(BoardSwap, IsHintedEverySevenIdleSeconds) {
    start(kOneMatch);
    const auto wiggles = [&] { return piece(1, 2)->rotation() != 0; };
    tapCell({2, 0});
    // The tolerance allows a first hint from 6 to 7 s after the tap.
    EXPECT_NEAR(secondsUntil(wiggles), 6.5, 0.5 + kFrame);
    EXPECT_NE(piece(0, 2)->rotation(), 0);
    run(1.3);
    EXPECT_FALSE(wiggles());
    // Counted from the start of the first hint, so the 1.3 s run above are part of the 7.
    EXPECT_NEAR(secondsUntil(wiggles), 7, kFrame);
}

TEST_F(BoardSwap, ThatClearsMoreThanThirtyPiecesIsPraised) {
    const auto praises = [&] {
        return sounds.count("excited") + sounds.count("petfect") + sounds.count("amazeing");
    };
    for (const int pieces : {30, 31}) {
        start(kOneMatch);
        swap({1, 2}, {0, 2});
        // The match itself adds three pieces: 27 + 3 = 30 earns no praise, 28 + 3 = 31 earns one.
        // Which of the three sounds plays is left open.
        view().target->move_clear_count = pieces - 3;
        settle();
        EXPECT_EQ(praises(), pieces - 30);
    }
}

TEST_F(BoardFalls, CascadeWithoutCostingAMove) {
    start(R"(. . . . @
             . . . . .
             . 1 0 . .
             0 0 1 1 .)");
    // The first clear drops two 1s beside the one at (0, 3), and they clear as a second run: 3 + 3
    // = 6 pieces.
    move({1, 2}, {0, 2});
    EXPECT_EQ(goals().move_clear_count, 6);
    EXPECT_EQ(sounds.count("clear_box"), 2);
    EXPECT_EQ(g->pub_moves_left, kMoves - 1);
}

TEST_F(BoardFalls, BringNewPiecesInOneCellApart) {
    start(LevelPicture(R"(0 . . @
                          0 . . .
                          . 0 . .
                          . . . .)")
              .screen("new", "3,0"));
    swap({1, 1}, {1, 0});
    secondsUntilSound("clear_box");
    secondsUntil([&] { return view().is_downing(); });
    for (int order = 1; order <= 3; ++order) {
        EXPECT_EQ(piece(order, 0)->spawn_order, order);
        // The pieces bound for rows 1, 2 and 3 wait above the board at rows 6, 7 and 8, out of
        // sight.
        EXPECT_EQ(piece(order, 0)->position(), view().of_get_pos(3 + order + 2, 0));
        EXPECT_FALSE(piece(order, 0)->isVisible());
    }
    settle();
}

TEST_F(BoardFalls, TakeTheirTimeByTheDistanceAndBounceIntoPlace) {
    start(". . . @ \n . . . . \n . . . . \n . . . .");
    SpriteCandy& falling = *piece(0, 0);
    // Lifts the piece by hand and lets it fall back to its own cell, so the board's cells stay as
    // they are and only the sprite moves.
    const auto secondsToLand = [&](int rows, bool fast) {
        falling.setPosition(view().of_get_pos(rows, 0));
        falling.down_path = {{rows, 0}, {0, 0}};
        falling.do_down_path(fast);
        const double before = elapsed();
        secondsUntil([&] { return !falling.ib_downing_2; });
        EXPECT_LT(distance(falling.position(), view().of_get_pos(0, 0)), 0.01);
        EXPECT_FLOAT_EQ(falling.scaleY(), view().symbol_scale_y);
        return elapsed() - before;
    };
    // A cell is 115 pixels, a fall overshoots by a tenth of one, and the landing takes 0.3 s.
    EXPECT_NEAR(secondsToLand(3, false), 3.1 * 115 / 533.3 + 0.3, kFrame);
    EXPECT_NEAR(secondsToLand(3, true), 3.1 * 115 / 685.7 + 0.3, kFrame);
    // At the slow speed six rows would take 6.1 × 115 / 533.3, about 1.32 s, but the expected fall
    // lasts just 1 s.
    EXPECT_NEAR(secondsToLand(6, false), 1 + 0.3, kFrame) << "a long fall is hurried";
}

TEST_F(BoardFalls, CanBeEvenedOutWhereTheyAreNearlyACellApart) {
    start(". . . @ \n . . . . \n . . . . \n . . . .");
    const Vec2 slightly(0, 2);
    const Vec2 far(0, 20);
    piece(1, 0)->setPosition(view().of_get_pos(1, 0) + slightly);
    piece(2, 0)->setPosition(view().of_get_pos(2, 0) + far);
    // The flags put the view in the state of a running fall without a real one. One update then
    // has to pull in the piece that is 2 pixels off and leave the one that is 20 off.
    for (int row = 0; row < 3; ++row) piece(row, 0)->ib_downing = true;
    view().ib_locked = true;
    layer().update(kFrameSeconds);
    EXPECT_EQ(piece(1, 0)->position(), view().of_get_pos(1, 0));
    EXPECT_EQ(piece(2, 0)->position(), view().of_get_pos(2, 0) + far);
}

TEST_F(BoardFalls, SlideUnderObstaclesAndPassPortals) {
    start(LevelPicture(R"(. B 1 # 1 # @
                          . _ A # 0 # .
                          . . . # # # .
                          . . . # _ # .)")
              .screen("from", "0,4:2,4"));
    // The gap under B cannot be filled from straight above, so the piece at (3, 0) slides into it.
    // The 0 at (2, 4) comes out of the portal at (0, 4), and the 1 above it moves down one cell.
    EXPECT_TRUE(looksLike(R"(_ B 1 # _ # @
                             . . A # 1 # .
                             . . . # # # .
                             . . . # 0 # .)"));
}

TEST_F(BoardFalls, ComeToRestAtOnceInALoopOfPortals) {
    // Each of the two columns feeds its top from its own bottom, so its pieces could go round for
    // ever. Processor time is measured because the other waits count frames and would not show one
    // that takes long to work out.
    const std::clock_t before = std::clock();
    start(LevelPicture(R"(_ # 1 # @
                          0 # _ # .
                          _ # _ # .
                          _ # 1 # .)")
              .screen("from", "3,0:0,0\n3,2:0,2"));
    EXPECT_LT(std::clock() - before, 5 * CLOCKS_PER_SEC);
    EXPECT_TRUE(isBoardOpen());
    EXPECT_EQ(board().of_count_symbol(0), 1);
    EXPECT_EQ(board().of_count_symbol(1), 2);
}

TEST_F(BoardFalls, EndWhenAMatchCannotBeCleared) {
    // Leaving wind takes no hit, so the scan finds this run again and again.
    start(R"(. . . @
             . . . .
             . . . .
             . . . .)");
    // The cells are changed directly, so each sprite has to be renewed as well, or settle() would
    // find the two at odds.
    for (int col = 0; col < 3; ++col) {
        board().cells[0][col].symbol = 0;
        board().cells[0][col].wind = WindState::leaving;
        view().of_init_symbol_single(0, col);
    }
    tapBooster("hammer");
    tapCell({3, 0});
    settle();
    EXPECT_TRUE(isBoardOpen());
}
