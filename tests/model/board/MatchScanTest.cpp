/*
 * Checks which cells one scan of the board marks for clearing and which special pieces it plans to
 * leave behind. A board is built from a picture whose last line is row 0, do_clear_auto() scans
 * it, and its hits or specials are compared with a second picture. The scan only marks cells;
 * applyHits() carries the marks out, so some tests scan the same board again after applying or
 * resetting them. Others call the neighbour or booster step directly, without a scan.
 */
#include "TestBoard.h"

using testing::IsEmpty;

namespace {

std::string hitsOfScan(const char* picture) {
    TestBoard board(picture);
    board.rules.do_clear_auto();
    return board.hits();
}

std::string specialsOfScan(const char* picture) {
    TestBoard board(picture);
    board.rules.do_clear_auto();
    return board.specials();
}

}  // namespace

// Lock, oil and a line tool do not break a run: column 0 gives three cells and row 1 three more,
// hence 6. The three @ in row 0 do not match each other.
TEST(MatchScan, MarksRunsOfThreeWhateverCoversThem) {
    TestBoard board(R"(1  . 0  0  .
                       1l . .  .  .
                       1  . 0- 0o 0
                       .  @ @  @  .)");
    EXPECT_EQ(board.rules.do_clear_auto(), 6);
    EXPECT_EQ(board.hits(), Picture(R"(n . . . .
                                       n . . . .
                                       n . n n n
                                       . . . . .)"));
    EXPECT_EQ(board.combine, PF::create_matrix(4, 5, 0));
}

TEST(MatchScan, ASquareIsNoMatchAndMakesNoFish) {
    TestBoard board(R"(0 0 .
                       0 0 .)");
    EXPECT_EQ(board.rules.do_clear_auto(), 0);
    EXPECT_EQ(board.specials(), Picture(". . .\n. . ."));

    const IntMatrix colors = board.of_get_color_matrix();
    EXPECT_EQ(board.rules.of_match_box4_left_down(colors, 0, 0, 0),
              (Points{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_THAT(board.rules.of_match_box4_left_down(colors, 0, 1, 0), IsEmpty());
}

TEST(MatchScan, GoodsLeaveOnlyAtAnExit) {
    EXPECT_EQ(hitsOfScan("X X X\n. Y ."), Picture(". . .\n. n ."));
}

TEST(MatchScan, ALongRunLeavesItsSpecialOnItsLastPlainCell) {
    EXPECT_EQ(specialsOfScan("0 0 0 0 ."), Picture(". . . | ."));
    EXPECT_EQ(specialsOfScan("0 0 0 0 0"), Picture(". . . . @"));
    // 0e and 0b are not plain, so the @ falls back to column 2. In the next case no cell of the
    // run is plain and nothing is left.
    EXPECT_EQ(specialsOfScan("0 0 0 0e 0b"), Picture(". . @ . ."));
    EXPECT_EQ(specialsOfScan("0- 0- 0| 0b"), Picture(". . . ."));
    // A column is followed upwards, so its last cell is the top one, row 3.
    EXPECT_EQ(specialsOfScan("0 . .\n0 . .\n0 . .\n0 . ."), Picture("- . .\n. . .\n. . .\n. . ."));
}

TEST(MatchScan, CrossingRunsLeaveABombUnlessOneIsFiveLong) {
    EXPECT_EQ(specialsOfScan(R"(0 . . . 1 1 1 1
                                0 . . . . 1 . .
                                0 0 0 . . 1 . .)"),
              Picture(R"(. . . . . b . .
                         . . . . . . . .
                         b . . . . . . .)"));
    // Five in a row outranks the crossing: the @ goes to the run's end at (2, 4), not to the
    // shared cell (2, 2).
    EXPECT_EQ(specialsOfScan(R"(0 0 0 0 0
                                . . 0 . .
                                . . 0 . .)"),
              Picture(R"(. . . . @
                         . . . . .
                         . . . . .)"));
}

TEST(MatchScan, ASpecialLandsOnTheCellSwappedMostRecently) {
    TestBoard board(R"(. 0 . . .
                       0 1 0 0 .)");
    EXPECT_EQ(board.drag({1, 1}, {0, 1}), ClearAction::normal);
    EXPECT_EQ(board.specials(), Picture(". . . . .\n. | . . ."));

    // Pairs are listed oldest first. The newest pair lies in row 1, outside the run, so the pair
    // before it decides and (0, 0) wins over the older (0, 2).
    board.rules.swap_points = {{0, 2}, {1, 2}, {0, 0}, {1, 0}, {1, 3}, {1, 4}};
    board.rules.do_clear_auto();
    EXPECT_EQ(board.specials(), Picture(". . . . .\n| . . . ."));
}

TEST(MatchScan, SpecialsFireTwoAtATimeFromTheTopAndThreeAfterAWin) {
    TestBoard board(R"(. 1- 0| 1b
                       0- . @  1f)");
    for (const CellPoint point : board.of_get_finish_succ_tool_active()) {
        board.at(point).ib_active = true;
    }
    board.cells[1][1].ib_clearable = false;
    board.cells[0][3].ib_active_force = true;

    board.rules.do_clear_auto();
    // The unclearable piece at (1, 1) does not use up one of the two places, and the forced one at
    // (0, 3) comes on top of them.
    EXPECT_EQ(board.hits(), Picture(". . n n\n. . . n"));

    // This reset drops the marks but leaves the specials active, so the next scan fires them
    // again. After do_remove_clear_status_all() nothing is left to fire.
    board.rules.do_remove_clear_and_combine_status();
    board.ib_finish = true;
    board.rules.do_clear_auto();
    EXPECT_EQ(board.hits(), Picture(". . n n\nn . . n"));

    board.rules.do_remove_clear_status_all();
    EXPECT_EQ(board.rules.do_clear_auto(), 0);
}

TEST(NeighbourHits, ReachEveryObstacleButBugsAndGoods) {
    EXPECT_EQ(hitsOfScan(R"(. B F  J N
                            I 0 0  0 X
                            . . 1o 1l .)"),
              Picture(R"(. n n n .
                         n n n n .
                         . . n . .)"));
}

TEST(NeighbourHits, AddUpOnStonesButNotOnOil) {
    EXPECT_EQ(hitsOfScan(R"(0 0  0
                            C 2o I
                            1 1  1)"),
              Picture(R"(n  n n
                         nn n nn
                         n  n n)"));
}

TEST(NeighbourHits, OfALockedPieceReachOnlyChocolateAndOil) {
    // The last H stays whole because the piece below it is oiled, not locked.
    EXPECT_EQ(hitsOfScan(R"(A  H  J  1o H
                            0l 0l 0l 0l 0o)"),
              Picture(R"(. n . n .
                         n n n n n)"));
}

TEST(NeighbourHits, DependOnWhatClearsThePiece) {
    const auto hits_after = [](ClearReason reason, int wind = WindState::none) {
        TestBoard board("A 0 H");
        board.cells[0][1].wind = wind;
        board.cell_clears[0][1].reasons = {reason};
        board.rules.do_exp_around();
        return board.hits();
    };
    EXPECT_EQ(hits_after(ClearReason::same), Picture("n s n"));
    EXPECT_EQ(hits_after(ClearReason::line), Picture(". l n"));
    EXPECT_EQ(hits_after(ClearReason::bomb), Picture(". b n"));
    EXPECT_EQ(hits_after(ClearReason::fish), Picture(". f ."));
    EXPECT_EQ(hits_after(ClearReason::normal, WindState::standing), Picture(". n ."));
}

TEST(NeighbourHits, OfACakeAlsoReachBugs) {
    TestBoard board("N . J A");
    board.rules.do_exp_around_cake(0, 1);
    EXPECT_EQ(board.hits(), Picture("n . n ."));
}

TEST(ColouredBlocks, YieldQuarterByQuarterToTheirOwnColourAndGoTogether) {
    TestBoard board(R"(. . .
                       M . .
                       0 0 0)");
    board.cells[1][0].stone_color = 0;
    board.cells[1][1].stone_color = 1;
    board.rules.do_clear_auto();
    // Only the quarter of colour 0 takes the hit; its neighbour of colour 1 touches the same run
    // and is spared.
    EXPECT_EQ(board.hits(), Picture(". . .\nc . .\nn n n"));
    board.applyHits();
    EXPECT_EQ(board.rules.do_clear_auto(), 0);

    for (const auto [row, col] : CellPoint::get_block(1, 0)) {
        board.rules.do_clear_cell_by_magic(row, col, true);
    }
    EXPECT_EQ(board.hits(), Picture("c c .\nn c .\n. . ."));
    board.applyHits();

    // No run is left, yet the scan counts 4: once every quarter is worn, the block's cells go
    // together.
    EXPECT_EQ(board.rules.do_clear_auto(), 4);
    EXPECT_EQ(board.hits(), Picture("d d .\nd d .\n. . ."));
    board.applyHits();
    EXPECT_EQ(board.of_count_symbol(SymbolKind::stone), 0);
}

TEST(Boosters, SpareHolesWindAndGoods) {
    TestBoard board("0l # Aw X _ M .");
    // Column -1 lies off the board and must be ignored without an error.
    for (int col = -1; col < 6; ++col) board.rules.do_clear_cell_by_magic(0, col, false);
    EXPECT_EQ(board.hits(), Picture("n . . . n n ."));
}
