/*
 * Checks how a level is drawn: borders, roads, cannons, walls, gates, clipping and the marks on
 * pieces. The tests start a level from a text picture plus records, then search the scene for
 * sprites by frame name and compare their number, angle or place. Places are turned back from node
 * positions into cell units, so fractions such as 0.5 mean the edge between two cells. The lists
 * are compared in order, so the order in which sprites are found counts too.
 */
#include <gmock/gmock.h>

#include "engine/scene/ClippingNode.h"
#include "panel/BoardTest.h"

using engine::Vec2;
using testing::ElementsAre;

namespace {

class BoardLook : public BoardTest {
protected:
    size_t count(const std::string& frame) const {
        return spritesOf(view().panel_back, frame + ".png").size();
    }

    std::vector<float> anglesOf(const char* frame) const {
        std::vector<float> angles;
        for (const auto* sprite : spritesOf(view().batch_map_over, frame)) {
            angles.push_back(sprite->rotation());
        }
        return angles;
    }

    /// A node's place as (column, row).
    Vec2 cellOf(const engine::Node& node) const {
        // A cell's centre lies half a cell in from its corner. With a width of 100, position (250,
        // 50) gives (2, 0), which is column 2, row 0. Using the width for both axes relies on
        // square cells.
        return node.position() / view().cell_width - Vec2(0.5, 0.5);
    }

    std::vector<Vec2> placesOf(std::string_view frame) const {
        std::vector<Vec2> places;
        for (const auto* sprite : spritesOf(view().panel_back, frame)) {
            places.push_back(cellOf(*sprite));
        }
        return places;
    }
};

// Takes row before column like CellPoint, while the compared Vec2 holds the column in x.
MATCHER_P2(IsAt, row, col, "") {
    return distance(arg, Vec2(col, row)) < 0.01;
}

}  // namespace

TEST_F(BoardLook, CellsAreSquareAndCentred) {
    start(". . . . . @ \n . . . . . . \n . . . . . . \n . . . . . .");
    EXPECT_FLOAT_EQ(view().cell_width, 460.f / 6);
    const Vec2 middle = (locationOf({0, 0}) + locationOf({3, 5})) / 2;
    EXPECT_NEAR(distance(middle, view().panel_back_position), 0, 0.01);
}

TEST_F(BoardLook, BorderRunsRoundTheBoardAndItsHoles) {
    start(". . . @ \n . # . . \n . . . . \n . . . .");
    // One outer corner of each kind belongs to the board's rim and one inner corner to the hole at
    // (2,1). The hole also leaves 15 of the 16 cells to be drawn.
    for (const std::string number : {"0", "1", "2", "3"}) {
        EXPECT_EQ(count("map_bar_outer_" + number), 1u);
        EXPECT_EQ(count("map_bar_inner_" + number), 1u);
        EXPECT_EQ(count("map_bar_line_" + number), 6u);
    }
    EXPECT_EQ(count("map_cell_1") + count("map_cell_2"), 15u);
    EXPECT_EQ(count("map_exit"), 0u);
}

TEST_F(BoardLook, RoadsTurnWithTheirCells) {
    start(LevelPicture(". . . @ \n . . . . \n . . . . \n . . . .")
              .screen("road", "0,0,0,1,1,1,1,0\n3,0,3,1,3,2"));
    // The first road is a ring of four cells, so each is a corner with its own angle; the second
    // is straight and consists of three bars.
    EXPECT_THAT(anglesOf("map_road_angle.png"), ElementsAre(-90, 180, 90, 0));
    EXPECT_THAT(anglesOf("map_road_bar.png"), ElementsAre(180, 180, 180));
}

TEST_F(BoardLook, CannonsShowTheKindsOfTheirSpawnPointOrElseTheirOwn) {
    // Cannons 0 to 2 feed spawn points of their own kinds; cannons 3 to 5 feed plain ones.
    start(LevelPicture(". . . . . . @ \n . . . . . . . \n . . . . . . . \n . . . . . . .")
              .screen("map_top_half", "2342340")
              .screen("new", "3,0,1,9,3,9,false\n3,1,2,9,4,9,false\n3,2,4,9,-1,9,false\n3,3\n3,4"));
    const char* const goods = "map_fruit12.png";
    const char* const bomb = "map_bomb.png";
    const char* const stone = "map_move_stone.png";
    const char* const chocolate = "map_chocolate_piece.png";
    // Column 2 shows which source wins: its map_top_half digit 4 gives column 5 a stone, but its
    // spawn point lists kind 4 and it shows chocolate alone. Column 6 has digit 0 and no cannon.
    const std::vector<std::vector<const char*>> loads = {
        {goods, stone}, {bomb, chocolate}, {chocolate}, {goods}, {bomb}, {stone}};

    const auto cannons = spritesOf(view().batch_map, "map_canon.png");
    ASSERT_EQ(cannons.size(), loads.size());
    for (size_t col = 0; col < loads.size(); ++col) {
        const engine::Sprite& cannon = *cannons[col];
        EXPECT_NEAR(distance(cannon.position(), view().of_get_pos(4, int(col))), 0, 0.01);
        float left = -1;
        for (const char* load : loads[col]) {
            const auto shown = spritesOf(&cannon, load);
            ASSERT_EQ(shown.size(), 1u) << "cannon " << col << " " << load;
            EXPECT_GT(shown[0]->position().x, left) << "cannon " << col;
            left = shown[0]->position().x;
        }
        EXPECT_EQ(cannon.children().size(), loads[col].size()) << "cannon " << col;
    }
}

TEST_F(BoardLook, WallsGatesAndSourcesStandWhereTheyAct) {
    start(LevelPicture(". . . @ \n . . . . \n . . . . \n . . . $")
              .screen("bar", "1,0,1,1\n1,2,2,2")
              .screen("from", "2,1:0,0"));
    // The wall between (1,0) and (1,1) stands at column 0.5, and the one between (1,2) and (2,2)
    // at row 1.5.
    EXPECT_THAT(placesOf("map_bar_d0.png"), ElementsAre(IsAt(1, 0.5)));
    EXPECT_THAT(placesOf("map_bar_d1.png"), ElementsAre(IsAt(1.5, 2)));
    EXPECT_THAT(placesOf("map_chocolate.png"), ElementsAre(IsAt(0, 3)));

    std::vector<Vec2> gates;
    for (int frame = 0; frame < 12; ++frame) {
        // A gate may be showing any of its twelve frames, so the places are gathered over all of
        // them.
        const std::vector<Vec2> places = placesOf("map_gate" + PF::tostring(frame) + ".png");
        gates.insert(gates.end(), places.begin(), places.end());
    }
    EXPECT_THAT(gates, ElementsAre(IsAt(-0.525, 0), IsAt(2.55, 1)));
}

TEST_F(BoardLook, PiecesShowOneCellBeyondTheBoardButNotAboveASpawnPoint) {
    start(LevelPicture("# # # # \n # # # # \n 0 @ # # \n # # # #").screen("new", "1,0"));
    const auto* clipper = dynamic_cast<engine::ClippingNode*>(view().candy_layer->parent());
    std::vector<Vec2> open;
    for (const auto& square : clipper->stencil()->children()) open.push_back(cellOf(*square));
    // The board is just (1,0) and (1,1). The squares below both are open, but above them only
    // (2,1) is, because (1,0) is a spawn point.
    EXPECT_THAT(open, ElementsAre(IsAt(0, 0), IsAt(0, 1), IsAt(1, 0), IsAt(1, 1), IsAt(2, 1)));
}

TEST_F(BoardLook, PiecesWearTheirMarksAndABlockItsDish) {
    start(". . . @ \n _ _ . . \n M _ . . \n 0c 0/1 1t7 .");
    EXPECT_EQ(spritesOf(piece(0, 0), "coin1.png").size(), 1u);
    EXPECT_EQ(spritesOf(piece(0, 1), "change.png").size(), 1u);
    EXPECT_EQ(spritesOf(piece(0, 2), "bomb_timer_frame.png").size(), 1u);
    EXPECT_EQ(spritesOf(piece(0, 2), cell(0, 2).of_get_tex_file_tool()).size(), 1u);
    EXPECT_TRUE(piece(0, 3)->children().empty());

    EXPECT_THAT(placesOf("pie_frame.png"), ElementsAre(IsAt(1, 0)));
    // The block's four quarters are turned by 90 degrees from one to the next, clockwise from the
    // bottom left.
    EXPECT_THAT((std::array{piece(1, 0)->rotation(), piece(2, 0)->rotation(),
                            piece(2, 1)->rotation(), piece(1, 1)->rotation()}),
                ElementsAre(0, 90, 180, -90));
}

TEST_F(BoardLook, PlainerRoadHasAKnobOnEachCellAndHalfBarsBetweenThem) {
    start(". . . @ \n . . . . \n . . . . \n . . . .");
    const std::vector<CellPoint> road{{0, 0}, {0, 1}, {1, 1}};
    for (size_t i = 0; i < road.size(); ++i) view().of_create_map_road_cell(road, i);
    EXPECT_THAT(placesOf("map_road_bar_h.png"), ElementsAre(IsAt(0, 0), IsAt(0, 1)));
    EXPECT_THAT(placesOf("map_road_bar_v.png"), ElementsAre(IsAt(0, 1), IsAt(1, 1)));
    run(0.5);
    const auto turned = testing::FloatNear(90, 5);
    EXPECT_THAT(anglesOf("map_road_bar_c.png"), ElementsAre(turned, 0, turned));
}
