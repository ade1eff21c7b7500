#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Texture.h"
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

constexpr int kMaskOrder = 10;
constexpr int kHelpLayerOrder = 11;
enum HelpOrder { kHand = 1, kPage, kPicture };

constexpr float kPageX = 240;
constexpr float kPageScale = 0.75f;
constexpr Vec2 kPicturePlace(277, 106);
/// A picture-only lesson lies at the board's width and height over these.
constexpr Vec2 kPicturePageDivisors(2.2f, 1.5f);

constexpr float kButtonMargin = 10;
/// Where the hand points, as parts of the button's size.
constexpr Vec2 kButtonSpot(0.4f, 0.5f);
constexpr float kHandDip = 10;
constexpr float kHandDipSeconds = 1;
constexpr float kFadeSeconds = 0.1f;

/// The darkness around the lesson, as the one of the dialogs.
constexpr Color kDarkness{0x14, 0x0a, 0x20, 0xa8};
/// Over this many units beyond a hole the darkness fades in, so that no hole has a hard edge.
constexpr float kSoftEdge = 14;
/// Units of the screen to a pixel of the darkness: the fade needs no finer one.
constexpr float kDarknessPixel = 2;
/// Corners of the polygon that stands for a round hole in the stencil.
constexpr int kDiscCorners = 64;

/// A hole of the mask: a box whose corners are rounded by `corner`; a disc when that is half its
/// side.
struct Hole {
    Rect box;
    float corner = 0;

    static Hole disc(Vec2 centre, float radius) {
        return {Rect::spanning(centre - Vec2(radius, radius), centre + Vec2(radius, radius)),
                radius};
    }

    /// How far a point lies outside the hole; 0 inside it.
    float distance(Vec2 point) const {
        const Vec2 centre = box.center();
        const Vec2 straight(box.size.width / 2 - corner, box.size.height / 2 - corner);
        const float across = std::max(std::abs(point.x - centre.x) - straight.x, 0.0f);
        const float up = std::max(std::abs(point.y - centre.y) - straight.y, 0.0f);
        return std::max(std::hypot(across, up) - corner, 0.0f);
    }

    void cutInto(ShapeNode& stencil) const {
        if (corner <= 0) return stencil.fillRect(box);
        std::vector<Vec2> corners;
        for (int i = 0; i < kDiscCorners; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * i / kDiscCorners;
            corners.push_back(box.center() + Vec2(std::cos(angle), std::sin(angle)) * corner);
        }
        stencil.fillPolygon(std::move(corners));
    }
};

float smoothstep(float edge, float x) {
    const float t = std::clamp(x / edge, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The darkness over `area`, clear in the holes and fading in around them. Rows from the top.
Image darkness(Rect area, Size pixels, const std::vector<Hole>& holes) {
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    Image image = Image::filled(width, height, kDarkness);
    const Vec2 step(area.size.width / width, area.size.height / height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 point(area.minX() + (x + 0.5f) * step.x, area.maxY() - (y + 0.5f) * step.y);
            float nearest = kSoftEdge;
            for (const Hole& hole : holes) nearest = std::min(nearest, hole.distance(point));
            image.at(x, y).a = static_cast<std::uint8_t>(
                std::lround(kDarkness.a * smoothstep(kSoftEdge, nearest)));
        }
    }
    return image;
}

Vec2 convert(Vec2 point, const Node& from, const Node& to) {
    return to.toLocal(from.toWorld(point));
}

/// The length in the mask's space of a span in a node's.
float length_in(const Node& mask, const Node& node, Vec2 from, Vec2 to) {
    return distance(convert(from, node, mask), convert(to, node, mask));
}

/// The booster buttons are round. The hole holds the button and, whether it is lit yet or not,
/// the light that shines around an armed booster, so that it stays one size at every step.
Hole hole_around(const CandyMagicOne& booster, const Node& mask) {
    const Node& button = *booster.button_gaming;
    const Size size = button.contentSize();
    const Vec2 middle = size.center();
    const float side = std::max(size.width, size.height);
    float radius = length_in(mask, button, middle, middle + Vec2(side / 2 + kButtonMargin, 0));
    if (const Node* const light = booster.node_doing.get()) {
        // Its pictures pulse; they are measured at rest.
        for (const Node* picture : light->children()) {
            const Vec2 edge(picture->contentSize().width / 2, 0);
            radius = std::max(radius, length_in(mask, *light, {}, edge));
        }
    }
    return Hole::disc(convert(middle, button, mask), radius);
}

/// The first cell of a booster lesson that the player has not picked yet.
CellPoint next_lesson_cell(const std::vector<CellPoint>& cells,
                           const std::vector<CellPoint>& picks) {
    for (const CellPoint cell : cells) {
        if (picks.empty() || cell != picks.front()) return cell;
    }
    return {};
}

}  // namespace

bool PanelGame::has_picture_lesson() const {
    return screen->help_png_before.size() > 4;
}

/// Null when no booster lesson is running.
CandyMagicOne* PanelGame::lesson_booster() const {
    const std::string& name = screen->helping_magic_gaming;
    return name.empty() ? nullptr : &g->pub_magic->of_get_magic(name);
}

void PanelGame::of_create_help() {
    if (!screen->ib_help) return;
    const int top_row = of_create_help_black_cell();
    help_layer = of_init_back_create_batch_new(kHelpLayerOrder);
    of_create_help_hand();
    create_help_page(top_row);
}

void PanelGame::create_help_page(int top_row) {
    const Vec2 above_cells(kPageX, of_get_pos(top_row, 0).y + cell_width / 2);
    Sprite* const page = sure::frame(help_layer, above_cells, "help_page_00.png", kPage);
    page->setScale(kPageScale);
    if (has_picture_lesson()) {
        page->setPosition(cell_height * screen->column_count / kPicturePageDivisors.x,
                          cell_width * screen->row_count / kPicturePageDivisors.y);
        sure::frame(page, kPicturePlace, screen->help_png_before, kPicture);
    } else {
        page->setAnchor({0.5f, 0});
        PUI::of_create_sprite_by_position(page, kPicturePlace.x, kPicturePlace.y,
                                          screen->help_png_begin, kPicture);
    }
}

int PanelGame::of_create_help_black_cell() {
    ShapeNode* const stencil = ShapeNode::create();
    help_clipper = ClippingNode::create(stencil);
    help_clipper->setContentSize(g->pub_visible_size);
    help_clipper->setInverted(true);
    add_at_origin(help_clipper, kMaskOrder);

    std::vector<Hole> holes;
    const CandyMagicOne* const booster = lesson_booster();
    if (booster && booster->button_gaming) holes.push_back(hole_around(*booster, *help_clipper));
    if (booster && booster->ib_doing) {
        for (const auto [row, col] : screen->helping_magic_gaming_points) {
            screen->help_screen[row][col] = 1;
        }
    }

    int top_row = -1;
    for (const auto [row, col] : screen->points()) {
        int& lit = screen->help_screen[row][col];
        if (lit != 1) continue;
        holes.push_back({{col * cell_height, row * cell_width, cell_height, cell_width}});
        top_row = row;
        // A booster lesson lights other cells at each step.
        if (booster) lit = 0;
    }

    // The stencil keeps the holes wholly clear; the darkness fades in around them.
    for (const Hole& hole : holes) hole.cutInto(*stencil);
    const auto [width, height] = g->pub_visible_size;
    const Rect screen_area =
        Rect::spanning(help_clipper->toLocal({0, 0}), help_clipper->toLocal({width, height}));
    const Size pixels(std::ceil(screen_area.size.width / kDarknessPixel),
                      std::ceil(screen_area.size.height / kDarknessPixel));
    Texture* const picture = Texture::create(
        pixels, [screen_area, pixels, holes] { return darkness(screen_area, pixels, holes); });
    Sprite* const dark = Sprite::createWithFrame(SpriteFrame::whole(picture));
    dark->setScale(screen_area.size.width / pixels.width, screen_area.size.height / pixels.height);
    PUI::of_place(dark, help_clipper, screen_area.center().x, screen_area.center().y, 1);
    return top_row;
}

void PanelGame::of_create_help_hand() {
    const CandyMagicOne* const booster = lesson_booster();
    if (!booster) return;
    if (!help_layer) help_layer = of_init_back_create_batch_new(kHelpLayerOrder);
    if (!booster->button_gaming) return;

    Vec2 place;
    if (booster->ib_doing) {
        const CellPoint cell =
            next_lesson_cell(screen->helping_magic_gaming_points, selected_points);
        if (!screen->is_valid(cell)) return;
        place = of_get_pos(cell);
    } else {
        const Size size = booster->button_gaming->contentSize();
        place = convert({size.width * kButtonSpot.x, size.height * kButtonSpot.y},
                        *booster->button_gaming, *help_layer);
    }
    Sprite* const hand = sure::frame(help_layer, place, "help_hand.png", kHand);
    hand->setAnchor({0, 1});
    hand->run(repeatForever(jumpTo(kHandDipSeconds, place, -kHandDip)));
}

void PanelGame::of_help_end() {
    screen->ib_help = false;
    discard(help_clipper);
    if (help_layer) discard_after(help_layer, fadeOut(kFadeSeconds));
    if (!lesson_booster()) return;
    of_create_help_black_cell();
    of_create_help_hand();
}
