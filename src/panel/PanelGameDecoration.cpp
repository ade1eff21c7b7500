/*
 * Draws the fixed parts of the board once, before play: squares, border, cannons, exits and gates.
 * of_init_map sets the scale members that the helpers read, then visits the cells; a hole gets
 * only inner corners, while a cell gets its square, outer corners, straight border, fences and
 * gates. Which border picture appears depends on which neighbours are cells and which are space.
 * The pictures hang under batch_map, ground below fittings, and rows count upwards, so row + 1 is
 * the cell above.
 */
#include "panel/BoardSprites.h"
#include "panel/PanelGame.h"
#include "panel/SureNodes.h"

using namespace engine;
using namespace board_sprites;

namespace {

// Squares and border share order 1 and fittings take 2, so a fence or gate covers the border
// whichever cell was drawn first.
enum MapOrder { kGround = 1, kFittings };

/// A corner of a cell, by the steps that lead to it. Its number is that of its pictures.
struct Corner {
    // A step in rows: 1 is towards the top of the board, -1 towards the bottom.
    int up;
    int right;
    char number;

    /// A picture placed at the cell's centre reaches into this corner.
    Vec2 anchor() const { return {right < 0 ? 1 : 0, up < 0 ? 1 : 0}; }
};

// Upper left, lower left, lower right, upper right. For {1, -1} the anchor is (1, 0): the
// picture's lower right corner sits on the cell's centre, so the picture covers the upper left
// quarter.
constexpr Corner kCorners[] = {{1, -1, '0'}, {-1, -1, '3'}, {-1, 1, '2'}, {1, 1, '1'}};

/// Half a side of a cell: the step out through the side, and the step along it.
struct HalfSide {
    CellPoint out;
    CellPoint along;
    char number;
};

// A side is split in two because its halves can differ: one may run on straight into the next cell
// while the other gives way to a corner picture.
constexpr HalfSide kHalfSides[] = {
    {{0, -1}, {1, 0}, '0'},  {{0, -1}, {-1, 0}, '0'},  // left
    {{-1, 0}, {0, -1}, '3'}, {{-1, 0}, {0, 1}, '3'},   // bottom
    {{0, 1}, {-1, 0}, '2'},  {{0, 1}, {1, 0}, '2'},    // right
    {{1, 0}, {0, 1}, '1'},   {{1, 0}, {0, -1}, '1'},   // top
};

/// The arrow hangs below the cell's centre by the cell's height over this.
constexpr float kExitDropDivisor = 1.8f;
constexpr int kExitDimOpacity = 180;
constexpr int kExitBrightOpacity = 250;
constexpr float kExitBobPixels = 5;
constexpr float kExitBobSeconds = 1;
constexpr float kTwistTurnSeconds = 2;

// One round of the gate takes 12 * 0.05 = 0.6 seconds.
constexpr int kGateFrames = 12;
constexpr float kGateFrameSeconds = 0.05f;
/// From the cell's centre, in half cells.
constexpr float kArrivalGateRise = 1.1f;
constexpr float kDepartureGateDrop = 1.05f;

// The shape and number must match the picture names: "outer" and '2' give map_bar_outer_2.png.
std::string border_frame(const char* shape, char number) {
    return std::string("map_bar_") + shape + '_' + number + ".png";
}

/// The picture of what a spawn point's own generator makes; null for none.
const char* load_picture(int kind) {
    switch (kind) {
        case NewType::goods:
            return "map_fruit12.png";
        case NewType::bomb_timer:
            return "map_bomb.png";
        case NewType::move_stone:
            return "map_move_stone.png";
        case NewType::chocolate:
            return "map_chocolate_piece.png";
        default:
            return nullptr;
    }
}

/// The map's cannons 2, 3 and 4 show goods, a bomb and a move stone: the generator's kinds 1 to 3.
constexpr int kFirstCannon = 2;
constexpr int kLastCannon = 4;

/// The picture of a cannon that feeds no generator of its own kind; null when it is no cannon.
const char* own_load_picture(int cannon) {
    if (cannon < kFirstCannon || cannon > kLastCannon) return nullptr;
    // Works only while the generator kinds follow one another from goods: cannon 3 gives kind 3 -
    // 2 + 1 = 2, the bomb.
    return load_picture(cannon - kFirstCannon + NewType::goods);
}

// first must not be null; second may be. One picture sits in the middle. Two sit at 0.4 and 0.6 of
// the width, so on a cannon 100 wide they are 20 apart and overlap, with the first in front of the
// second.
void load_cannon(Sprite* cannon, const char* first, const char* second) {
    const Size size = cannon->contentSize();
    sure::frame(cannon, {size.width * (second ? 0.4f : 0.5f), size.height / 2}, first, -1);
    if (second) sure::frame(cannon, {size.width * 0.6f, size.height / 2}, second, -2);
}

// Two endless actions run side by side. Both take two seconds a round, so they stay in step: the
// arrow dims on the way down and brightens on the way up.
void animate_exit(Sprite* arrow, float scale) {
    // The distance is in picture pixels, so it is scaled like the pictures themselves.
    const Vec2 bob(0, kExitBobPixels * scale);
    arrow->setOpacity(kExitDimOpacity);
    arrow->run(repeatForever(sequence(fadeTo(kExitBobSeconds, kExitDimOpacity),
                                      fadeTo(kExitBobSeconds, kExitBrightOpacity))));
    arrow->run(
        repeatForever(sequence(moveBy(kExitBobSeconds, -bob), moveBy(kExitBobSeconds, bob))));
}

}  // namespace

void PanelGame::of_init_map() {
    // Blended edges would show as seams between the squares.
    if (const Sprite* square = Sprite::createWithFrame("map_cell_1.png")) {
        // The setting belongs to the texture, so this sprite is needed only to reach it.
        square->texture()->setSmooth(false);
    }
    // cell_height is a cell's extent along x and cell_width its extent along y, so they are
    // crossed here. This must come before the loop, because the pieces take their scale and their
    // half-cell steps from these four members.
    scale_map_x = cell_height / kArtSize;
    scale_map_y = cell_width / kArtSize;
    map_cell_width = cell_height;
    map_cell_height = cell_width;

    for (const auto [row, col] : screen->points()) {
        const CandyCell& cell = screen->cells[row][col];
        const auto [x, y] = of_get_pos(row, col);
        // Relies on the order of MapKind: kinds below playable are holes. A hole gets no square,
        // but it does carry the rounded border where cells meet around it.
        if (cell.map < MapKind::playable) {
            of_create_map_inner(row, col, x, y, cell);
            continue;
        }
        of_create_map_cell(row, col, x, y, cell);
        of_create_map_outer(row, col, x, y, cell);
        of_create_map_bar(row, col, x, y, cell);
        of_create_map_fence(row, col, x, y, cell);
        of_create_map_from(row, col, x, y, cell);
    }
    of_create_map_road();
}

// The sprite starts at the default position; callers that use this directly have to place it.
Sprite* PanelGame::of_create_map_sprite(std::string_view frame) {
    Sprite* const sprite = sure::frame(batch_map, {}, frame, kGround);
    sprite->setScale(scale_map_x, scale_map_y);
    return sprite;
}

Sprite* PanelGame::add_map_piece(std::string_view frame, Vec2 position, Vec2 anchor) {
    Sprite* const sprite = of_create_map_sprite(frame);
    sprite->setPosition(position);
    sprite->setAnchor(anchor);
    return sprite;
}

/// Something that stands on the squares and the border.
Sprite* PanelGame::add_map_fitting(std::string_view frame, Vec2 position) {
    return add_cell_sprite(batch_map, frame, position, kFittings);
}

void PanelGame::of_create_map_cell(int row, int col, float x, float y, const CandyCell& cell) {
    // A chessboard: cell (0, 0) has an even sum and gets map_cell_2, while (0, 1) and (1, 0) get
    // map_cell_1.
    const char* const square = (row + col) % 2 == 0 ? "map_cell_2.png" : "map_cell_1.png";
    add_map_piece(square, {x, y}, {0.5f, 0.5f});

    // Exit arrows are drawn only when the target asks for one of these two counts, even if the map
    // marks exits.
    const bool wants_goods = target->target_s12 > 0 || target->target_s13 > 0;
    if (wants_goods && cell.ib_exit && cell.is_playable()) {
        // For a cell 72 high the arrow sits 72 / 1.8 = 40 below the centre, 4 past the lower edge.
        const Vec2 place(x, y - map_cell_height / kExitDropDivisor);
        animate_exit(add_map_fitting("map_exit.png", place), scale_map_y);
    }
    if (cell.map == MapKind::chocolate_source) {
        Sprite* const source = add_map_fitting("map_chocolate.png", {x, y});
        // The twist is a child of the source, so its place is given in the source's own
        // coordinates and it takes over the source's scale.
        sure::frame(source, source->contentSize().center(), "map_chocolate_twist.png", 0)
            ->run(spin(kTwistTurnSeconds));
    }
    // The first call draws a cannon that stands in this cell, the second one that stands over the
    // top row.
    of_create_map_cell_canon(row, col, x, y, cell, false);
    of_create_map_cell_canon(row, col, x, y, cell, true);
}

void PanelGame::of_create_map_cell_canon(int row, int col, float x, float y, const CandyCell& cell,
                                         bool above) {
    // The cannons above the board come from map_top_half, which may be shorter than the row;
    // columns past its end have none.
    if (above && (row != screen->row_count - 1 || col >= std::ssize(screen->map_top_half))) return;
    const char* const own_load = own_load_picture(above ? screen->map_top_half[col] : cell.map);
    if (!own_load) return;

    Sprite* const cannon =
        add_map_fitting("map_canon.png", {x, above ? y + scale_map_y * kArtSize : y});
    // A cannon feeds the cell below it. One in row 5 feeds row 4, and one above the top row feeds
    // the top row itself. In row 0 this gives row -1, which is_valid turns down before the cell is
    // read.
    const CellPoint fed(above ? row : row - 1, col);
    const bool feeds = screen->is_valid(fed) && screen->at(fed).ib_new;
    // The pictures of the generator's real output come first. The cannon's own picture is used
    // when the fed cell makes nothing new or its kind has no picture.
    if (const char* const load = feeds ? load_picture(screen->at(fed).new_type) : nullptr) {
        load_cannon(cannon, load, load_picture(screen->at(fed).new_type2));
    } else {
        load_cannon(cannon, own_load, nullptr);
    }
}

// A corner is rounded outwards when both neighbours beside it and the one diagonally across are
// space. Edge cells ask about points such as row -1, so is_space must accept points off the board.
void PanelGame::of_create_map_outer(int row, int col, float x, float y, const CandyCell&) {
    for (const Corner& corner : kCorners) {
        if (is_space(row, col + corner.right) && is_space(row + corner.up, col) &&
            is_space(row + corner.up, col + corner.right)) {
            add_map_piece(border_frame("outer", corner.number), {x, y}, corner.anchor());
        }
    }
}

void PanelGame::of_create_map_inner(int row, int col, float x, float y, const CandyCell&) {
    for (const Corner& corner : kCorners) {
        // The diagonal neighbour is not asked: two cells that meet around the hole's corner are
        // enough to round it.
        if (is_cell(row, col + corner.right) && is_cell(row + corner.up, col)) {
            add_map_piece(border_frame("inner", corner.number), {x, y}, corner.anchor());
        }
    }
}

// Draws a half side only where the border runs on straight. If the cell along the side is missing,
// an outer corner may take the place; if the diagonal one is present, the hole draws an inner
// corner there. Dropping either test would lay a line over a corner.
void PanelGame::of_create_map_bar(int row, int col, float x, float y, const CandyCell&) {
    for (const auto& [out, along, number] : kHalfSides) {
        // The two steps added up give the direction the half picture reaches. For the upper half
        // of the left side, {0, -1} + {1, 0} = {1, -1}, so the picture goes left and up from the
        // middle of that side.
        const Corner corner{out.row + along.row, out.col + along.col, number};
        if (is_cell(row + along.row, col + along.col) && is_space(row + out.row, col + out.col) &&
            is_space(row + corner.up, col + corner.right)) {
            const Vec2 side(x + out.col * map_cell_width / 2, y + out.row * map_cell_height / 2);
            add_map_piece(border_frame("line", number), side, corner.anchor());
        }
    }
}

void PanelGame::of_create_map_fence(int row, int col, float x, float y, const CandyCell& cell) {
    if (!cell.is_playable()) return;
    // A fence is stored on the cell to its left or below it, so each is drawn from one side only.
    // None is drawn where the neighbour is not a symbol cell.
    if (cell.ib_bar_right && screen->is_cell_symbol(row, col + 1)) {
        add_map_fitting("map_bar_d0.png", {x + map_cell_width / 2, y});
    }
    if (cell.ib_bar_up && screen->is_cell_symbol(row + 1, col)) {
        add_map_fitting("map_bar_d1.png", {x, y + map_cell_height / 2});
    }
}

void PanelGame::of_create_map_from(int, int, float x, float y, const CandyCell& cell) {
    // Measured in half cells: for a cell 72 high, 1.1 gives 39.6 above the centre, just past the
    // upper edge at 36. A cell with both flags gets two gates.
    const auto add_gate = [&](float half_cells_up) {
        add_map_fitting("map_gate0.png", {x, y + half_cells_up * map_cell_height / 2})
            ->run(loop_frames("map_gate", kGateFrames, kGateFrameSeconds));
    };
    if (cell.ib_from) add_gate(kArrivalGateRise);
    if (cell.ib_from_source) add_gate(-kDepartureGateDrop);
}
