/*
 * Shows the lessons of a level by covering the screen with a black sheet that has holes over the
 * lit cells and the booster's button, and placing a help page and a pointing hand above it.
 * of_create_help builds the first step. of_help_end takes it down and, while a booster lesson is
 * running, builds the mask and hand again for the next step. The steps share help_screen, which
 * marks the lit cells, and the two nodes help_clipper and help_layer.
 */
#include <vector>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/ShapeNode.h"
#include "model/progress/CandyManager.h"
#include "panel/BoardSprites.h"
#include "panel/PanelGame.h"
#include "panel/SureNodes.h"
#include "services/PUI.h"

using namespace engine;
using namespace board_sprites;

namespace {

// One below the help layer, so the sheet darkens the board but not the page or the hand.
constexpr int kMaskOrder = 10;
constexpr int kHelpLayerOrder = 11;
enum HelpOrder { kHand = 1, kPage, kPicture };

constexpr float kPageX = 240;
constexpr float kPageScale = 0.75f;
constexpr Vec2 kPicturePlace(277, 106);
/// A picture-only lesson lies at the board's width and height over these.
constexpr Vec2 kPicturePageDivisors(2.2f, 1.5f);

// In the button's own units, since it is added before the corners are converted: a button of 80 by
// 60 gets a hole of 100 by 80.
constexpr Vec2 kButtonMargin(10, 10);
/// Where the hand points, as parts of the button's size.
constexpr Vec2 kButtonSpot(0.4f, 0.5f);
constexpr float kHandDip = 10;
constexpr float kHandDipSeconds = 1;
constexpr float kFadeSeconds = 0.1f;

// Goes through world coordinates, so the two nodes need not share a parent.
Vec2 convert(Vec2 point, const Node& from, const Node& to) {
    return to.toLocal(from.toWorld(point));
}

Rect hole_around(const Node& button, const Node& mask) {
    const Vec2 corner(button.contentSize().width, button.contentSize().height);
    return Rect::spanning(convert(-kButtonMargin, button, mask),
                          convert(corner + kButtonMargin, button, mask));
}

/// The first cell of a booster lesson that the player has not picked yet.
CellPoint next_lesson_cell(const std::vector<CellPoint>& cells,
                           const std::vector<CellPoint>& picks) {
    // Only the first pick is compared: with cells A and B and A picked, B is next. If no cell is
    // left the result is a default point, which the caller tests with is_valid.
    for (const CellPoint cell : cells) {
        if (picks.empty() || cell != picks.front()) return cell;
    }
    return {};
}

}  // namespace

bool PanelGame::has_picture_lesson() const {
    // A name no longer than ".png" itself counts as no picture.
    return screen->help_png_before.size() > 4;
}

/// Null when no booster lesson is running.
CandyMagicOne* PanelGame::lesson_booster() const {
    const std::string& name = screen->helping_magic_gaming;
    return name.empty() ? nullptr : &g->pub_magic->of_get_magic(name);
}

void PanelGame::of_create_help() {
    if (!screen->ib_help) return;
    // The mask comes first because it finds the highest lit row, and the page is placed by that
    // row.
    const int top_row = of_create_help_black_cell();
    help_layer = of_init_back_create_batch_new(kHelpLayerOrder);
    of_create_help_hand();
    create_help_page(top_row);
}

void PanelGame::create_help_page(int top_row) {
    // The upper edge of the highest lit row: its centre plus half a cell's extent along y.
    const Vec2 above_cells(kPageX, of_get_pos(top_row, 0).y + cell_width / 2);
    Sprite* const page = sure::frame(help_layer, above_cells, "help_page_00.png", kPage);
    page->setScale(kPageScale);
    if (has_picture_lesson()) {
        // With cells of 40 by 40, 11 columns and 9 rows, this is 440 / 2.2 = 200 across and 360 /
        // 1.5 = 240 up.
        page->setPosition(cell_height * screen->column_count / kPicturePageDivisors.x,
                          cell_width * screen->row_count / kPicturePageDivisors.y);
        sure::frame(page, kPicturePlace, screen->help_png_before, kPicture);
    } else {
        // Anchored at the middle of its lower edge, the page stands on top of the lit cells
        // instead of covering them.
        page->setAnchor({0.5f, 0});
        PUI::of_create_sprite_by_position(page, kPicturePlace.x, kPicturePlace.y,
                                          screen->help_png_begin, kPicture);
    }
}

// Returns the row of the last lit cell it visits, or -1 when none is lit.
int PanelGame::of_create_help_black_cell() {
    ShapeNode* const holes = ShapeNode::create();
    help_clipper = ClippingNode::create(holes);
    help_clipper->setContentSize(g->pub_visible_size);
    // Inverted, the clipper draws its content everywhere except inside the shapes, which turns the
    // filled rectangles into holes.
    help_clipper->setInverted(true);
    add_at_origin(help_clipper, kMaskOrder);

    const CandyMagicOne* const booster = lesson_booster();
    if (booster && booster->button_gaming) {
        holes->fillRect(hole_around(*booster->button_gaming, *help_clipper));
    }
    // The lesson's cells are lit only once the booster is in use; before that the button's hole is
    // the one that guides the player.
    if (booster && booster->ib_doing) {
        for (const auto [row, col] : screen->helping_magic_gaming_points) {
            screen->help_screen[row][col] = 1;
        }
    }

    int top_row = -1;
    for (const auto [row, col] : screen->points()) {
        int& lit = screen->help_screen[row][col];
        if (lit != 1) continue;
        // Here too cell_height runs along x and cell_width along y.
        holes->fillRect({col * cell_height, row * cell_width, cell_height, cell_width});
        top_row = row;
        // A booster lesson lights other cells at each step.
        if (booster) lit = 0;
    }

    const auto [width, height] = g->pub_visible_size;
    // The screen's corners are converted into the clipper's coordinates, so the sheet covers the
    // whole screen wherever the board lies.
    const Rect whole_screen =
        Rect::spanning(help_clipper->toLocal({0, 0}), help_clipper->toLocal({width, height}));
    PUI::of_create_sprite_by_rect(help_clipper, whole_screen, "tex/black_tex.png", 1);
    return top_row;
}

void PanelGame::of_create_help_hand() {
    const CandyMagicOne* const booster = lesson_booster();
    if (!booster) return;
    // of_help_end calls this after dropping the old layer, so the hand may have to make its own.
    if (!help_layer) help_layer = of_init_back_create_batch_new(kHelpLayerOrder);
    if (!booster->button_gaming) return;

    Vec2 place;
    if (booster->ib_doing) {
        const CellPoint cell =
            next_lesson_cell(screen->helping_magic_gaming_points, selected_points);
        // With no cell left to pick, no hand is shown.
        if (!screen->is_valid(cell)) return;
        place = of_get_pos(cell);
    } else {
        const Size size = booster->button_gaming->contentSize();
        // For a button of 100 by 60 the hand points at (40, 30) in the button's units.
        place = convert({size.width * kButtonSpot.x, size.height * kButtonSpot.y},
                        *booster->button_gaming, *help_layer);
    }
    Sprite* const hand = sure::frame(help_layer, place, "help_hand.png", kHand);
    // The anchor puts the upper left corner of the picture, not its middle, on the place shown.
    hand->setAnchor({0, 1});
    // The jump ends where it began and its height is negative, so the hand dips by 10 and returns
    // without drifting.
    hand->run(repeatForever(jumpTo(kHandDipSeconds, place, -kHandDip)));
}

void PanelGame::of_help_end() {
    screen->ib_help = false;
    // The old mask has to go before of_create_help_black_cell puts a new one in the same member.
    discard(help_clipper);
    if (help_layer) discard_after(help_layer, fadeOut(kFadeSeconds));
    if (!lesson_booster()) return;
    of_create_help_black_cell();
    of_create_help_hand();
}
