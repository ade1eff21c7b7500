/*
 * Checks how level text and tile map layers become a board, and what happens to values that are
 * short, out of range or off the board. Most tests draw a level as a LevelPicture, replace one key
 * of its screen or help section through boardWith() or lesson(), and read the cells back with
 * rowOf() or flagged(). Texts list the top row first, while row 0 of the board is the bottom one.
 * Random loading is checked by seed or by repetition.
 */
#include "TestBoard.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kFourByThree = ". . .\n. . .\n. . .\n. . .";

/// One member of every cell of a row.
template <class Member>
std::vector<int> rowOf(const CandyScreen& board, int row, Member member) {
    std::vector<int> values;
    for (const CandyCell& cell : board.cells[row]) values.push_back(cell.*member);
    return values;
}

template <class Flag>
Points flagged(const CandyScreen& board, Flag flag) {
    // Holes are left out here, so a flag set on one does not show; rowOf() does show it.
    return board.find_playable([=](const CandyCell& cell) { return cell.*flag; });
}

TestBoard boardWith(const char* key, const char* value) {
    return TestBoard(LevelPicture(kFourByThree).screen(key, value));
}

TestBoard lesson(const std::string& help) {
    return TestBoard(LevelPicture(kFourByThree).set("help", help));
}

std::string layer(const std::string& name, const std::string& csv) {
    return "<layer name=\"" + name + "\"><data encoding=\"csv\">\r\n" + csv + "\r\n</data></layer>";
}

}  // namespace

TEST(LevelLoading, SizesAreClampedAtBothEnds) {
    const auto size_of = [](const char* rows, const char* columns, const char* colors) {
        const CandyScreen board(PF::create_key("row_count", rows) +
                                    PF::create_key("column_count", columns) +
                                    PF::create_key("color_count", colors),
                                "");
        return std::vector<int>{int(board.cells.size()), board.column_count, board.color_count};
    };
    // Empty, negative and too small values all end at the lower limits of 4 rows, 3 columns and 3
    // colours.
    EXPECT_THAT(size_of("", "-1", "2"), ElementsAre(4, 3, 3));
    EXPECT_THAT(size_of("9", "7", "5"), ElementsAre(9, 7, 5));
    // 4294967300 is 2^32 + 4. Cut to 32 bits it would pass as 4 colours, so the result of 8 shows
    // that the limit is applied to the whole number.
    EXPECT_THAT(size_of("65", "99999999999999999999", "4294967300"), ElementsAre(64, 64, 8));
}

TEST(LevelLoading, WithoutAScreenSectionNothingIsPlayable) {
    // A map outside the screen section is not read. The usual spawn row at the top and the exit
    // row at the bottom are set even so, on cells that are holes.
    const CandyScreen board("[map]111[map]", "");
    EXPECT_EQ(board.of_count_symbol(SymbolKind::empty), 0);
    EXPECT_EQ(board.bug_top_row, 0);
    EXPECT_THAT(rowOf(board, 3, &CandyCell::ib_new), Each(true));
    EXPECT_THAT(rowOf(board, 0, &CandyCell::ib_exit), Each(true));
    EXPECT_THAT(board.screen_clear->of_get_help_points(), IsEmpty());
}

TEST(LevelLoading, TheMapFillsTheBoardFromItsLowerLeft) {
    // Spaces are skipped, the 9 is cut to 5, and the short line "21" is filled up with a 0. A 2 in
    // the map makes a cell that holds no symbol, while places off the board count as space.
    const TestBoard board(
        LevelPicture(kFourByThree).screen("map", "21\r\n 1 9 1\r\n").screen("map_top_half", "03"));
    EXPECT_THAT(rowOf(board, 1, &CandyCell::map), ElementsAre(2, 1, 0));
    EXPECT_THAT(rowOf(board, 0, &CandyCell::map), ElementsAre(1, 5, 1));
    EXPECT_THAT(board.map_top_half, ElementsAre(0, 3, 0));
    EXPECT_EQ(board.bug_top_row, 2);
    EXPECT_TRUE(board.is_cell(1, 0));
    EXPECT_FALSE(board.is_cell_symbol(1, 0));
    EXPECT_TRUE(board.is_space(1, 2));
    EXPECT_TRUE(board.is_space(-1, 0));
}

TEST(LevelLoading, ListedSpawnPointsAndExitsReplaceTheUsualRows) {
    const TestBoard board(
        LevelPicture(kFourByThree)
            .screen("new", "2,0\n2,1,1,1\n9,0\n1,1,-3,0,2,5,True\n1,2,3,4,1,6,true")
            .screen("exit", "1,2,7\n0,9"));
    EXPECT_EQ(flagged(board, &CandyCell::ib_new), (Points{{1, 1}, {1, 2}, {2, 0}}));
    EXPECT_EQ(flagged(board, &CandyCell::ib_new_sequence), (Points{{1, 2}}));
    EXPECT_THAT(rowOf(board, 1, &CandyCell::new_type), ElementsAre(0, 0, 3));
    EXPECT_THAT(rowOf(board, 1, &CandyCell::new_radio), ElementsAre(1, 1, 4));
    EXPECT_THAT(rowOf(board, 1, &CandyCell::new_type2), ElementsAre(-1, -1, 1));
    EXPECT_THAT(rowOf(board, 1, &CandyCell::new_radio2), ElementsAre(1, 5, 6));
    EXPECT_EQ(flagged(board, &CandyCell::ib_exit), (Points{{1, 2}}));

    // The goods type 1 stands second here, and a spawn point in sequence mode does not count its
    // second type. In random mode it does, and as first type it counts in sequence mode too.
    EXPECT_FALSE(board.ib_goods_new);
    EXPECT_TRUE(boardWith("new", "1,2,3,4,1,6,false").ib_goods_new);
    EXPECT_TRUE(boardWith("new", "1,2,1,4,0,0,true").ib_goods_new);
}

TEST(LevelLoading, PortalsAndWallsJoinOnlyPlayableCells) {
    const TestBoard board(LevelPicture(". . #\n. . .")
                              .screen("from", "0,0:1,1\n0,0,0,2\n0,1,0,1\n0,1,1,2\n0,1,1")
                              .screen("bar", "1,0,0,0\n0,1,0,2\n0,0,1,1\n1,1,1,2"));
    EXPECT_EQ(board.cells[0][0].from_points, (Points{{1, 1}, {0, 2}}));
    EXPECT_EQ(flagged(board, &CandyCell::ib_from), (Points{{0, 0}}));
    EXPECT_EQ(flagged(board, &CandyCell::ib_from_source), (Points{{0, 2}, {1, 1}}));
    EXPECT_EQ(flagged(board, &CandyCell::ib_bar_up), (Points{{0, 0}}));
    EXPECT_EQ(flagged(board, &CandyCell::ib_bar_down), (Points{{1, 0}}));
    EXPECT_EQ(flagged(board, &CandyCell::ib_bar_right), (Points{{0, 1}}));
    EXPECT_EQ(flagged(board, &CandyCell::ib_bar_left), (Points{{0, 2}}));
}

TEST(LevelLoading, ARoadNeedsTwoPointsOnTheBoard) {
    // {9, 9} is skipped and the lone 0 at the end dropped, which leaves two points. The second
    // road keeps only {0, 0} and is dropped whole.
    const TestBoard board = boardWith("road", "1,2,9,9,1,1,0\n0,0,-1,0");
    EXPECT_THAT(board.roads, ElementsAre(Points{{1, 2}, {1, 1}}));
    EXPECT_EQ(flagged(board, &CandyCell::ib_road), (Points{{1, 1}, {1, 2}}));
}

TEST(LevelLoading, SymbolsAreLettersOrNumbers) {
    const char* cases[][2] = {
        {"9", "stone1.png"},
        {"d", "stone4.png"},
        {"903", "stone3.png"},
        {"910", "stone_oil.png"},
        {"10", "chocolate1.png"},
        {"1002", "chocolate2.png"},
        {"11", "move_stone1.png"},
        {"1102", "move_stone2.png"},
        {"1120", "move_stone_bug.png"},
        {"x", "f12.png"},
        {"99", "f13.png"},
        {"L", "f0.png"},
        {"8", "same.png"},
        {"z", ""},
        {"-99999999999", ""},
    };
    for (const auto& [token, picture] : cases) {
        EXPECT_EQ(boardWith("symbol", token).cells[0][0].of_get_tex_file_symbol(false), picture);
    }
    // The cell looked at is the last of the bottom row. "G" and "M" there have no room for a block
    // two cells wide, so a random colour comes instead.
    for (const char* token : {"*", "906", "1003", "1121", "99999999999", "0,0,G", "0,0,M"}) {
        const auto symbols =
            outcomesOf([&] { return boardWith("symbol", token).cells[0][2].symbol; });
        // Five different colours are enough, because chance may leave out one of the six.
        EXPECT_GE(symbols.size(), 5u) << token;
        EXPECT_LT(*symbols.rbegin(), 6) << token;
    }
}

TEST(LevelLoading, AnAnchorTakesOverItsBlock) {
    // The types run clockwise from the anchor, 10 to 13 and 20 to 23, and whatever was drawn in
    // the block is lost. The M at {1, 0} lies in the block of the G, so it starts none of its own.
    const TestBoard board(R"(M H . X
                             G 0 M .)");
    EXPECT_THAT(rowOf(board, 1, &CandyCell::stone_type), ElementsAre(11, 12, 21, 22));
    EXPECT_THAT(rowOf(board, 0, &CandyCell::stone_type), ElementsAre(10, 13, 20, 23));
    EXPECT_THAT(rowOf(board, 1, &CandyCell::stone_hp), ElementsAre(3, 3, 2, 2));
    EXPECT_EQ(board.of_count_symbol(SymbolKind::stone), 8);
    EXPECT_EQ(board.cells[1][1].of_get_tex_file_symbol(false), "cake_right_top3.png");
}

TEST(LevelLoading, BlockColoursAreDrawnClockwiseFromTheAnchor) {
    PF::seed_random(3);
    const TestBoard board(". . .\n. . .\n. . .\nM . .");
    // Replaying the seed ties the test to the order of the draws: a draw added before these four,
    // or a changed order, would give other colours for the same seed.
    PF::seed_random(3);
    for (const CellPoint quarter : Points{{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        EXPECT_EQ(board.at(quarter).stone_color, PF::rand_long(6));
    }
}

TEST(LevelLoading, RandomColoursMakeNoRunAndFollowTheSeed) {
    // The fixed colours leave gaps where a wrong draw would complete a run, such as the place
    // between the two 2s.
    const LevelPicture level = LevelPicture(R"(* * * * 0 0
                                               1 * * * * *
                                               * * 2 * 2 *
                                               1 * * * * *)")
                                   .screen("color2", "*,*,*,*,*,*");
    for (long seed = 0; seed < 100; ++seed) {
        PF::seed_random(seed);
        TestBoard board(level);
        EXPECT_EQ(board.rules.do_clear_auto(), 0) << seed;
        for (const CandyCell& cell : board.cells[0]) {
            EXPECT_TRUE(cell.color2 >= 0 && cell.color2 < 6 && cell.color2 != cell.symbol);
        }
        PF::seed_random(seed);
        // The first board can still be compared because do_clear_auto() found nothing to clear on
        // it.
        EXPECT_EQ(TestBoard(level).of_get_color_matrix(), board.of_get_color_matrix());
    }
}

TEST(LevelLoading, ATimerReplacesTheSpecialAndCountsFromTheFirstMove) {
    const CandyCell cell = Cell("0-t4");
    EXPECT_EQ(cell.tool, ToolKind::bomb_timer);
    EXPECT_EQ(cell.timer, 4);
    EXPECT_FALSE(cell.ib_timer_new);
}

TEST(LevelLoading, AWrittenBoardReadsBackPlayableAndStable) {
    const std::string section = TestBoard(kFourByThree).of_create_string();
    EXPECT_THAT(section, testing::StartsWith("\r\n[screen]\r\n[map]\r\n111\r\n111\r\n111\r\n111\r\n"
                                             "[map]\r\n\r\n[jelly]\r\n000"));
    EXPECT_THAT(section, testing::EndsWith("000\r\n[coin]\r\n\r\n\r\n[screen]\r\n"));

    for (int attempt = 0; attempt < 50; ++attempt) {
        // Nothing is playable on a board from empty text, but what it writes reads back as 4 * 3 =
        // 12 pieces without a run. The symbols are random, hence the repetition.
        const CandyScreen board(CandyScreen("", "").of_create_string(), "");
        EXPECT_EQ(board.of_get_adjust_arrays_random().size(), 12u);
        EXPECT_EQ(board.screen_clear->do_clear_auto(), 0);
    }
}

TEST(TileMaps, LayersReplaceTheLevelTextsValues) {
    // In the symbol layer the tiles 4 to 9 give the colours 0 to 5. Layers of a single line fill
    // row 0. The oil layer has no effect: the one oil on the board comes from the level text. The
    // map layer opens the cell that the text draws as a hole.
    const std::string layout = layer("map", "1,1,0,1,1,\r\n1,1,1,1,1") +
                               layer("symbol", "20,22,4,17,12,\r\n4,9,10,13,7") +
                               layer("jelly", "0,3,2,1,0") + layer("lock", "0,23,0,2,0") +
                               layer("color2", "5,0,0,6,0") + layer("oil", "1,1,1,1,1");
    const CandyScreen board(LevelPicture("#jj . . . .o").text(), layout);

    EXPECT_THAT(rowOf(board, 1, &CandyCell::symbol), ElementsAre(9, 11, -1, 12, 10));
    EXPECT_EQ(board.cells[1][0].stone_hp, 2);
    EXPECT_TRUE(board.cells[1][1].ib_bug);
    EXPECT_THAT(rowOf(board, 0, &CandyCell::symbol), ElementsAre(0, 5, -1, 0, 3));
    EXPECT_THAT(rowOf(board, 0, &CandyCell::jelly), ElementsAre(0, 1, 2, 1, 0));
    EXPECT_THAT(rowOf(board, 0, &CandyCell::lock), ElementsAre(0, 1, 0, 2, 0));
    EXPECT_THAT(rowOf(board, 0, &CandyCell::oil), ElementsAre(0, 0, 0, 0, 1));
    EXPECT_EQ(board.cells[0][0].color2, 1);
    EXPECT_EQ(board.cells[0][1].color2, -1);
}

TEST(TileMaps, ALayerTooShortToHoldARowIsIgnored) {
    // The layer has fewer values than the three columns, so the jelly of the text stays.
    const CandyScreen board(LevelPicture(".j .jj .").text(), layer("jelly", "0,"));
    EXPECT_THAT(rowOf(board, 0, &CandyCell::jelly), ElementsAre(1, 2, 0));
}

TEST(Tutorials, NeedAPictureAndLitCellsOrAPictureBeforePlay) {
    const std::string picture = "[help_png_begin]a.png[help_png_begin]";
    const std::string lit = "[help_screen]000\n010\n010[help_screen]";
    EXPECT_TRUE(lesson(picture + lit).ib_help);
    // A file name with nothing before ".png" is no picture, and a first line with two of three
    // cells lights nothing. A picture shown before play needs no lit cells.
    EXPECT_FALSE(lesson("[help_png_begin].png[help_png_begin]" + lit).ib_help);
    EXPECT_FALSE(lesson(picture + "[help_screen]00\n010\n010[help_screen]").ib_help);

    const TestBoard before = lesson(picture + "[help_png_before]b.png[help_png_before]");
    EXPECT_TRUE(before.ib_help);
    EXPECT_EQ(before.help_png_begin, "");
}

TEST(Tutorials, AllowAndHintOnlyTheirOwnLitCells) {
    // The lit cells are {0, 1}, {1, 0} and {1, 1}. During the lesson a click must be on a cell
    // that is both lit and listed: {0, 0} is only listed and {1, 0} only lit. Half a point and one
    // off the board are dropped.
    TestBoard board = lesson(R"([help_png_begin]a.png[help_png_begin]
                                [help_screen]000
                                             110
                                             010[help_screen]
                                [help_points]1,1
                                             2,
                                             9,9
                                             0,0[help_points])");
    EXPECT_EQ(board.rules.of_get_help_points(), (Points{{1, 1}, {0, 0}}));
    EXPECT_TRUE(board.of_check_help_region_can_clicked(1, 1));
    EXPECT_FALSE(board.of_check_help_region_can_clicked(0, 0));
    EXPECT_FALSE(board.of_check_help_region_can_clicked(1, 0));

    // Without a lesson each cell on the board can be clicked, but row 4 lies outside it.
    board.ib_help = false;
    EXPECT_TRUE(board.of_check_help_region_can_clicked(1, 0));
    EXPECT_FALSE(board.of_check_help_region_can_clicked(4, 0));
}

TEST(Tutorials, ABoosterLessonNamesAnyPartOfTheBoosterList) {
    const auto teaching = [](const char* booster) {
        return lesson(PF::create_key("helping_magic_gaming", booster) +
                      PF::create_key("helping_magic_gaming_points", "2,1\n7,7"));
    };
    const TestBoard ham = teaching("ham");
    EXPECT_EQ(ham.helping_magic_gaming, "ham");
    // Of the two points only {2, 1} is on the board, and a single point comes back twice.
    EXPECT_EQ(ham.rules.of_get_help_points(), (Points{{2, 1}, {2, 1}}));
    EXPECT_TRUE(ham.of_check_help_region_can_clicked(2, 1));
    EXPECT_FALSE(ham.of_check_help_region_can_clicked(2, 2));

    const TestBoard rocket = teaching("rocket");
    // A name that is not in the list clears the lesson's points as well.
    EXPECT_EQ(rocket.helping_magic_gaming, "");
    EXPECT_THAT(rocket.helping_magic_gaming_points, IsEmpty());
    EXPECT_THAT(teaching("").rules.of_get_help_points(), IsEmpty());
}
