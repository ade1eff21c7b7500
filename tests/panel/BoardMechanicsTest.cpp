/*
 * Checks the rules that act on the board during and after a move: layers, exits, bonus pieces,
 * wind, roads, chocolate, bugs, bombs and timers. Many of these rules run once per swap, so the
 * fixture attaches a separate patch to the picture where a match can be made again and again
 * without touching the part under test. A test makes that spare swap and stops at a sound, a clear
 * step or a changed cell, or settles the board, and then compares the cells.
 */
#include "engine/skeleton/Skeleton.h"
#include "panel/BoardTest.h"

namespace {

class BoardMechanics : public BoardTest {
protected:
    /// Beside a picture of four rows, and apart from it, goes a swap that stirs nothing else.
    static LevelPicture withSpareSwap(std::string_view picture) {
        // One strip per picture row, top row first, so the picture must have no more than four
        // rows. The # column keeps the match apart from the tested cells, and the patch adds four
        // columns.
        const char* const kSpare[] = {" # _ _ #", " # 0 . #", " # 0 . @", " # . 0 ."};
        std::string joined;
        int row = 0;
        for (const std::string& line : PF::spilt(picture, "\n")) {
            joined += line + kSpare[row++] + "\n";
        }
        return LevelPicture(joined);
    }

    /// Lays that swap out afresh, and makes it.
    void spareSwap() {
        // With a three-column picture the board has 7 columns and left is 4. The table starts at
        // the bottom row: 0s stand at (1,4), (2,4) and (0,5), and swapping (0,5) with (0,4)
        // completes a column of three.
        const int left = board().column_count - 3;
        const int kSymbols[3][2] = {{2, 0}, {0, 3}, {0, 4}};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 2; ++col) {
                CellContent& content = board().cells[row][left + col];
                // The assignment also resets the cell's other fields, and the piece on screen has
                // to be rebuilt to match.
                content = {.symbol = kSymbols[row][col]};
                view().of_init_symbol_single(row, left + col);
            }
        }
        swap({0, left + 1}, {0, left});
    }

    void spareMove() {
        spareSwap();
        settle();
    }

    std::vector<CellPoint> winds(int state) const {
        return board().find_playable([=](const CandyCell& it) { return it.wind == state; });
    }
};

}  // namespace

TEST_F(BoardMechanics, HitsWearLayersAndObstaclesDownOneAtATime) {
    start(R"(#   #   #   # @
             B   I   0   # .
             0jj 0ll .   A .
             K   .oo .o  . .)");
    swap({2, 2}, {1, 2});
    secondsUntilClearStep();
    // Read at the clear step, before anything falls. The three 0s of row 1 take one layer from
    // what they lie on or touch: B becomes A, K becomes J, jj becomes j, and the doubly locked 0
    // stays with one lock.
    EXPECT_TRUE(looksLike(R"(A  ?  . # .
                             _j 0l _ _ .
                             J  ?  . . .)"));
    EXPECT_EQ(view().lock_sprites[1][1], spritesOf(view().candy_layer, "lock1.png").at(0));
    EXPECT_EQ(view().jelly_sprites[1][0], spritesOf(view().batch_symbol, "jelly1.png").at(0));
    settle();
}

TEST_F(BoardMechanics, GoodsLeaveThroughAnExit) {
    start(LevelPicture(R"(. . . @
                          . . . .
                          X . 0 .
                          0 0 . .)")
              .set("target_s12", 2));
    EXPECT_EQ(spritesOf(view().batch_map, "map_exit.png").size(), 4u);
    move({1, 2}, {0, 2});
    EXPECT_EQ(goals().progress_s12, 1);
    EXPECT_EQ(board().of_count_symbol(SymbolKind::goods_12), 0);
}

TEST_F(BoardMechanics, BonusPieceSavesTheLastMove) {
    start(LevelPicture(". . . @ \n . . . . \n . . 0 . \n 0m 0 . .").set("moves_total", 1));
    move({1, 2}, {0, 2});
    // The match spends the only move, so these 5 all come from the m piece.
    EXPECT_EQ(g->pub_moves_left, 5);
    EXPECT_EQ(sounds.count("starshow"), 1);
    EXPECT_TRUE(isBoardOpen());
}

TEST_F(BoardMechanics, EggHatchesAndLuckPaysCoinsThatAreSaved) {
    start(LevelPicture(". . . @ \n . . . . \n . . 0 . \n 0e 0k . .")
              .set("radio_egg", PF::create_key("radio_stone_3", 1))
              .set("radio_egg_good",
                   PF::create_key("radio_coin_2", 1) + PF::create_key("radio_oil_1", 1)));
    const long coins = g->pub_magic->pub_money1;
    swap({1, 2}, {0, 2});
    secondsUntilClearStep();
    EXPECT_TRUE(looksLike("C _ _ ."));

    CandyMagic saved;
    saved.of_load();
    EXPECT_EQ(saved.pub_money1, coins + 2);
    settle();
}

TEST_F(BoardMechanics, ColoursChangeAfterEachSwapAndThenMatch) {
    start(withSpareSwap(". . . \n . . . \n . . 0/1 \n 1 1 0/1"));
    EXPECT_EQ(cell(1, 2).symbol, 0);
    spareSwap();
    secondsUntil([&] { return cell(1, 2).symbol == 1; });
    // The colour is exchanged while the piece is shrunk to nothing, which hides the change.
    EXPECT_EQ(piece(1, 2)->scale(), 0);
    EXPECT_NEAR(secondsUntilSound("clear_box"), 0.7, kFrame);
    settle();
    // This is the piece from (1,2), which fell after the match had cleared the one below it.
    EXPECT_EQ(cell(0, 2).symbol, 1);
    spareMove();
    EXPECT_EQ(cell(0, 2).symbol, 0);
}

TEST_F(BoardMechanics, WindMovesOnAndTakesWhatItLandsOn) {
    start(withSpareSwap(". . . \n . . . \n . . . \n .w . ."));
    spareSwap();
    secondsUntil([&] { return cell(0, 0).wind == WindState::leaving; });
    const CellPoint landed = winds(WindState::standing).at(0);
    EXPECT_NEAR(secondsUntilClearStep(), 0.8, kFrame);
    EXPECT_TRUE(board().at(landed).has_nothing());
    settle();
}

TEST_F(BoardMechanics, WindThatIsBlownAwayReturnsWithTheFifthSwap) {
    start(withSpareSwap(". . . . \n . . . . \n . . 0 . \n 0- 0 . .w"));
    move({1, 2}, {0, 2});
    for (int swaps = 0; swaps < 5; ++swaps) {
        // The line piece clears row 0 with the wind at (0,3). The check runs after 0 to 4 spare
        // swaps, so the wind may return with the fifth but no sooner.
        EXPECT_TRUE(winds(WindState::standing).empty());
        spareMove();
    }
    EXPECT_EQ(winds(WindState::standing).size(), 1u);
}

TEST_F(BoardMechanics, LockUnderWindGoesWhenAPieceFallsIn) {
    start(withSpareSwap(". . . \n . . . \n . . . \n .lw . ."));
    spareMove();
    spareMove();
    EXPECT_EQ(view().lock_sprites[0][0], nullptr);
}

TEST_F(BoardMechanics, RoadCarriesItsPiecesTowardsItsStartUnlessOneIsHeld) {
    start(withSpareSwap("0 1 .l \n . . . \n . . . \n 0 1 .")
              .screen("road", "0,0,0,1,0,2\n3,0,3,1,3,2"));
    spareSwap();
    secondsUntilSound("road");
    // The piece that now belongs to (0,2) comes from the road's start; it enters from one cell
    // beyond the end instead of crossing the road.
    EXPECT_NEAR(distance(piece(0, 2)->position(), view().of_get_pos(0, 3)), 0, 0.01);
    settle();
    EXPECT_EQ(sounds.count("road"), 1);
    // The bottom road turns 0 1 . into 1 . 0, while the locked piece at (3,2) holds the whole top
    // road.
    EXPECT_TRUE(looksLike(R"(0 1 .l # ? ? ?
                             . . .  # ? ? ?
                             . . .  # ? ? ?
                             1 . 0  # ? ? ?)"));
}

TEST_F(BoardMechanics, RoadMakesMatches) {
    start(withSpareSwap(". . . \n 1 . . \n 1 . . \n . 1 .").screen("road", "0,0,0,1"));
    spareSwap();
    secondsUntilSound("road");
    EXPECT_NEAR(secondsUntilSound("clear_box"), 0.5, kFrame);
    EXPECT_EQ(board().of_count_symbol(1), 0);
}

TEST_F(BoardMechanics, ChocolateGrowsAfterASwapThatSparesIt) {
    start(withSpareSwap(". . . \n . . . \n 1 . 1 \n H 1 H"));
    spareMove();
    EXPECT_EQ(board().of_count_symbol(SymbolKind::chocolate), 3);
    EXPECT_EQ(sounds.count("create_chocolate"), 1);

    start(withSpareSwap(". . H \n . . . \n 1 . 1 \n H 1 ."));
    // This match touches the chocolate at (0,0) and removes it, so the other one does not grow: 2
    // - 1 = 1.
    move({0, 1}, {1, 1});
    EXPECT_EQ(board().of_count_symbol(SymbolKind::chocolate), 1);
}

TEST_F(BoardMechanics, ChocolateSourceActsOnEverySecondSwap) {
    start(withSpareSwap(". . . \n . . . \n . . . \n $ . ."));
    for (const int chocolates : {0, 1}) {
        spareMove();
        EXPECT_EQ(board().of_count_symbol(SymbolKind::chocolate), chocolates);
    }
}

TEST_F(BoardMechanics, BugsClimbOneCellOrOverAnObstacle) {
    start(withSpareSwap(". . . \n . . . \n . . A \n N . N"));
    EXPECT_TRUE(cell(0, 0).has_bug());
    spareMove();
    EXPECT_TRUE(cell(1, 0).has_bug());
    // The A at (1,2) blocks the way, so this bug lands one cell further up.
    EXPECT_TRUE(cell(2, 2).has_bug());
    EXPECT_TRUE(dynamic_cast<engine::Skeleton*>(piece(1, 0)->childNamed("spine_bug")));
}

TEST_F(BoardMechanics, PieBombThatIsWornDownHitsTheWholeBoard) {
    start(withSpareSwap(". . . \n . . . \n . . 1jj \n G . ."));
    // All four quarters of the block are brought down together, and their pieces redrawn, so that
    // the bomb is ready after one swap.
    for (const CellPoint quarter : CellPoint::get_block(0, 0)) {
        board().at(quarter).stone_hp = 1;
        view().of_init_symbol_single(quarter.row, quarter.col);
    }
    spareSwap();
    secondsUntil([&] { return cell(0, 0).ib_stone_ready; });
    EXPECT_NEAR(secondsUntilClearStep(), 3, kFrame);
    // The blast hits a cell once, so jj at (1,2) keeps one layer.
    EXPECT_TRUE(looksLike(R"(_ _ _  # _ _ #
                             _ _ _  # _ _ #
                             _ _ _j # _ _ _
                             _ _ _  # _ _ _)"));
}

TEST_F(BoardMechanics, TimersCountMovesButNotTheOpeningNorTheMoveThatBringsThem) {
    start(withSpareSwap(". . . \n . . . \n . . . \n .t5 . .t5"));
    EXPECT_EQ(cell(0, 0).timer, 5);
    // Marks this timer as brought by the current move, which therefore does not count for it; the
    // next one does.
    board().cells[0][2].ib_timer_new = true;
    spareMove();
    EXPECT_EQ(spritesOf(piece(0, 0), "num4.png").size(), 1u);
    EXPECT_EQ(cell(0, 2).timer, 5);
    spareMove();
    EXPECT_EQ(cell(0, 2).timer, 4);
}
