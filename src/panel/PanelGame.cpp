/*
 * Sets up the board view of a level and holds the small helpers that its other parts share.
 * Construction goes from the back picture and the cell geometry to the layers, then to the map,
 * the effects and the pieces, each step using what the one before has made. The layers share
 * `board_origin` as their zero point, so a position from `of_get_pos` fits them all. Delayed steps
 * go through `after`, which drops them once the manager holds another board.
 */
#include "panel/PanelGame.h"

#include <algorithm>

#include "Common/Audio.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/particles/ParticleBatch.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteBatch.h"
#include "layer/LayerGame.h"
#include "model/progress/CandyManager.h"
#include "panel/EffectGame.h"
#include "panel/SureNodes.h"
#include "services/PUI.h"

using namespace engine;

namespace {

/// The side of the back picture, and of the largest board on it.
constexpr float kBackSize = 480;
// The largest board leaves a margin of 10 on each side of the back picture.
constexpr float kBoardSize = 460;

// In the 640-wide space of the bars.
constexpr float kBothBarsHeight = 409;
constexpr float kBoosterBarHeight = 130;

// The board drops in from above the screen, and swings before it comes to rest.
constexpr float kStartDrop = 65;
constexpr float kSwingOffsets[] = {60, -30, 0};
constexpr float kSwingSeconds = 0.3f;

// The values are z-orders within `panel_back`: jelly is 2, roads 3, low effects 4, effects 7 and
// the top 8.
enum LayerOrder { kMap = 1, kJelly, kRoads, kLowEffects, kPieces = 6, kEffects, kTop };

/// The cells in which pieces show: the playable ones, and one more above and below them unless
/// pieces enter or leave the board there.
IntMatrix mark_visible_cells(const CandyScreen& screen) {
    IntMatrix marks = PF::create_matrix(screen.row_count, screen.column_count, 0);
    for (const auto [row, col] : screen.points()) {
        const CandyCell& cell = screen.cells[row][col];
        if (!cell.is_playable()) continue;
        marks[row][col] = 1;

        // Rows count upwards, so `row - 2` is two cells below. If that cell spawns pieces, the one
        // between is where they come in and must stay hidden. With a spawn point in row 3, neither
        // row 3 nor row 5 marks row 4; only a playable cell in row 4 itself does.
        const bool spawns_below = row >= 2 && screen.cells[row - 2][col].ib_new;
        if (row > 0 && !cell.ib_from_source && !spawns_below) marks[row - 1][col] = 1;
        if (row < screen.row_count - 1 && !cell.ib_from && !cell.ib_new) marks[row + 1][col] = 1;
    }
    return marks;
}

}  // namespace

PanelGame::PanelGame(LayerGame* layer)
    : screen(g->pub_screen), target(g->pub_target), layer_game(layer), created_time(clock::now()) {
    of_reset_selected_frames();
    of_init();
}

// Defined here because the header only declares `EffectGame`, and `unique_ptr` needs the full type
// to delete it.
PanelGame::~PanelGame() = default;

void PanelGame::of_init() {
    of_init_back();
    of_init_map();
    // Before the pieces, since chocolate is drawn by an effect.
    effect_game = std::make_unique<EffectGame>(this);
    of_init_symbol();
    if (has_picture_lesson()) engine::sheets::load("tex/lesson_tex.plist");
}

void PanelGame::of_init_back() {
    const auto [width, height] = g->pub_visible_size;
    const float side = g->pub_scale_w480 * kBackSize;
    // Starts centred across and wholly above the screen: with a height of 960 and a side of 640,
    // the lower edge is at 160 + 960 - 65 = 1055.
    const Rect start((width - side) / 2, (height - side) / 2 + height - kStartDrop, side, side);
    constexpr int kBackZ = 1;
    // Without its picture the board keeps its place and size, and shows the scene behind it.
    panel_back =
        sure::fitted(layer_game, start, "pic/pic_480_480.png", kBackZ, {kBackSize, kBackSize});

    // The longer side of the board decides the cell size. With 7 rows and 9 columns a cell is 460
    // / 9, about 51.1, and the origin is about (10, 61), which centres the shorter side.
    cell_height = cell_width = kBoardSize / std::max(screen->row_count, screen->column_count);
    board_origin = {(kBackSize - cell_width * screen->column_count) / 2,
                    (kBackSize - cell_height * screen->row_count) / 2};
    symbol_scale_x = cell_height / kArtSize;
    symbol_scale_y = cell_width / kArtSize;

    // The room is what the bars leave free, and the board rests in its middle. With a height of
    // 960 and a scale of 1, the room is 551 and the centre is at 275.5 + 130 = 405.5.
    const float room = height - g->pub_scale_w640 * kBothBarsHeight;
    panel_back_position = {width / 2, room / 2 + g->pub_scale_w640 * kBoosterBarHeight};
    std::vector<TimedAction*> swings;
    // Three moves of 0.3 seconds go above the resting place, below it and onto it. The last offset
    // has to be 0, or the board would stop beside `panel_back_position`.
    for (const float offset : kSwingOffsets) {
        swings.push_back(
            moveTo(kSwingSeconds, panel_back_position + Vec2(0, g->pub_scale_h800 * offset)));
    }
    panel_back->run(sequence(swings));
    // On a screen too low for a board of full width, the board shrinks to fit the room: 551 / 640
    // gives a factor of about 0.86.
    if (width > room) panel_back->setScale(g->pub_scale_w480 * room / width);

    batch_map = of_init_back_create_batch_new(kMap);
    batch_symbol = of_init_back_create_batch_new(kJelly);
    batch_map_over = of_init_back_create_batch_new(kRoads);
    batch_effect_low = of_init_back_create_batch_new(kLowEffects);
    of_init_symbol_clipper_batch();
    batch_effect = of_init_back_create_batch_new(kEffects);
    particle_batch = ParticleBatch::create("tex/particle_tex.png");
    add_at_origin(particle_batch, kTop);
    layer_top = Layer::create();
    add_at_origin(layer_top, kTop);
}

Sprite* PanelGame::of_init_back_create_batch_new(int z) {
    Sprite* const container = sure::frame(panel_back, board_origin, "batch_back_128.png", z);
    // With its anchor in the corner, the container counts its children's positions from the lower
    // left corner of the cells.
    container->setAnchor({0, 0});
    return container;
}

SpriteBatch* PanelGame::of_init_back_create_batch(std::string_view texture, int z, bool smooth) {
    SpriteBatch* const batch = SpriteBatch::create(texture);
    // The batch may be null, and the caller then gets null back.
    if (batch) batch->texture()->setSmooth(smooth);
    add_at_origin(batch, z);
    return batch;
}

void PanelGame::of_init_symbol_clipper_batch() {
    Node* const stencil = Node::create();
    const IntMatrix marks = mark_visible_cells(*screen);
    for (const auto [row, col] : screen->points()) {
        // Squares are added only for marked cells. Pieces elsewhere are cut off by the clipper,
        // which is how a new piece stays unseen until it enters a visible cell.
        if (marks[row][col] == 0) continue;
        Sprite* const square =
            Sprite::create("pic/white_rect.png", {0, 0, cell_width, cell_height});
        const Vec2 centre = of_get_pos(row, col);
        PUI::of_place(square, stencil, centre.x, centre.y, 0);
    }

    ClippingNode* const clipper = ClippingNode::create(stencil);
    clipper->setContentSize({screen->column_count * cell_width, screen->row_count * cell_height});
    add_at_origin(clipper, kPieces);

    // Whatever is added to `candy_layer` is clipped, because the clipper is its parent.
    candy_layer = sure::picture(clipper, {}, "pic/pic_128.png", 1);
    candy_layer->setAnchor({0, 0});
}

void PanelGame::add_at_origin(Node* layer, int z) {
    if (layer) layer->setAnchor({0, 0});
    PUI::of_place(layer, panel_back, board_origin.x, board_origin.y, z);
}

Sprite* PanelGame::add_cell_sprite(Node* parent, std::string_view frame, Vec2 position, int z) {
    Sprite* const sprite = sure::frame(parent, position, frame, z);
    sprite->setScale(symbol_scale_x, symbol_scale_y);
    return sprite;
}

bool PanelGame::is_replaced() const {
    // Compares the board's identity, not its contents. This view shares ownership of its own
    // screen, so the old board stays alive after the manager has moved on.
    return g->pub_screen != screen;
}

bool PanelGame::is_out_of_moves() const {
    // A total of 0 means that the level has no such limit: 0 left of 30 is out of moves, 0 left of
    // 0 is not.
    return g->pub_moves_total > 0 && g->pub_moves_left <= 0;
}

bool PanelGame::is_out_of_time() const {
    return g->pub_time_total > 0 && g->pub_time_left <= 0;
}

/// A timed step. It lapses with the level, whose limits the manager has handed on to the next.
void PanelGame::after(float seconds, std::function<void()> step) {
    panel_back->after(seconds, [this, step = std::move(step)] {
        // The test is made when the step is due, not when it is scheduled, since the level may be
        // replaced during the wait.
        if (!is_replaced()) step();
    });
}

void PanelGame::clear_after(float seconds, ClearAction action) {
    after(seconds, [this, action] { do_clear(action); });
}

/// Starts a clear chain if the board holds anything to clear.
bool PanelGame::clear_matches_after(float seconds) {
    // On true the next step is already scheduled, so the caller must not end the move as well. On
    // false nothing has been scheduled.
    if (screen->screen_clear->do_clear_auto() <= 0) return false;
    clear_after(seconds);
    return true;
}

void PanelGame::reset_move_counts() {
    // These counters cover a single move. They are reset in this view's own target, even if the
    // manager already holds another.
    target->clear_step_count = 0;
    target->cascade_count = 0;
    target->move_score = 0;
    target->move_clear_count = 0;
}

void PanelGame::play(const std::string& sound) {
    Audio::GetInstance()->Play(sound);
}
