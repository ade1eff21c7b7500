#include <gmock/gmock.h>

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
};

}  // namespace

TEST_F(BoardLook, CellsAreSquareAndCentred) {
    start(". . . . . @ \n . . . . . . \n . . . . . . \n . . . . . .");
    EXPECT_FLOAT_EQ(view().cell_width, 460.f / 6);
    const Vec2 middle = (locationOf({0, 0}) + locationOf({3, 5})) / 2;
    EXPECT_NEAR(distance(middle, view().panel_back_position), 0, 0.01);
}

TEST_F(BoardLook, BorderRunsRoundTheBoardAndItsHoles) {
    start(". . . @ \n . # . . \n . . . . \n . . . .");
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
    EXPECT_THAT(anglesOf("map_road_angle.png"), ElementsAre(-90, 180, 90, 0));
    EXPECT_THAT(anglesOf("map_road_bar.png"), ElementsAre(180, 180, 180));
}

TEST_F(BoardLook, CannonsShowWhatTheyFire) {
    start(LevelPicture(". . . @ \n . . . . \n . . . . \n . . . .")
              .screen("map_top_half", "3040")
              .screen("new", "3,0,2,9,4,9,false"));
    const auto cannons = spritesOf(view().batch_map, "map_canon.png");
    ASSERT_EQ(cannons.size(), 2u);
    EXPECT_LT(spritesOf(cannons[0], "map_fruit12.png").at(0)->position().x,
              spritesOf(cannons[0], "map_move_stone.png").at(0)->position().x);
    EXPECT_EQ(spritesOf(cannons[1], "map_move_stone.png").size(), 1u);
    EXPECT_NEAR(distance(cannons[1]->position(), view().of_get_pos(4, 2)), 0, 0.01);
}
