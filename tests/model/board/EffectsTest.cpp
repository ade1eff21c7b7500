/*
 * Checks which cells each special effect hits, without clearing them. hitsOf() draws a board, runs
 * one ToolNeeding through the rules and returns the recorded hits as a picture, with a letter for
 * the reason at each hit cell. In these pictures the last line is row 0.
 */
#include "TestBoard.h"

using enum ToolDoingType;

namespace {

constexpr const char* kOpenBoard = R"(. . . . .
                                      . . . . .
                                      . . . . .
                                      . X . . .)";

std::string hitsOf(const char* picture, ToolDoingType doing, CellPoint at, bool by_wind = false) {
    TestBoard board(picture);
    ToolNeeding effect(doing);
    effect.p1 = at;
    effect.ib_wind = by_wind;
    // The return value tells whether there was an effect, not whether a cell was hit: line_line
    // gives true and an empty picture.
    EXPECT_EQ(board.rules.do_need_tool_clearing(effect), doing != none);
    return board.hits();
}

}  // namespace

TEST(Effects, ALinePassesGoodsAndHolesAndEndsAtAMoveStone) {
    // The line starts at the empty cell and runs both ways. It skips the goods X, goes on over the
    // hole and the stone, and stops at N and J, which are still hit themselves.
    EXPECT_EQ(hitsOf(". N X _ # A J .", line_row, {0, 3}), Picture(". l . l l l l ."));
    EXPECT_EQ(hitsOf(kOpenBoard, line_col, {2, 1}), Picture(R"(. l . . .
                                                               . l . . .
                                                               . l . . .
                                                               . . . . .)"));
}

TEST(Effects, ALineSetOffByWindSparesThatWind) {
    EXPECT_EQ(hitsOf(". _w .", line_row, {0, 1}, true), Picture("l . l"));
}

TEST(Effects, ABombSparesItsOwnCellAndGoods) {
    EXPECT_EQ(hitsOf(kOpenBoard, bomb, {0, 0}), Picture(R"(. . . . .
                                                           . . . . .
                                                           b b . . .
                                                           . . . . .)"));
    // The doubled bomb reaches two cells each way instead of one. Its centre is the X here.
    EXPECT_EQ(hitsOf(kOpenBoard, bomb_bomb, {0, 1}), Picture(R"(. . . . .
                                                                b b b b .
                                                                b b b b .
                                                                b . b b .)"));
}

TEST(Effects, ThreeColumnsAtTheEdgeAreTwo) {
    // The columns would be 3, 4 and 5, and 5 is off the board. Row 1, the effect's own, is left
    // out.
    EXPECT_EQ(hitsOf(kOpenBoard, bomb_line_col, {1, 4}), Picture(R"(. . . l l
                                                                    . . . l l
                                                                    . . . . .
                                                                    . . . l l)"));
}

TEST(Effects, DealNeighbourHitsToo) {
    // The row below the line's neighbours is hit by the line; above it the chocolate and the oil
    // take a neighbour hit, but the stone A does not.
    EXPECT_EQ(hitsOf("H A 1o\n. . .", line_row, {0, 2}), Picture("n . n\nl l l"));
}

TEST(Effects, ThoseOfTheBoardViewHitNothingHere) {
    for (const ToolDoingType doing : {none, line_line, same_same, wheel, wheel_wheel}) {
        EXPECT_EQ(hitsOf(". . .", doing, {0, 1}), Picture(". . ."));
    }
}

TEST(Effects, AFishLeavesASpecialOnlyOnAFreePlainPiece) {
    TestBoard board("0l 1o 0- A 1");
    ToolNeeding effect(fish_bomb);
    // The first four are locked, oiled, already special and a stone; {0, 9} is off the board and
    // is skipped. The plain piece at {0, 4} gets a fish that carries no special.
    effect.points = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 9}};
    board.rules.do_need_tool_clearing(effect);

    ToolNeeding lone_fish(fish);
    lone_fish.points = {{0, 4}};
    board.rules.do_need_tool_clearing(lone_fish);

    EXPECT_EQ(board.hits(), Picture("f f f f f"));
    EXPECT_EQ(board.specials(), Picture(". . . . ."));
    EXPECT_TRUE(board.fish_create_points.empty());
}
