/*
 * Draws the roads of the board as sprites on batch_map_over, in one of two styles.
 * of_create_map_road walks the roads and lays one straight or corner piece per cell, turned to
 * suit the cells before and after it. of_create_map_road_cell builds a single cell from half bars
 * and a knob instead. Both read a road as a ring, so the neighbour of its first cell is its last;
 * a test for nearness then tells a closed road from an open one.
 */
#include "panel/BoardSprites.h"
#include "panel/PanelGame.h"

using namespace engine;

namespace {

using Road = std::vector<CellPoint>;

constexpr int kRoadOrder = 2;
constexpr int kKnobOrder = 3;
constexpr float kKnobTurnSeconds = 2;

// The values from kLeft on are indexes into kHalfBars, so both must keep the same order. kNowhere
// lies outside the table.
enum Direction { kNowhere = -1, kLeft, kUp, kRight, kDown };

/// A half bar reaches from the centre of its cell to one side.
struct HalfBar {
    const char* frame;
    // The point of the picture that is laid on the cell's centre: {1, 0.5f} puts the right end
    // there, so the bar reaches left.
    Vec2 anchor;
};

/// By `Direction`.
constexpr HalfBar kHalfBars[] = {{"map_road_bar_h.png", {1, 0.5f}},
                                 {"map_road_bar_v.png", {0.5f, 0}},
                                 {"map_road_bar_h.png", {0, 0.5f}},
                                 {"map_road_bar_v.png", {0.5f, 1}}};

struct RoadPiece {
    const char* frame = "map_road_bar.png";
    int angle = 0;
};

CellPoint cell_before(const Road& road, size_t index) {
    // Adding the size first keeps the unsigned index from wrapping at 0: in a road of 5, index 0
    // gives (0 + 5 - 1) % 5 = 4. The road must not be empty.
    return road[(index + road.size() - 1) % road.size()];
}

CellPoint cell_after(const Road& road, size_t index) {
    return road[(index + 1) % road.size()];
}

Direction direction_to(CellPoint from, CellPoint to) {
    // The ends of an open road are not near each other, which yields kNowhere. Past this test,
    // cells in different rows are taken to share a column, and the larger row is the upper one.
    if (!CellPoint::is_near(from, to)) return kNowhere;
    if (from.row == to.row) return to.col < from.col ? kLeft : kRight;
    return to.row > from.row ? kUp : kDown;
}

/// At the end of an open road, the missing neighbour lies straight on from the other one.
CellPoint neighbour_or_mirror(CellPoint neighbour, CellPoint cell, CellPoint other) {
    if (CellPoint::is_near(neighbour, cell)) return neighbour;
    // Without a shared row or column there is no straight line to extend, so the far neighbour is
    // returned as it is.
    if (cell.row != other.row && cell.col != other.col) return neighbour;
    // With the cell at row 4, column 5 and the other neighbour at row 4, column 6, this gives row
    // 4, column 4.
    return {2 * cell.row - other.row, 2 * cell.col - other.col};
}

// Picks the picture and its angle from the way the road enters and leaves the cell. A corner's
// angle depends on the two sides it joins, not on the direction of travel: from below to the right
// and from the right to below both give 0.
RoadPiece piece_between(CellPoint previous, CellPoint cell, CellPoint next) {
    constexpr const char* kCorner = "map_road_angle.png";
    const bool enters_up = cell.row > previous.row;
    const bool enters_right = cell.col > previous.col;

    if (cell.col == previous.col && cell.row == next.row && next.col != previous.col) {
        if (next.col > cell.col) return {kCorner, enters_up ? 0 : -90};
        return {kCorner, enters_up ? 90 : 180};
    }
    if (cell.row == previous.row && cell.col == next.col && next.row != previous.row) {
        if (next.row > cell.row) return {kCorner, enters_right ? 180 : -90};
        return {kCorner, enters_right ? 90 : 0};
    }
    // Unlike corners, straight pieces do turn with the direction of travel: up 90, down -90, right
    // 180, left 0.
    if (cell.col == previous.col && cell.col == next.col) return {.angle = enters_up ? 90 : -90};
    if (cell.row == previous.row && cell.row == next.row) return {.angle = enters_right ? 180 : 0};
    return {};
}

}  // namespace

void PanelGame::of_create_map_road() {
    for (const Road& road : screen->roads) {
        // The neighbours of a lone cell would be the cell itself, which gives no direction to
        // draw.
        if (road.size() < 2) continue;
        for (size_t i = 0; i < road.size(); ++i) {
            of_create_map_road_cell_new(cell_before(road, i), road[i], cell_after(road, i));
        }
    }
}

void PanelGame::of_create_map_road_cell_new(CellPoint previous, CellPoint current, CellPoint next) {
    // The order matters little for a cell with one near neighbour: whichever side is missing is
    // mirrored from the side that is present, which is returned unchanged.
    previous = neighbour_or_mirror(previous, current, next);
    next = neighbour_or_mirror(next, current, previous);
    const auto [frame, angle] = piece_between(previous, current, next);
    add_cell_sprite(batch_map_over, frame, of_get_pos(current), kRoadOrder)->setRotation(angle);
}

void PanelGame::of_create_map_road_cell(const Road& road, size_t index) {
    const Vec2 centre = of_get_pos(road[index]);
    const int before = of_create_map_road_get_direct_before(road, index);
    const int after = of_create_map_road_get_direct_after(road, index);
    for (const int direction : {before, after}) {
        // kNowhere is -1 and would read in front of the table.
        if (direction == kNowhere) continue;
        const auto& [frame, anchor] = kHalfBars[direction];
        add_cell_sprite(batch_map_over, frame, centre, kRoadOrder)->setAnchor(anchor);
    }

    Sprite* const knob = add_cell_sprite(batch_map_over, "map_road_bar_c.png", centre, kKnobOrder);
    // A knob with a missing neighbour marks an end of an open road, and it alone spins.
    if (before == kNowhere || after == kNowhere) knob->run(board_sprites::spin(kKnobTurnSeconds));
}

int PanelGame::of_create_map_road_get_direct_before(const Road& road, size_t index) {
    return direction_to(road[index], cell_before(road, index));
}

int PanelGame::of_create_map_road_get_direct_after(const Road& road, size_t index) {
    return direction_to(road[index], cell_after(road, index));
}
