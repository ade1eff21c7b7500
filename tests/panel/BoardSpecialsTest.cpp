/*
 * Swaps or matches special pieces on small drawn boards and checks what they clear, when the clear
 * steps come and what is left. A case draws a board, makes a swap, walks through the clear steps
 * with the timed waits of BoardTest and compares pictures on the way. Those waits share one time
 * mark, so an expected time counts from the swap or wait before it, and leaving out a wait changes
 * the next number. Row 0 is the bottom line of a picture. The closing settle() also compares
 * sprites with cells.
 */
#include "panel/BoardTest.h"

namespace {

class BoardSpecials : public BoardTest {
protected:
    /// A board of 7 × 7 with these two pieces at (3, 2) and (3, 3), and three more of colour 0.
    void startWithPair(const std::string& left, const std::string& right) {
        // The other three pieces of colour 0 lie in the corners (6, 0), (6, 6) and (0, 0), too far
        // from the pair to form a run with it, so tests can count on them.
        start(R"(0 . . . . . 0
                 . . . . . . .
                 . . . . . . .
                 . . )" +
              left + " " + right + R"( . . .
                 . . . . . . .
                 . . . . . . .
                 0 . . . . . .)");
    }

    int countTool(int tool) const {
        return std::ssize(
            board().find_playable([=](const CandyCell& it) { return it.of_get_tool() == tool; }));
    }
};

}  // namespace

// The swapped piece closes each run. Going down from (1, 2) to (0, 2) it makes four or five in the
// bottom row; going up from (0, 2) to (1, 2) it makes three across and three upwards at once. A
// row of four leaves a line_col, which stands across the run.
TEST_F(BoardSpecials, AreLeftByLongAndCrossingRuns) {
    const struct {
        const char* picture;
        int tool;
    } kRuns[] = {
        {". . . . . @ \n . . . . . . \n . . 0 . . . \n 0 0 . 0 . .", ToolKind::line_col},
        {". . . . . @ \n . . . . . . \n . . 0 . . . \n 0 0 . 0 0 .", ToolKind::same},
        {". . 0 . . @ \n . . 0 . . . \n 0 0 . . . . \n . . 0 . . .", ToolKind::bomb},
    };
    for (const auto& [picture, tool] : kRuns) {
        start(picture);
        const bool crossing = tool == ToolKind::bomb;
        const CellPoint to(crossing ? 1 : 0, 2);
        swap({crossing ? 0 : 1, 2}, to);
        // The time is not checked here; the wait only leads to the moment when the special has
        // taken its cell.
        secondsUntilSound("create");
        EXPECT_EQ(board().at(to).tool, tool);
        settle();
    }
}

TEST_F(BoardSpecials, LinesSetEachOtherOffStepByStep) {
    start(R"(.  . . .  @
             .  . . .  .
             .  . 0 .  .
             0- 0 . 1| .)");
    swap({1, 2}, {0, 2});
    // The match 0- 0 0 goes first, after the slide of the swap, and 1| still stands. The row blast
    // reaches it 0.3 s later, and its own column follows after another 0.3 s.
    EXPECT_NEAR(secondsUntilClearStep(), 0.2, kFrame);
    EXPECT_TRUE(looksLike("_ _ _ 1| ."));
    EXPECT_NEAR(secondsUntilClearStep(), 0.3, kFrame);
    EXPECT_NEAR(secondsUntilClearStep(), 0.3, kFrame);
    EXPECT_TRUE(looksLike(R"(. . . _ @
                             . . . _ .
                             . . . _ .
                             _ _ _ _ _)"));
    settle();
}

TEST_F(BoardSpecials, BombBlastsOnceWhereItIsAndOnceWhereItLands) {
    start(R"(. . .  . . @
             . . .  0 . .
             . 0 0b . . .
             . . .  . . .)");
    swap({2, 3}, {1, 3});
    secondsUntilClearStep();
    secondsUntilClearStep();
    // The swap made 0 0b 0 in row 1. The 3 × 3 block round (1, 2) is now gone, but the bomb is
    // kept in the middle, since its second blast comes only after it has fallen.
    EXPECT_TRUE(looksLike(R"(. . .  . . @
                             . _ _  _ . .
                             . _ 0b _ . .
                             . _ _  _ . .)"));
    settle();
    EXPECT_EQ(countTool(ToolKind::bomb), 0);
    EXPECT_EQ(sounds.count("tool_bomb"), 2);
}

TEST_F(BoardSpecials, TwoLinesClearACross) {
    startWithPair("1-", "1-");
    swap({3, 2}, {3, 3});
    secondsUntilClearStep();
    // The cross has its centre at (3, 3), the cell swapped to. The picture has five lines, so rows
    // 5 and 6 are not compared.
    EXPECT_TRUE(looksLike(R"(. . . _ . . .
                             _ _ _ _ _ _ _
                             . . . _ . . .
                             . . . _ . . .
                             0 . . _ . . .)"));
    EXPECT_EQ(goals().progress_line_line, 1);
    settle();
}

TEST_F(BoardSpecials, BombAndLineBlastThreeRowsAndThreeColumns) {
    startWithPair("1b", "1-");
    swap({3, 2}, {3, 3});
    // Each time counts from the step before, so the steps come 0.2, 0.5 and 1.4 s after the swap.
    // The picture is compared after the third.
    for (const double seconds : {0.2, 0.3, 0.9}) {
        EXPECT_NEAR(secondsUntilClearStep(), seconds, kFrame);
    }
    EXPECT_TRUE(looksLike(R"(0 . _ _ _ . 0
                             . . _ _ _ . .
                             _ _ _ _ _ _ _
                             _ _ _ _ _ _ _
                             _ _ _ _ _ _ _
                             . . _ _ _ . .
                             0 . _ _ _ . .)"));
    settle();
}

TEST_F(BoardSpecials, SamePieceClearsItsPartnersColour) {
    startWithPair("@", "0");
    swap({3, 2}, {3, 3});
    EXPECT_NEAR(secondsUntilClearStep(), 0.3, kFrame);
    secondsUntilClearStep();
    EXPECT_EQ(board().of_count_symbol(0), 0);
    // Three corner pieces, the partner and the same piece itself make five.
    EXPECT_EQ(goals().move_clear_count, 5);
    settle();
}

TEST_F(BoardSpecials, SameAndLineTurnAColourIntoLinesThatAllFire) {
    startWithPair("@", "0-");
    swap({3, 2}, {3, 3});
    secondsUntilClearStep();
    // A new line may lie either way, so both kinds are added up. The three corner pieces alone
    // give 3.
    EXPECT_GE(countTool(ToolKind::line_row) + countTool(ToolKind::line_col), 3);
    EXPECT_EQ(piece(0, 0)->frame_name, cell(0, 0).of_get_tex_file_symbol(g->ib_use_line_movie));
    settle();
    EXPECT_EQ(board().of_count_symbol(0), 0);
}

TEST_F(BoardSpecials, TwoSamePiecesSweepTheBoardCellByCell) {
    startWithPair("@", "@");
    swap({3, 2}, {3, 3});
    EXPECT_NEAR(secondsUntilSound("tool_same"), 0.3, kFrame);
    EXPECT_NEAR(secondsUntilSound("tool_same"), 0.05, kFrame);
    // Comparing sums leaves open which marker belongs to which cell, and still holds when both
    // have moved equally far in opposite directions.
    EXPECT_EQ(view().same_same_marker1->position() + view().same_same_marker2->position(),
              view().of_get_pos(3, 2) + view().of_get_pos(3, 3));
    // A board of 7 × 7 has 49 cells.
    secondsUntil([&] { return goals().move_clear_count == 49; });
    run(0.5 + kFrame);
    EXPECT_TRUE(spritesOf(view().batch_effect, "same.png").empty());
}

TEST_F(BoardSpecials, EveryPairOfSpecialsIsSpentAndLeavesASoundBoard) {
    const char* const kSpecials[] = {"0-", "0|", "0b", "0f", "@", "O"};
    for (const std::string left : kSpecials) {
        for (const std::string right : kSpecials) {
            // The left piece is the one dragged, so both orders are played: 36 pairs, or 35
            // without fish on fish.
            if (left == "0f" && right == "0f") continue;
            SCOPED_TRACE(testing::Message() << left << " + " << right);
            startWithPair(left, right);
            move({3, 2}, {3, 3});
            EXPECT_EQ(g->pub_moves_left, kMoves - 1);
            EXPECT_GT(goals().move_clear_count, 2);
            EXPECT_TRUE(board().tool_needings.empty() && board().wheel_needings.empty());
        }
    }
}

TEST_F(BoardSpecials, FishWaitsForTheFallAndGoesForJelly) {
    start(R"(.  . . .j @
             .  . . .  .
             .  . 0 .  .
             0f 0 . .  .)");
    swap({1, 2}, {0, 2});
    secondsUntilClearStep();
    // This wait also moves the time mark, so the 1.5 s below count from the moment the list runs
    // empty. By then pieces from above have dropped into (0, 0).
    secondsUntil([&] { return board().tool_needings.empty(); });
    EXPECT_FALSE(cell(0, 0).has_nothing());
    EXPECT_NEAR(secondsUntilClearStep(), 1.5, kFrame);
    EXPECT_EQ(board().of_cal_jelly(), 0);
    settle();
}

TEST_F(BoardSpecials, WheelRollsTwoCellsAndLeavesLinesAcrossItsWay) {
    start(R"(. . . . . @
             . . . . . .
             . . . . . .
             O 1 . . . .)");
    swap({0, 0}, {0, 1});
    // The count is 2 at the start of a roll of two cells and 0 at its end, which makes 0.5 s a
    // cell. The wheel sets out from (0, 1), where the swap put it, and the lines it leaves at (0,
    // 2) and (0, 3) then clear their columns.
    secondsUntil([&] { return view().wheels_rolling == 2; });
    EXPECT_NEAR(secondsUntil([&] { return view().wheels_rolling == 0; }), 1, kFrame);
    EXPECT_TRUE(looksLike("? ? .| .| . ."));
    EXPECT_NEAR(secondsUntilClearStep(), 0.2, kFrame);
    settle();
    EXPECT_TRUE(looksLike("? ? _ _ . ."));
}

TEST_F(BoardSpecials, WheelAndSpecialGoRoundTheWholeRowAndLeaveSpecialsOfThatKind) {
    const std::pair<std::string, const char*> kTracks[] = {
        {"|", ".| ? ? ? .| .l"}, {"b", ".b ? ? ? .b .l"}, {"f", ".f ? ? ? .f .l"}};
    for (const auto& [kind, track] : kTracks) {
        start(". . . . . @ \n . . . . . . \n . . . . . . \n . . O 1" + kind + " . .l");
        swap({0, 2}, {0, 3});
        // From (0, 3) in a row of six, five cells lead over the edge and round to (0, 2), in 5 ×
        // 0.5 = 2.5 s. The locked piece at (0, 5) keeps its kind, while (0, 4) and (0, 0) take on
        // the partner's.
        secondsUntil([&] { return view().wheels_rolling == 5; });
        EXPECT_NEAR(secondsUntil([&] { return view().wheels_rolling == 0; }), 2.5, kFrame);
        EXPECT_TRUE(looksLike(track));
        settle();
    }
}

TEST_F(BoardSpecials, BlastsShakeTheBoardWhichComesBackToItsPlace) {
    startWithPair("@", "0b");
    run(2);
    const auto offset = [&] {
        return distance(view().panel_back->position(), view().panel_back_position);
    };
    swap({3, 2}, {3, 3});
    secondsUntilClearStep();
    EXPECT_NEAR(secondsUntil([&] { return offset() > 0.01; }), 0.2, 2 * kFrame);
    settle();
    EXPECT_LT(offset(), 0.01);
}

TEST_F(BoardSpecials, WheelWithoutItsMarkerDoesNotHoldUpTheMove) {
    start(". . . @ \n . . . . \n . . 0 . \n 0 0 . .");
    // The entry is added by hand on an ordinary piece, with only its point filled in. The match
    // made next must still come to its end with this entry in the list.
    board().wheel_needings.emplace_back(ToolDoingType::wheel).p1 = {0, 3};
    move({1, 2}, {0, 2});
    EXPECT_TRUE(isBoardOpen());
}
