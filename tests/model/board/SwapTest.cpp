/*
 * Checks what happens when a player swaps two pieces, from choosing the action to the effect that
 * follows. drag() performs a swap and returns its ClearAction; a combination marks its first hits
 * at once and may queue a ToolNeeding for a second phase. The tests then call applyHits() to carry
 * out the first hits before do_need_tool_clearing() marks those of the queued effect. Pictures
 * have row 0 at the bottom, and points are given as row, column. The last tests cover the hints,
 * which search for a swap that would work.
 */
#include "TestBoard.h"

using enum ClearAction;
using testing::IsEmpty;

namespace {

std::string pair(const std::string& left, const std::string& right) {
    // The third piece only widens the board, so that the pair always lies at (0, 0) and (0, 1).
    return left + " " + right + " .";
}

/// The one effect that a combination has queued.
ToolNeeding effectOf(const TestBoard& board) {
    EXPECT_EQ(board.tool_needings.size(), 1u);
    // Returns a copy, so the effect can still be used after the board has moved on. at(0) throws
    // on an empty queue instead of reading past its end.
    return board.tool_needings.at(0);
}

}  // namespace

TEST(Swaps, EveryPairOfPiecesHasItsActionInEitherOrder) {
    const struct {
        const char* a;
        const char* b;
        ClearAction action;
    } cases[] = {
        {"0-", "1|", line_line}, {"0b", "1b", bomb_bomb}, {"0b", "1|", bomb_line},
        {"@", "1", same},        {"@", "1-", same_line},  {"@", "1b", same_bomb},
        {"@", "@", same_same},   {"0f", "@", fish_same},  {"0f", "1|", fish_line},
        {"0f", "1b", fish_bomb}, {"O", "1", wheel},       {"O", "1-", wheel_line},
        {"O", "1b", wheel_bomb}, {"O", "@", wheel_same},  {"O", "1f", wheel_fish},
        {"O", "O", wheel_wheel}, {"O", "1e", wheel},      {"@", "1t5", same},
        {"0f", "1f", none},      {"0-", "1", none},       {"0b", "1k", none},
        {"@", "X", none},        {"O", "J", none},        {"0", "1", none},
    };
    for (const auto& [a, b, action] : cases) {
        TestBoard board(pair(a, b));
        EXPECT_EQ(board.rules.of_get_action(0, 0, 0, 1), action) << a << " with " << b;
        // Dragging from right to left tests the opposite order on a board that of_get_action left
        // untouched.
        EXPECT_EQ(board.drag({0, 1}, {0, 0}), action) << b << " with " << a;
        // A refused swap leaves no trace; an accepted one records both of its cells.
        EXPECT_EQ(board.rules.swap_points.size(), action == none ? 0u : 2u);
    }
}

TEST(Swaps, ASpecialThatIsGoingOffCountsAsAPlainPiece) {
    TestBoard board("0- @ 1b");
    board.cells[0][0].ib_active = true;
    board.cells[0][2].tool_state = BombStage::exploding;
    // Without the two flags these would be same_line and same_bomb. A special already on its way
    // out must not be used a second time in a combination.
    EXPECT_EQ(board.rules.of_get_action(0, 0, 0, 1), same);
    EXPECT_EQ(board.rules.of_get_action(0, 1, 0, 2), same);
}

TEST(Swaps, APlainSwapStandsWhenEitherPieceMakesARun) {
    TestBoard board("0 0 X 0 .");
    EXPECT_EQ(board.rules.of_get_action(0, 2, 0, 3), normal);
    EXPECT_EQ(board.rules.of_get_action(0, 3, 0, 2), normal);
    EXPECT_EQ(board.rules.of_get_action(0, 1, 0, 2), none);
    // Exchanging columns 2 and 0 would give X 0 0 0, which holds a run of three. It is refused
    // because the cells are not neighbours.
    EXPECT_EQ(board.rules.of_get_action(0, 2, 0, 0), none);
    EXPECT_EQ(board.rules.of_get_action(0, 0, 0, -1), none);
}

TEST(Swaps, StartFromACleanBoard) {
    TestBoard board("0 0 1 0 1-");
    board.cells[0][4].ib_active = true;
    board.cell_clears[0][4].reasons = {ClearReason::line};
    board.tool_needings.emplace_back(ToolDoingType::bomb);
    board.wheel_needings.emplace_back(ToolDoingType::wheel);
    // Column 5 is off the board. The move is rejected before anything is reset, so the queued
    // effect is still there.
    EXPECT_EQ(board.rules.do_clear({0, 4}, {0, 5}, normal), 0);
    EXPECT_EQ(board.tool_needings.size(), 1u);

    board.drag({0, 3}, {0, 2});
    // Only the new run is hit. The old mark and the active flag on the line in column 4 are gone;
    // had they survived the swap, it would show up here as well.
    EXPECT_EQ(board.hits(), Picture("n n n . ."));
    EXPECT_THAT(board.tool_needings, IsEmpty());
    EXPECT_THAT(board.wheel_needings, IsEmpty());
    EXPECT_EQ(board.rules.swap_points, (Points{{0, 3}, {0, 2}}));
}

TEST(Swaps, AWallIsSeenFromBothSides) {
    const TestBoard board(LevelPicture(". . .\n. . .").screen("bar", "0,0,0,1\n0,2,1,2"));
    EXPECT_TRUE(board.rules.of_exists_bar(0, 0, 0, 1));
    EXPECT_TRUE(board.rules.of_exists_bar(0, 1, 0, 0));
    EXPECT_TRUE(board.rules.of_exists_bar(0, 2, 1, 2));
    EXPECT_TRUE(board.rules.of_exists_bar(1, 2, 0, 2));
    // No bar names this diagonal pair, but the answer is true for it too.
    EXPECT_TRUE(board.rules.of_exists_bar(0, 0, 1, 1));
    EXPECT_FALSE(board.rules.of_exists_bar(0, 0, 1, 0));
    EXPECT_FALSE(board.rules.of_exists_bar(0, 2, 0, 1));
}

TEST(Combinations, TwoLinesClearACrossAtOnce) {
    TestBoard board(R"(. .  .  . .
                       . 0- 1- J .
                       . .  X  . .
                       . .  .  . .)");
    // Both pieces are horizontal lines, yet the effect is a cross centred on (2, 2), where the
    // dragged piece lands. The J takes a hit and stops the line, so (2, 4) is spared; the X is not
    // hit, but the line passes it and reaches (0, 2).
    board.drag({2, 1}, {2, 2});
    EXPECT_EQ(board.hits(), Picture(R"(. .  l .  .
                                       l nl n ln .
                                       . .  . .  .
                                       . .  l .  .)"));
    const ToolNeeding effect = effectOf(board);
    EXPECT_EQ(effect.doing, ToolDoingType::line_line);
    EXPECT_EQ(effect.p1, CellPoint(2, 2));
    EXPECT_EQ(effect.color, 0);
    EXPECT_TRUE(board.cells[2][1].ib_swapped && board.cells[2][2].ib_swapped);
}

TEST(Combinations, BombAndLineClearASquareThenThreeLinesAlongTheSwap) {
    const char* picture = R"(. .  1| X .
                             . 1| 0b . .
                             . .  .  . .
                             . .  .  . .)";
    TestBoard board(picture);
    board.drag({2, 1}, {2, 2});
    // The first phase clears the three by three square round (2, 2), leaving out the goods at (3,
    // 3).
    EXPECT_EQ(board.hits(), Picture(R"(. n n . .
                                       . n n n .
                                       . n n n .
                                       . . . . .)"));
    const ToolNeeding effect = effectOf(board);
    EXPECT_EQ(effect.doing, ToolDoingType::bomb_line_row);
    // The colour is that of the line, 1, and not that of the bomb.
    EXPECT_EQ(std::pair(effect.color, effect.phase), std::pair(1, 1));
    // Both tools are taken off, so neither piece can fire on its own in addition to the combined
    // effect.
    EXPECT_EQ(board.cells[2][1].tool + board.cells[2][2].tool, ToolKind::none);

    board.applyHits();
    // The second phase sends lines along rows 1 to 3. The centre column gets no hit, and the goods
    // are spared again.
    board.rules.do_need_tool_clearing(effect);
    EXPECT_EQ(board.hits(), Picture(R"(l l . . l
                                       l l . l l
                                       l l . l l
                                       . . . . .)"));

    TestBoard upright(picture);
    // Dragging the bomb upwards turns the three lines into columns. The colour still comes from
    // the line, even though the bomb is the piece being dragged.
    upright.drag({2, 2}, {3, 2});
    EXPECT_EQ(effectOf(upright).doing, ToolDoingType::bomb_line_col);
    EXPECT_EQ(effectOf(upright).color, 1);
}

TEST(Combinations, TwoBombsStayAndGoOffBigOnTheNextScan) {
    TestBoard board("0b 1b .");
    board.drag({0, 0}, {0, 1});
    // Nothing is queued: the state of the bombs themselves carries the effect over to the next
    // scan.
    EXPECT_THAT(board.tool_needings, IsEmpty());
    board.applyHits();
    for (const int col : {0, 1}) {
        EXPECT_EQ(board.cells[0][col].tool_state, BombStage::exploding_big);
        EXPECT_TRUE(board.cells[0][col].ib_active_force);
        // The bombs are held back through ib_clearable, so the test has to release them before the
        // scan can set them off.
        board.cells[0][col].ib_clearable = true;
    }
    board.rules.do_clear_auto();
    board.applyHits();
    // Two of the three cells are empty now, so the bombs went at this scan and did not stay for
    // another round.
    EXPECT_EQ(board.of_count_symbol(SymbolKind::empty), 2);
}

TEST(Combinations, ASamePieceClearsItsPartnersColour) {
    TestBoard board(R"(0l 1 0
                       @  0 .)");
    board.drag({0, 0}, {0, 1});
    // Only the two swapped cells are hit at first. The rest of the colour waits for the queued
    // effect.
    EXPECT_EQ(board.hits(), Picture(". . .\nn n ."));
    const ToolNeeding effect = effectOf(board);
    EXPECT_EQ(effect.p1, CellPoint(0, 1));
    EXPECT_EQ(effect.same_color, 0);
    // The aims are collected after the swap: the partner now lies at (0, 0), and the locked piece
    // at (1, 0) counts as well.
    EXPECT_EQ(effect.same_aims, (Points{{0, 0}, {1, 0}, {1, 2}}));

    board.applyHits();
    board.rules.do_need_tool_clearing(effect);
    EXPECT_EQ(board.hits(), Picture("s . s\ns . ."));
}

TEST(Combinations, SameAndLineTurnTheColourIntoFiringLines) {
    // The direction of each new line is random, so the whole combination is replayed on a fresh
    // board until both outcomes have been seen.
    const auto turned = outcomesOf([] {
        TestBoard board("@ 0- 1 0");
        board.drag({0, 1}, {0, 0});
        board.applyHits();
        board.rules.do_need_tool_clearing(effectOf(board));
        // The target is turned into an active line but not marked as clearing. It goes off in a
        // later scan, so a direct hit here would remove it too early.
        EXPECT_EQ(board.of_count_clearing(), 0);
        EXPECT_TRUE(board.cells[0][3].ib_active);
        return board.cells[0][3].tool;
    });
    EXPECT_THAT(turned, testing::ElementsAre(ToolKind::line_row, ToolKind::line_col));
}

TEST(Combinations, SameAndBombMayLeaveASecondSamePiece) {
    TestBoard board("@ 0b 1 0");
    board.app_same_bomb_type = SameBombType::second_same;
    board.drag({0, 0}, {0, 1});
    // Only the same piece, now at (0, 1), is used up; the bomb's cell stays because it becomes the
    // second one.
    EXPECT_EQ(board.hits(), Picture(". n . ."));
    board.applyHits();

    const CandyCell& former_bomb = board.cells[0][0];
    EXPECT_EQ(former_bomb.of_get_tex_file_symbol(false), "same.png");
    // It is active but not yet clearable, so it cannot go off before the first sweep is done.
    EXPECT_TRUE(former_bomb.ib_active && !former_bomb.ib_clearable);
    EXPECT_EQ(effectOf(board).doing, ToolDoingType::same_bomb);
    board.rules.do_need_tool_clearing(effectOf(board));
    EXPECT_EQ(board.hits(), Picture(". . . s"));
}

TEST(Combinations, SameAndBombMayTurnTheColourIntoBombs) {
    const std::pair<int, int> cases[] = {{SameBombType::double_bombs, BombStage::armed},
                                         {SameBombType::single_bombs, BombStage::exploding}};
    for (const auto& [type, stage] : cases) {
        TestBoard board("@ 0b 1 0");
        board.app_same_bomb_type = type;
        board.drag({0, 0}, {0, 1});
        board.applyHits();
        // Unlike the second_same type, both swapped pieces are gone before the colour is turned
        // into bombs.
        EXPECT_EQ(board.of_count_symbol(SymbolKind::empty), 2);

        board.rules.do_need_tool_clearing(effectOf(board));
        const CandyCell& turned = board.cells[0][3];
        // The type decides the starting stage: double_bombs leaves the new bomb armed, while
        // single_bombs has it exploding from the start.
        EXPECT_EQ(std::pair(turned.tool, turned.tool_state), std::pair(int{ToolKind::bomb}, stage));
        EXPECT_TRUE(turned.ib_active);
    }
}

TEST(Combinations, TwoSamePiecesSweepTheBoardColumnByColumn) {
    TestBoard board(R"(0l H X _  . .
                       @  @ . Aw G .)");
    board.drag({0, 0}, {0, 1});
    // This effect has a slot of its own and does not go through the tool_needings queue.
    const ToolNeeding& sweep = board.same_same_needing;
    EXPECT_THAT(board.tool_needings, IsEmpty());
    EXPECT_EQ(sweep.doing, ToolDoingType::same_same);
    EXPECT_EQ((Points{sweep.p1, sweep.p2, sweep.p3}), (Points{{0, 1}, {0, 0}, {0, 1}}));
    // The aims run through column 0, then 1, then 2. Left out are the swapped cells, the goods,
    // the empty cell, the cell under wind and all four cells of the pie bomb in columns 4 and 5.
    EXPECT_EQ(sweep.aims, (Points{{1, 0}, {1, 1}, {0, 2}}));
}

TEST(Combinations, AFishCarriesItsPartnersKindToItsTarget) {
    const struct {
        const char* partner;
        std::set<int> left_behind;
    } cases[] = {{"1-", {ToolKind::line_row, ToolKind::line_col}},
                 {"1b", {ToolKind::bomb}},
                 {"@", {ToolKind::fish}}};
    for (const auto& test : cases) {
        const auto left_behind = outcomesOf([&] {
            // The added fourth cell has the only jelly, so the fish always flies to (0, 3) and
            // only the tool left behind can vary.
            TestBoard board(pair("0f", test.partner) + " .j");
            board.drag({0, 1}, {0, 0});
            board.applyHits();
            // The effect keeps the colour of the fish, although the partner was the piece dragged.
            EXPECT_EQ(effectOf(board).fish_color, 0);
            board.rules.do_need_tool_clearing(effectOf(board));
            EXPECT_EQ(board.hits(), Picture(". . . f"));
            EXPECT_EQ(board.fish_create_points, (Points{{0, 3}}));
            // combine holds the tool to be created on the target once it has been cleared. For a
            // line this may be either direction, which is why the results are gathered as a set.
            return board.combine[0][3];
        });
        EXPECT_EQ(left_behind, test.left_behind);
    }
}

TEST(Combinations, AWheelRollsAwayFromItsPartnerWithThePartnersEffect) {
    const struct {
        CellPoint to;
        int direction;
        int effect;
    } cases[] = {{{1, 2}, WheelDirection::right, WheelEffect::line},
                 {{1, 0}, WheelDirection::left, WheelEffect::bomb},
                 {{2, 1}, WheelDirection::up, WheelEffect::same},
                 {{0, 1}, WheelDirection::down, WheelEffect::fish}};
    for (const auto& [to, direction, effect] : cases) {
        TestBoard board(R"(.  @  .
                           0b O  0-
                           .  1f .)");
        board.drag({1, 1}, to);
        // The wheel sits on the cell it was dragged to and its partner is back at (1, 1), so
        // dragging right means rolling right, away from the partner.
        EXPECT_EQ(board.at(to).wheel_direction, direction);
        EXPECT_EQ(board.at(to).wheel_effect, effect);
        EXPECT_EQ(board.of_count_clearing(), 2);
        EXPECT_FALSE(board.cells[1][1].ib_swapped);
    }

    TestBoard plain("0 O .");
    // Here the plain piece is dragged, which pushes the wheel to (0, 0). Its direction follows
    // from where the wheel ends up, not from the direction of the drag.
    plain.drag({0, 0}, {0, 1});
    EXPECT_EQ(plain.cells[0][0].wheel_direction, WheelDirection::left);
    EXPECT_EQ(plain.cells[0][0].wheel_effect, WheelEffect::color);
}

TEST(Combinations, TwoWheelsRollApart) {
    TestBoard board("O O .");
    board.drag({0, 0}, {0, 1});
    EXPECT_EQ(board.hits(), Picture("n n ."));
    // Each wheel rolls away from the other, so the one on the left goes left and the one on the
    // right goes right.
    EXPECT_EQ(board.cells[0][0].wheel_direction, WheelDirection::left);
    EXPECT_EQ(board.cells[0][1].wheel_direction, WheelDirection::right);
    EXPECT_EQ(board.cells[0][0].wheel_effect, WheelEffect::wheel);
    EXPECT_EQ(board.cells[0][1].wheel_effect, WheelEffect::wheel);
}

TEST(Hints, FindTheLowestSwapTryingRightBeforeUp) {
    // Moving the 0 down from (1, 1) completes row 0. The top row also offers a swap, at columns 2
    // and 3, but the search starts at the bottom.
    EXPECT_EQ(TestBoard(R"(1 1 . 1
                           . 0 . .
                           0 . 0 .)")
                  .rules.of_get_help_points(),
              (Points{{0, 1}, {1, 1}}));
    // A wheel can be swapped with either neighbour, so this result shows the order: right is tried
    // before up.
    EXPECT_EQ(TestBoard(". . .\nO . .").rules.of_get_help_points(), (Points{{0, 0}, {0, 1}}));
}

TEST(Hints, SkipSwapsThatLocksOrWallsForbid) {
    // A locked piece cannot be moved but still counts in a run: swapping columns 2 and 3 gives 0l
    // 0 0.
    EXPECT_EQ(TestBoard("0l 0 1 0").rules.of_get_help_points(), (Points{{0, 2}, {0, 3}}));
    EXPECT_THAT(TestBoard("0 0 1l 0").rules.of_get_help_points(), IsEmpty());
    EXPECT_THAT(TestBoard("0 0 1 0o").rules.of_get_help_points(), IsEmpty());
    // The same row without the wall has a valid swap at columns 2 and 3, so the bar alone rules it
    // out.
    const TestBoard walled(LevelPicture("0 0 1 0").screen("bar", "0,2,0,3"));
    EXPECT_THAT(walled.rules.of_get_help_points(), IsEmpty());
}
