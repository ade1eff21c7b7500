/*
 * Checks how a table of one-in-n chances turns into new pieces. tableOf writes the named chances
 * as a radio section and lets CandyRadio parse it; with n = 1 each named chance succeeds, which
 * makes the outcome certain apart from colour. The three creation methods read the same table but
 * respect different parts of it. The number and order of random draws are part of the behaviour
 * too, because a seed must give the same pieces again.
 */
#include "TestBoard.h"
#include "model/board/CandyRadio.h"

using testing::ElementsAre;

namespace {

/// A table in which the chances named, without their "radio_", are one in `n`.
CandyRadio tableOf(std::string_view chances, int n = 1) {
    std::string section;
    for (const std::string& name : PF::spilt(chances, " ")) {
        section += PF::create_key("radio_" + name, n);
    }
    return CandyRadio(section);
}

/// All that a made cell is, apart from its random colour.
auto kindOf(const CandyCell& cell) {
    // Any colour is folded to 0, so a piece of random colour can be compared with one written as
    // "0" in the tables below.
    return std::tuple(cell.has_color() ? 0 : cell.symbol, cell.tool, cell.stone_hp, cell.chocolate,
                      cell.move_stone, cell.lock, cell.oil, cell.coin, cell.of_get_tex_file_tool());
}

}  // namespace

TEST(SpawnChances, EachTableUsesItsOwnChancesAndTheLastSuccessWins) {
    const struct {
        const char* chances;
        const char* spawned;
        const char* from_egg;
        const char* from_luck;
    } cases[] = {
        {"map_none jelly_1", "0", "0", "0"},
        {"tool_1 tool_2", "0|", "0|", "0|"},
        {"tool_4 tool_5", "@", "@", "@"},
        {"tool_6 tool_7", "O", "O", "O"},
        {"tool_8 tool_11", "0e", "0s", "0s"},
        {"tool_9 tool_11 tool_12", "0k", "0k", "0m"},
        {"tool_6 bomb_timer_5 bomb_timer_12", "0t12", "0t12", "0f"},
        {"stone_1 stone_3", "0", "C", "0"},
        {"tool_1 stone_5 chocolate_2 coin_1", "I", "I", "0-c"},
        {"chocolate_1 move_stone_1 move_stone_2", "K", "K", "0"},
        {"lock_2 oil_1 coin_2", "0cc", "0llocc", "0occ"},
    };
    for (const auto& [chances, spawned, from_egg, from_luck] : cases) {
        SCOPED_TRACE(chances);
        const CandyRadio table = tableOf(chances);
        EXPECT_EQ(kindOf(table.of_create_cell_by_new(5, true, true)), kindOf(Cell(spawned)));
        EXPECT_EQ(kindOf(table.of_create_cell_by_tool_11(5)), kindOf(Cell(from_egg)));
        EXPECT_EQ(kindOf(table.of_create_cell_by_tool_12(5)), kindOf(Cell(from_luck)));
    }
    // kindOf does not compare tool_state directly, so the stage of the bomb is checked on its own.
    EXPECT_EQ(tableOf("tool_4").of_create_cell_by_tool_12(5).tool_state, BombStage::armed);
}

// The two flags say whether goods_12 and goods_13 are still wanted. When both are, the later
// chance wins, as with tools.
TEST(SpawnChances, GoodsComeOnlyWhileTheyAreWanted) {
    const CandyRadio table = tableOf("fruit_12 fruit_13");
    EXPECT_TRUE(table.of_create_cell_by_new(5, false, false).has_color());
    EXPECT_EQ(table.of_create_cell_by_new(5, true, false).symbol, SymbolKind::goods_12);
    EXPECT_EQ(table.of_create_cell_by_new(5, true, true).symbol, SymbolKind::goods_13);
}

TEST(SpawnChances, PiecesStartInSixColoursAtMostWithADifferentSecondOne) {
    const CandyRadio table = tableOf("color2");
    // Eight colours are asked for, but only 0 to 5 ever start.
    EXPECT_THAT(outcomesOf([&] { return table.of_create_cell_by_new(8, false, false).symbol; }),
                ElementsAre(0, 1, 2, 3, 4, 5));
    const auto pairs = outcomesOf([&] {
        const CandyCell cell = table.of_create_cell_by_tool_11(3);
        return 10 * cell.symbol + cell.color2;
    });
    EXPECT_THAT(pairs, ElementsAre(1, 10, 12, 20, 21));
}

TEST(SpawnChances, DrawsFollowAFixedOrder) {
    const CandyRadio table = tableOf("tool_1 bomb_timer_9 color2 coin_1 fruit_12 fruit_13", 3);
    for (long seed = 0; seed < 50; ++seed) {
        PF::seed_random(seed);
        const long color = PF::rand_long(5);
        // This draw is spent whether or not color2 succeeds, so it must be made here to keep the
        // later draws in step.
        PF::rand_long(4);
        const bool line = PF::is_rand0(3);
        const bool timer = PF::is_rand0(3);
        const bool two_colors = PF::is_rand0(3);
        const bool coin = PF::is_rand0(3);
        // The next number from the generator shows that nothing else was drawn. Chances the table
        // does not name, and the goods nobody wants here, must not use up a draw.
        const long next_draw = PF::rand_long(1000);

        PF::seed_random(seed);
        const CandyCell cell = table.of_create_cell_by_new(5, false, false);
        EXPECT_EQ(cell.symbol, color);
        // The timer is decided after the line and overwrites it, so a line survives only when the
        // timer's chance fails.
        EXPECT_EQ(cell.tool == ToolKind::line_row, line && !timer);
        EXPECT_EQ(cell.tool == ToolKind::bomb_timer, timer);
        EXPECT_EQ(cell.color2 >= 0, two_colors);
        EXPECT_EQ(cell.coin == 1, coin);
        EXPECT_EQ(PF::rand_long(1000), next_draw);
    }
}

TEST(SpawnChances, GeneratedTimersLastTwentyMovesUnlessTheLevelSays) {
    const auto base_of = [](const char* value) {
        return CandyRadio(PF::create_key("bomb_timer_base_number", value)).bomb_timer_base_number;
    };
    EXPECT_EQ(CandyRadio("").bomb_timer_base_number, 20);
    // A key that is present but blank counts as absent and gives the default of 20.
    EXPECT_EQ(base_of(""), 20);
    EXPECT_EQ(base_of("8"), 8);
    // A number far below the range of int comes out as -1, neither wrapped round nor replaced by
    // the default.
    EXPECT_EQ(base_of("-99999999999"), -1);
}

TEST(SpawnChances, AWrittenTableReadsBack) {
    const std::string text = tableOf("stone_4 fruit_13", 7).of_create_string();
    // Chances of 0 are written out as well, so the text holds the whole table and not only what
    // was set.
    EXPECT_THAT(text, testing::StartsWith("\r\n[radio]\r\n[radio_map_none]0[radio_map_none]\r\n"));
    EXPECT_THAT(text, testing::EndsWith("[radio_fruit_13]7[radio_fruit_13]\r\n\r\n[radio]\r\n"));
    EXPECT_EQ(CandyRadio(PF::key(text, "radio")).radio_stone_4, 7);
}
