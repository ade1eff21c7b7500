/*
 * Asks the board the questions its moves depend on, such as where an empty cell refills from,
 * where a fish flies and which bugs have reached the top, and compares the cells returned. Row 0
 * is the bottom line of a picture. Random answers are sampled through outcomesOf, which gathers
 * the distinct results, so a test can state exactly which choices are possible. One question,
 * of_get_wind_from_positions(), also changes the board's counters, so asking it twice is not the
 * same as asking once.
 */
#include "TestBoard.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

// The default point, which the queries return for "no cell" and some of them accept as "nothing to
// exclude".
constexpr CellPoint kNowhere;

/// Where the empty cell at (0, 1) refills from in the straight pass and in the diagonal pass.
Points sourcesOf(const LevelPicture& picture, CellPoint dry_spawn_point = kNowhere) {
    const TestBoard board(picture);
    // A 1 in this matrix marks a spawn point that can deliver no more; all zeros means that every
    // spawn point still runs.
    IntMatrix closed = PF::create_matrix(board.row_count, board.column_count, 0);
    if (dry_spawn_point != kNowhere) closed[dry_spawn_point.row][dry_spawn_point.col] = 1;
    return {board.of_get_from_point(0, 1, closed, false),
            board.of_get_from_point(0, 1, closed, true)};
}

Points straight(CellPoint source) {
    return {source, kNowhere};
}

Points diagonal(CellPoint source) {
    return {kNowhere, source};
}

std::set<CellPoint> fishTargets(const TestBoard& board) {
    // at(0) throws when there is no target, so a board without one has to be asked directly, as
    // the last check of the first fish test does.
    return outcomesOf([&] { return board.of_get_fish_positions({0, 0}, {0, 1}).at(0); });
}

using Places = std::set<CellPoint>;

}  // namespace

TEST(Refill, TheNearestPieceAboveFallsStraightDown) {
    EXPECT_EQ(sourcesOf(LevelPicture(R"(. 1 .
                                        . 0 .
                                        . _ .
                                        . _ .)")),
              straight({2, 1}));
}

TEST(Refill, AClosedColumnIsFilledFromItsSidesHighestAndLeftFirst) {
    // The A closes column 1. The piece from (2, 0) can slide into (1, 1) and drop from there, so
    // it beats the lower (1, 0) and, being on the left, also (2, 2).
    EXPECT_EQ(sourcesOf(LevelPicture(R"(0 A 1
                                        . _ .
                                        . _ .)")),
              diagonal({2, 0}));
    EXPECT_EQ(sourcesOf(LevelPicture(R"(H  0l 1
                                        .  _  .
                                        .  _  .)")),
              diagonal({2, 2}));
    // In row 2 the left side is empty and the right one is oiled, so the search goes down a row
    // and finds (1, 0).
    EXPECT_EQ(sourcesOf(LevelPicture(R"(_ # 1o
                                        0 _ .
                                        . _ .)")),
              diagonal({1, 0}));
}

TEST(Refill, WallsCloseAColumnAndStopASlide) {
    const char* picture = R"(0 . 1
                             . _ .)";
    EXPECT_EQ(sourcesOf(LevelPicture(picture).screen("bar", "0,1,1,1")), diagonal({1, 0}));
    // The second bar lies under (1, 0), on that piece's way into (0, 1), so the right side takes
    // over.
    EXPECT_EQ(sourcesOf(LevelPicture(picture).screen("bar", "0,1,1,1\n0,0,1,0")), diagonal({1, 2}));
}

TEST(Refill, AnOpenColumnWaitsUntilItsSpawnPointRunsDryOrItsPortalIsBlocked) {
    const char* picture = R"(0 _ .
                             . _ .
                             . _ .
                             . _ A)";
    // Nothing blocks column 1 up to its top, so both passes answer kNowhere and the hole waits for
    // a new piece instead of pulling one in from the side.
    EXPECT_EQ(sourcesOf(LevelPicture(picture)), (Points{kNowhere, kNowhere}));
    EXPECT_EQ(sourcesOf(LevelPicture(picture), {3, 1}), diagonal({3, 0}));
    // Here the top cell (3, 1) is fed by a portal from (0, 2), where the A cannot move, so the
    // column counts as closed.
    EXPECT_EQ(sourcesOf(LevelPicture(picture).screen("from", "3,1:0,2")), diagonal({3, 0}));
}

TEST(Refill, APortalComesFirstAndPassesWallsButNotLocks) {
    const LevelPicture level = LevelPicture(R"(. . . .  .
                                               . . . 1  .
                                               . _ . 0l .)")
                                   .screen("from", "0,1:0,3\n0,1:1,3")
                                   .screen("bar", "1,3,1,2\n1,3,1,4\n1,3,0,3\n1,3,2,3");
    // The first portal source, (0, 3), is locked and is skipped. The second, (1, 3), has bars on
    // all four sides and still delivers, ahead of the piece directly above the hole.
    EXPECT_EQ(sourcesOf(level), (Points{{1, 3}, {1, 3}}));
}

TEST(Roads, RunOnlyWhenEveryPieceCanMove) {
    const TestBoard board("0 X 1l");
    EXPECT_TRUE(board.can_move_path({{0, 0}, {0, 1}}));
    // A road needs more than one cell, even if its only piece could move.
    EXPECT_FALSE(board.can_move_path({{0, 0}}));
    EXPECT_FALSE(board.can_move_path({{0, 1}, {0, 2}}));
    EXPECT_FALSE(board.can_move_path({{0, 0}, {0, -1}}));
}

TEST(Reshuffle, MovesOnlyFreeOrdinaryAndSpecialPieces) {
    const TestBoard board("0 0b @ 0m 0l 0o X J 0t5 0e 0k A _");
    EXPECT_THAT(board.of_get_adjust_arrays_random(),
                UnorderedElementsAreArray(Points{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    // Four different first entries show that the list comes back shuffled, not just filtered.
    EXPECT_EQ(outcomesOf([&] { return board.of_get_adjust_arrays_random().front(); }).size(), 4u);
}

TEST(RandomColours, AvoidRunsUnlessEveryColourMakesOne) {
    const LevelPicture level(R"(_ _ 2 _ _
                                0 0 _ 1 1
                                _ _ 2 _ _)");
    const TestBoard six(level);
    // 0 would finish the run on the left, 1 the run on the right and 2 the column, which leaves 3,
    // 4 and 5. With only three colours nothing is left, so any of them may come.
    EXPECT_THAT(outcomesOf([&] { return six.of_get_rand_symbol(1, 2); }), ElementsAre(3, 4, 5));
    const TestBoard three(LevelPicture(level).set("color_count", 3));
    EXPECT_THAT(outcomesOf([&] { return three.of_get_rand_symbol(1, 2); }), ElementsAre(0, 1, 2));
}

TEST(RandomColours, TheFallbackIsDrawnFirstEvenWhenItIsNotNeeded) {
    const TestBoard board("0 0 _");
    for (long seed = 0; seed < 10; ++seed) {
        PF::seed_random(seed);
        // This draw is the fallback, taken from all six colours and thrown away here. The next one
        // picks among the five colours that make no run, 1 to 5. Swapping or skipping a draw would
        // change every later result of the same seed.
        PF::rand_long(6);
        const long expected = 1 + PF::rand_long(5);
        PF::seed_random(seed);
        EXPECT_EQ(board.of_get_rand_symbol(0, 2), expected);
    }
}

TEST(Fish, PreferJellyAndChooseAtRandomOnlyAmongMoreThanThree) {
    // Columns 0 and 1 are the two points passed in and are left out. Three jellies remain, so the
    // first is always taken; the next board has four and any of them may be chosen.
    EXPECT_EQ(fishTargets(TestBoard(".j .j . . .j .j .j .")), (Places{{0, 4}}));
    EXPECT_EQ(fishTargets(TestBoard(". . . .j .j Aj .lj")),
              (Places{{0, 3}, {0, 4}, {0, 5}, {0, 6}}));
    // Jelly under goods, under an empty cell or under wind does not count, so the fish turns to
    // the three ordinary cells and takes the first.
    EXPECT_EQ(fishTargets(TestBoard(". . Xj _j Awj . . .")), (Places{{0, 5}}));
    EXPECT_EQ(fishTargets(TestBoard(". . . . H J")), (Places{{0, 2}, {0, 3}, {0, 4}, {0, 5}}));
    EXPECT_THAT(TestBoard(". . X").of_get_fish_positions({0, 0}, {0, 1}), IsEmpty());
}

TEST(Fish, LeaveAnotherFishsTargetAlone) {
    TestBoard board(". . .j .");
    board.tool_needings.emplace_back(ToolDoingType::bomb).points = {{0, 3}};
    board.tool_needings.emplace_back(ToolDoingType::fish_line).points = {{0, 2}};
    // The jelly at (0, 2) is already claimed by the queued fish. The bomb's claim on (0, 3) does
    // not keep a fish away.
    EXPECT_EQ(fishTargets(board), (Places{{0, 3}}));
    EXPECT_TRUE(board.is_have_tool_need_doing(board.tool_needings, ToolDoingType::bomb, 0));
    EXPECT_FALSE(board.is_have_tool_need_doing(board.tool_needings, ToolDoingType::bomb, 2));
}

TEST(SamePieces, TakeANeighboursColourOrAnyWhenThereIsNone) {
    const TestBoard board(R"(0 1l . _ 0
                             0 @  A @ X)");
    EXPECT_THAT(outcomesOf([&] { return board.of_get_same_color_random(0, 1); }),
                ElementsAre(0, 1));
    // The neighbours of (0, 3) are A, X and an empty cell. None offers a colour, so all six are
    // possible.
    EXPECT_EQ(outcomesOf([&] { return board.of_get_same_color_random(0, 3); }).size(), 6u);
    EXPECT_EQ(board.of_get_same_aims(0, {1, 0}, kNowhere), (Points{{0, 0}, {1, 4}}));
}

TEST(Wind, ReturnsFiveMovesAfterItWasBlownAway) {
    TestBoard board("_w . _w _w");
    board.cells[0][2].wind = WindState::leaving;
    board.wind_counters = {5, 4, 6};
    // The counters 5 and 6 are due and are used up, each giving a kNowhere at the front because
    // that wind has no cell to come from. The standing winds follow; the leaving one at (0, 2) is
    // not listed.
    EXPECT_EQ(board.of_get_wind_from_positions(), (Points{kNowhere, kNowhere, {0, 0}, {0, 3}}));
    EXPECT_THAT(board.wind_counters, ElementsAre(4));

    board.rules.do_clear_wind();
    EXPECT_EQ(board.cells[0][2].wind, WindState::none);
    EXPECT_EQ(board.cells[0][3].wind, WindState::standing);
}

TEST(Wind, LandsAnywhereButOnWindAndPieBombs) {
    const TestBoard board(R"(. . _w #
                             G . A  .)");
    // Three places are asked for but only two qualify, and the list is simply shorter. The pie
    // bomb takes up four cells, not just the one marked G.
    EXPECT_THAT(board.of_get_wind_to_positions(3),
                UnorderedElementsAreArray(Points{{0, 2}, {0, 3}}));
    EXPECT_EQ(board.of_get_wind_to_positions(1).size(), 1u);
}

TEST(PieBombs, AreArmedOneAtATimeWhenAllQuartersAreWorn) {
    TestBoard board(R"(. . . .
                       G . G .)");
    // The two excluded points are one quarter of each bomb, so every other quarter is worn and
    // neither bomb is complete yet.
    for (const CellPoint point : board.of_get_same_aims(SymbolKind::stone, {1, 1}, {1, 3})) {
        board.at(point).stone_hp = 1;
    }
    EXPECT_FALSE(board.of_reset_pie_bomb_state());

    board.cells[1][1].stone_hp = board.cells[1][3].stone_hp = 1;
    EXPECT_TRUE(board.of_reset_pie_bomb_state());
    // Both bombs are ready now, but only the first one's four cells are armed.
    EXPECT_EQ(board.find_playable([](const CandyCell& cell) { return cell.ib_stone_ready; }),
              (Points{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

TEST(Bugs, FailAtTheTopOfTheirColumnOrUnderABlockedTop) {
    const TestBoard board(R"(. # 0l N .
                             N # N  . A
                             . N .  . N
                             . . .  . .)");
    // (1, 1) has only holes above it, which makes it the top of its column. (1, 4) is not listed,
    // since it can still climb over the A to the free cell at the top.
    EXPECT_EQ(board.of_get_bug_up_failing(), (Points{{3, 3}, {2, 2}, {1, 1}}));
}

TEST(Bugs, ClimbOverOneBlockedCellButNotTwo) {
    const TestBoard board(R"(. . . .
                             . . A .
                             . A A .
                             N N N J)");
    EXPECT_EQ(board.of_get_bug_up_to(0, 0), CellPoint(1, 0));
    EXPECT_EQ(board.of_get_bug_up_to(0, 1), CellPoint(2, 1));
    EXPECT_EQ(board.of_get_bug_up_to(0, 2), kNowhere);
    EXPECT_EQ(board.of_get_bug_up_to(0, 3), kNowhere);
}

TEST(Chocolate, GrowsOverFreePiecesAndPlainOnesFirst) {
    const auto growth = [](const char* picture, bool sources) {
        const TestBoard board(picture);
        return outcomesOf([&] { return board.of_get_chocolate_position(sources); });
    };
    EXPECT_EQ(growth("0b H . . $ .", false), (Places{{0, 2}}));
    // With sources switched on, the $ at column 4 spreads as well, adding its two neighbours. The
    // special at column 0 is taken only when no plain piece is in reach, as in the next check.
    EXPECT_EQ(growth("0b H . . $ .", true), (Places{{0, 2}, {0, 3}, {0, 5}}));
    EXPECT_EQ(growth("0b H 0l", true), (Places{{0, 0}}));
    EXPECT_EQ(growth("X H J H 0o", true), (Places{kNowhere}));
}

TEST(BombTimers, RunOutEvenUnderALock) {
    TestBoard board("0t1 1lt1 0t2 .");
    // The plain piece in column 3 is counted down too, yet it is not reported below.
    for (CandyCell& cell : board.cells[0]) --cell.timer;
    EXPECT_EQ(board.of_get_bomb_timer_zero_position(), (Points{{0, 0}, {0, 1}}));
}

TEST(WinBonus, FiresFreeSpecialsAndTurnsFreePlainPieces) {
    const TestBoard board("0- O 1bl 0e 1j 0o Xj");
    EXPECT_EQ(board.of_get_finish_succ_tool_active(), (Points{{0, 0}, {0, 1}}));
    // Five are wanted but only two pieces qualify: oil rules out column 5, while an e piece still
    // counts as plain.
    EXPECT_THAT(board.of_get_finish_succ_tool_create(5),
                UnorderedElementsAreArray(Points{{0, 3}, {0, 4}}));
    EXPECT_EQ(board.of_get_finish_succ_tool_create(1).size(), 1u);
    EXPECT_EQ(board.of_cal_jelly(), 2);
}
