/*
 * Checks single board cells without playing a game: what a hit takes away, what may move or fall,
 * how written cells are normalised and what a spawn point makes. Cell() reads short words such as
 * "0jllo" and look() reduces a cell to the parts that are compared, so before and after share one
 * notation. Generators run through spawnPoint() and generate(), and outcomesOf() gathers the
 * different results of random calls.
 */
#include "TestBoard.h"

using enum ClearReason;
using testing::ElementsAre;

namespace {

CandyCellClear record(std::vector<ClearReason> reasons) {
    return {.reasons = std::move(reasons)};
}

/// What a player sees of a cell.
auto look(const CandyCell& cell) {
    // A special shows in its picture, such as "row3.png", because false is passed. Coins, second
    // colours, timers, wind and bomb stages are not compared, so a test that depends on them has
    // to check them itself.
    return std::tuple(cell.of_get_tex_file_symbol(false), cell.jelly, cell.lock, cell.oil);
}

// For "3,1,4,2,false" the level line is "0,0,3,1,4,2,false": row, column, first type and radio,
// second type and radio, sequence flag. The cell is returned by value because its board is a
// temporary.
CandyCell spawnPoint(const char* generator) {
    return TestBoard(LevelPicture("_").screen("new", std::string("0,0,") + generator)).cells[0][0];
}

enum Goods { kNoGoods, kWants12, kWants13, kWantsBoth, kMisses12 };

/// The symbol that the generator makes; empty when it makes nothing.
int generate(CandyCell& spawn_point, Goods goods = kNoGoods) {
    CandyCell made;
    const bool wants_12 = goods == kWants12 || goods == kWantsBoth || goods == kMisses12;
    const bool wants_13 = goods == kWants13 || goods == kWantsBoth;
    const bool has_made = spawn_point.of_create_by_new_type(5, 20, wants_12, wants_13,
                                                            goods == kMisses12, false, made);
    // The returned flag and the filled cell must agree, so that the tests can go by the symbol
    // alone.
    EXPECT_EQ(has_made, !made.has_nothing());
    return made.symbol;
}

}  // namespace

TEST(CellPoints, NeighboursShareASideOrAlsoACorner) {
    EXPECT_TRUE(CellPoint::is_near(2, 2, 2, 1));
    EXPECT_FALSE(CellPoint::is_near(2, 2, 1, 1));
    EXPECT_FALSE(CellPoint::is_near(2, 2, 2, 2));
    EXPECT_TRUE(CellPoint::is_near_8direct(2, 2, 1, 3));
    EXPECT_FALSE(CellPoint::is_near_8direct(2, 2, 2, 2));
    EXPECT_FALSE(CellPoint::is_near_8direct(2, 2, 0, 2));
}

TEST(CellHits, EachReasonRemovesAtMostOneLayer) {
    // Reasons are used up in order: locks, then oil, then the piece. In "0jllo" two normal hits
    // take the locks and a third the oil; the jelly stays because the piece does. Wind passes all
    // covers at once. A hit that clears a bare coloured piece takes one jelly along. The last
    // column is what do_clear() returns, and false does not mean unchanged: a line turns "C" into
    // "B" and wind empties "Kj", both with false.
    const struct {
        const char* before;
        std::vector<ClearReason> reasons;
        const char* after;
        bool hit;
    } cases[] = {
        {"0jj", {normal}, "_j", true},
        {"0jj", {normal, line}, "_", true},
        {"0jllo", {normal, normal}, "0jo", true},
        {"0jllo", {normal, normal, normal}, "0j", true},
        {"0jllo", {wind}, "_j", true},
        {"C", {line}, "B", false},
        {"Aj", {bomb}, "_j", true},
        {"F", {normal}, "_", true},
        {"I", {normal}, "H", true},
        {"H", {fish}, "_", true},
        {"I", {wind}, "_", true},
        {"K", {normal}, "J", true},
        {"J", {same}, "_", true},
        {"Kj", {wind}, "_j", false},
        {"N", {normal, line, bomb, wind}, "N", false},
        {"X", {line, bomb, same, fish, pie_bomb, wind}, "X", false},
        {"Yj", {normal}, "_j", true},
        {"_jjjjj", {normal, line, bomb, fish, pie_bomb}, "_", false},
        {"_j", {same, stone_20_hit, stone_20_done, wind}, "_j", false},
        {"0", {none}, "0", false},
    };
    for (const auto& [before, reasons, after, hit] : cases) {
        SCOPED_TRACE(testing::Message() << before << " to " << after);
        CandyCell cell = Cell(before);
        EXPECT_EQ(cell.do_clear(record(reasons)), hit);
        EXPECT_EQ(look(cell), look(Cell(after)));
    }
}

TEST(CellHits, CoversAbsorbTheFirstReasons) {
    // In "0lo" the bomb goes to the lock and the line to the oil, which leaves same for the piece.
    // Two locks and an oil use up all three reasons.
    const CandyCellClear reasons = record({bomb, line, same});
    EXPECT_EQ(Cell("0").of_get_clear_symbol_reason(reasons), bomb);
    EXPECT_EQ(Cell("0lo").of_get_clear_symbol_reason(reasons), same);
    EXPECT_EQ(Cell("0llo").of_get_clear_symbol_reason(reasons), none);
    EXPECT_EQ(Cell("A").of_get_clear_symbol_reason(reasons), none);
    EXPECT_EQ(Cell("0l").of_get_clear_lock_reason(reasons), bomb);
    EXPECT_EQ(Cell("0o").of_get_clear_lock_reason(reasons), none);
}

TEST(CellHits, BlownAwayWindShieldsWhatLiesUnderIt) {
    CandyCell cell = Cell("Bw");
    // Both reasons are spent on the wind, so the stone keeps its 2 layers. While the wind is
    // leaving, a later bomb does not reach the stone either.
    EXPECT_TRUE(cell.do_clear(record({line, normal})));
    EXPECT_EQ(cell.wind, WindState::leaving);
    EXPECT_FALSE(cell.do_clear(record({bomb})));
    EXPECT_EQ(cell.stone_hp, 2);
}

TEST(CellHits, ABombStaysForOneMoreStepAndGoesOnTheNextHit) {
    CandyCell cell = Cell("0bjjj/1");
    // The first clear only sets the bomb off. It takes one jelly of three although there are two
    // reasons, and it drops the second colour.
    EXPECT_TRUE(cell.do_clear(record({normal, line})));
    EXPECT_EQ(look(cell), look(Cell("0bjj")));
    EXPECT_EQ(cell.tool_state, BombStage::exploding);
    EXPECT_EQ(cell.color2, -1);
    EXPECT_TRUE(cell.ib_active);
    EXPECT_FALSE(cell.ib_active_force);
    EXPECT_FALSE(cell.do_clear(record({normal})));

    // Without this flag an exploding bomb ignores hits. With it the next clear removes the bomb
    // and one more jelly.
    cell.ib_clearable = true;
    EXPECT_TRUE(cell.do_clear(record({normal})));
    EXPECT_EQ(look(cell), look(Cell("_j")));
    EXPECT_FALSE(cell.ib_active);
}

TEST(CellHits, ASwappedBombGoesAtOnce) {
    CandyCell cell = Cell("0b");
    cell.ib_swapped = true;
    cell.do_clear(record({normal}));
    EXPECT_TRUE(cell.has_nothing());
}

TEST(CellHits, AFiringSpecialBurstsItsCoversAndSparesTheJelly) {
    CandyCell cell = Cell("0-jllo");
    // For an active special a single reason is enough to take two locks, the oil and the piece.
    cell.ib_active = true;
    EXPECT_TRUE(cell.do_clear(record({normal})));
    EXPECT_EQ(look(cell), look(Cell("_j")));
}

TEST(CellHits, AQuarterWearsDownAndWaitsForItsBlock) {
    const struct {
        const char* anchor;
        std::vector<ClearReason> useless;
        ClearReason wears;
        ClearReason removes;
    } blocks[] = {
        {"G", {pie_bomb}, line, pie_bomb},
        {"M", {normal, line, bomb, same, fish, pie_bomb}, stone_20_hit, stone_20_done},
    };
    for (const auto& [anchor, useless, wears, removes] : blocks) {
        CandyCell quarter = Cell(anchor);
        EXPECT_FALSE(quarter.do_clear(record(useless)));
        // Three wearing hits on a block of 3 or 2 layers would reach 0 or less, yet the count
        // stops at 1, and the removing reason has no effect before ib_stone_ready is set.
        EXPECT_TRUE(quarter.do_clear(record({wears, wears, wears, removes})));
        EXPECT_EQ(quarter.stone_hp, 1);

        // From here the roles change: more wear does nothing, and the removing reason empties the
        // cell.
        quarter.ib_stone_ready = true;
        EXPECT_FALSE(quarter.do_clear(record({wears})));
        EXPECT_TRUE(quarter.do_clear(record({removes})));
        EXPECT_TRUE(quarter.has_nothing());
        EXPECT_EQ(quarter.stone_color, -1);
    }
}

TEST(ClearRecords, AMatchedColourStandsAtTheIndexOfItsReason) {
    CandyCellClear hits = record({line, wind, normal});
    // The colour 4 goes to index 2, where normal stands, and the places of line and wind are
    // filled with -1. The second push finds no further normal reason and changes nothing.
    hits.of_push_normal_color(4);
    hits.of_push_normal_color(5);
    EXPECT_THAT(hits.normal_colors, ElementsAre(-1, -1, 4));
    EXPECT_TRUE(hits.have_wind_reason());
    EXPECT_FALSE(hits.have_pie_bomb_reason());
}

TEST(Cells, OnlyTheDynamicPartTravels) {
    TestBoard board(LevelPicture("0-jc/1 Bjj").screen("from", "0,0,0,1"));
    CandyCell& left = board.cells[0][0];
    CandyCell& right = board.cells[0][1];
    EXPECT_EQ(look(left.of_clone()), look(left));
    EXPECT_TRUE(left.of_clone().from_points.empty());

    // The piece travels with its special, coin and second colour. Jelly and portal sources belong
    // to the place, so the stone lands on the one jelly at the left and the special on the two at
    // the right.
    CandyCell::do_exchange(left, right);
    EXPECT_EQ(look(left), look(Cell("Bj")));
    EXPECT_EQ(look(right), look(Cell("0-jj")));
    EXPECT_EQ(right.coin, 1);
    EXPECT_EQ(left.from_points, (Points{{0, 1}}));

    CandyCell::of_copy_dynamic(right, left);
    right.do_clear_symbol_for_down();
    EXPECT_EQ(look(left), look(Cell("0-j")));
    EXPECT_TRUE(right.is_space());
    EXPECT_FALSE(right.do_color2());
    // The two colours trade places: symbol 0 with second colour 1 becomes symbol 1 with second
    // colour 0. An emptied cell has nothing to trade.
    EXPECT_TRUE(left.do_color2());
    EXPECT_EQ(std::pair(left.symbol, left.color2), std::pair(1, 0));
}

TEST(Cells, WhatMovesAndWhatBlocksAFall) {
    for (const char* word : {"0", "@", "K", "N", "X"}) {
        EXPECT_TRUE(Cell(word).can_move()) << word;
        EXPECT_FALSE(Cell(word).is_static_to_down()) << word;
    }
    for (const char* word : {"0l", "0o", "Jw", "A", "H", "#", "$"}) {
        EXPECT_FALSE(Cell(word).can_move()) << word;
        EXPECT_TRUE(Cell(word).is_static_to_down()) << word;
    }
    // An empty cell answers no to both questions: it has nothing to move, yet it does not stop a
    // fall.
    EXPECT_FALSE(Cell("_").can_move());
    EXPECT_FALSE(Cell("_").is_static_to_down());
}

TEST(Cells, OnlyFourWallsHoldAPiece) {
    CandyCell cell = Cell("0");
    cell.ib_bar_up = cell.ib_bar_left = cell.ib_bar_right = true;
    EXPECT_TRUE(cell.can_move());
    cell.ib_bar_down = true;
    EXPECT_FALSE(cell.can_move());
    EXPECT_TRUE(cell.can_move_except_bar());
}

TEST(Cells, ADiagonalStepNeedsOneOpenRoute) {
    // From above left a piece can go down and then right, or right and then down. A wall under the
    // source closes the first route and a wall at its right the second. From above right it can
    // still step left first.
    CandyCell source = Cell("0");
    CandyCell space = Cell("_");
    source.ib_bar_down = true;
    EXPECT_FALSE(space.can_down_from(source, FallFrom::above));
    EXPECT_TRUE(space.can_down_from(source, FallFrom::above_left));
    source.ib_bar_right = true;
    EXPECT_FALSE(space.can_down_from(source, FallFrom::above_left));
    EXPECT_TRUE(space.can_down_from(source, FallFrom::above_right));

    // Now the target has the walls. From above left the piece goes down first and enters by the
    // open left side; from above right it would need the top or the right side, and both are shut.
    space.ib_bar_up = space.ib_bar_right = true;
    EXPECT_TRUE(space.can_down_from(Cell("0"), FallFrom::above_left));
    EXPECT_FALSE(space.can_down_from(Cell("0"), FallFrom::above_right));
}

TEST(Cells, NormalisingDropsWhatASymbolCannotCarry) {
    EXPECT_EQ(look(Cell("H-lo")), look(Cell("H")));
    EXPECT_EQ(look(Cell("#jl")), look(Cell("#")));
    EXPECT_EQ(look(Cell("0jjjjjjlll")), look(Cell("0jjjjjll")));
    EXPECT_EQ(look(Cell("8b")), look(Cell("@")));
    EXPECT_EQ(look(Cell("0O")), look(Cell("O")));
    EXPECT_TRUE(Cell("0-w").has_nothing());
    // A second colour equal to the first is moved one down, 3 to 2, except that 0 goes up to 1.
    EXPECT_EQ(Cell("3/3").color2, 2);
    EXPECT_EQ(Cell("0/0").color2, 1);
    EXPECT_EQ(Cell("0t99").timer, 30);
    EXPECT_THAT(outcomesOf([] { return Cell("7").symbol; }), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST(Cells, EveryKindHasItsPictures) {
    // Seconds, timers and extra moves keep the plain colour picture and show in the overlay, the
    // last column; a timer's number is part of that file name.
    const char* cases[][3] = {
        {"3", "f3.png", ""},
        {"3-", "row3.png", ""},
        {"3|", "col3.png", ""},
        {"1b", "bomb1.png", ""},
        {"1f", "fish1.png", ""},
        {"2e", "egg2.png", ""},
        {"2k", "luck2.png", ""},
        {"0s", "f0.png", "add5seconds.png"},
        {"0t7", "f0.png", "num7.png"},
        {"0m", "f0.png", "add5moves.png"},
        {"@", "same.png", ""},
        {"O", "wheel.png", ""},
        {"E", "stone5.png", ""},
        {"F", "stone_oil.png", ""},
        {"I", "chocolate2.png", ""},
        {"G", "cake_left_bottom3.png", ""},
        {"K", "move_stone2.png", ""},
        {"N", "move_stone_bug.png", ""},
        {"X", "f12.png", ""},
        {"Y", "f13.png", ""},
        {"_", "", ""},
        {"#", "", ""},
    };
    for (const auto& [word, picture, overlay] : cases) {
        EXPECT_EQ(Cell(word).of_get_tex_file_symbol(false), picture);
        EXPECT_EQ(Cell(word).of_get_tex_file_tool(), overlay);
    }
    EXPECT_EQ(Cell("3|").of_get_tex_file_symbol(true), "f3.png");

    CandyCell quarter = Cell("M");
    quarter.stone_color = 4;
    EXPECT_EQ(quarter.of_get_tex_file_symbol(false), "pie4.png");
    quarter.do_clear_by_reason(stone_20_hit);
    EXPECT_EQ(quarter.of_get_tex_file_symbol(false), "batch_back_128.png");
}

TEST(Cells, MakingASpecialKeepsTheCovers) {
    CandyCell cell = Cell("0l");
    EXPECT_FALSE(cell.of_create_tool(-1, ToolKind::bomb));
    EXPECT_FALSE(cell.of_create_tool(1, ToolKind::none));
    EXPECT_FALSE(Cell("#").of_create_tool(1, ToolKind::bomb));
    EXPECT_TRUE(cell.of_create_tool(1, ToolKind::bomb));
    EXPECT_EQ(look(cell), look(Cell("1bl")));
    EXPECT_EQ(cell.tool_state, BombStage::armed);
    EXPECT_TRUE(cell.of_create_tool(1, ToolKind::same));
    EXPECT_EQ(look(cell), look(Cell("@l")));
}

TEST(SpawnGenerator, InRandomModeTheSecondDrawOverridesTheFirst) {
    const auto made_by = [](const char* generator) {
        CandyCell spawn_point = spawnPoint(generator);
        return outcomesOf([&] { return generate(spawn_point); });
    };
    // A radio of 1 hits in each draw, a radio of 2 in some. So the first type remains when the
    // second draw misses, and both kinds turn up. In the last case the second type is -1, which
    // wipes out what the first draw made.
    EXPECT_THAT(made_by("3,1,4,2,false"),
                ElementsAre(SymbolKind::chocolate, SymbolKind::move_stone));
    EXPECT_THAT(made_by("2,1,2,1,false"), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(made_by("2,1,-1,1,false"), ElementsAre(SymbolKind::empty));
}

TEST(SpawnGenerator, MakesOnlyTheGoodsThatAreWantedAndForcesMissingOnes) {
    CandyCell always = spawnPoint("1,1,1,1,false");
    EXPECT_EQ(generate(always, kNoGoods), SymbolKind::empty);
    EXPECT_THAT(outcomesOf([&] { return generate(always, kWants12); }), ElementsAre(12));
    EXPECT_THAT(outcomesOf([&] { return generate(always, kWants13); }), ElementsAre(13));
    EXPECT_THAT(outcomesOf([&] { return generate(always, kWantsBoth); }), ElementsAre(12, 13));

    // With a radio of 10000 the second draw would hardly ever hit. A missing 12 is made all the
    // same, in place of the first type's piece.
    CandyCell seldom = spawnPoint("3,1,1,10000,false");
    EXPECT_THAT(outcomesOf([&] { return generate(seldom, kMisses12); }), ElementsAre(12));
}

TEST(SpawnGenerator, InSequenceModeFiresOnceEverySoManyMoves) {
    // With type 1 and a radio of 2, the first move makes nothing (-1), the second makes a 12, and
    // then the count starts again. In this mode even a missing 12 does not come early.
    TestBoard board(LevelPicture("_").screen("new", "0,0,1,2,0,0,true"));
    std::vector<int> made;
    for (int move = 0; move < 4; ++move) {
        board.of_add_no_new_moves_count();
        made.push_back(generate(board.cells[0][0], kMisses12));
    }
    EXPECT_THAT(made, ElementsAre(-1, 12, -1, 12));
}
