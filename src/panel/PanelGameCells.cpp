/*
 * Builds the sprites of the board from the cells of the model and keeps their positions in order.
 * Each kind of picture has its own matrix indexed by row and column, and a redraw discards what is
 * in the slot before it makes a new sprite from the current state. The model must therefore be
 * changed before a redraw, and actions running on the old sprite are lost. of_init_symbol sets up
 * the matrices and draws the whole board, while of_init_symbol_single renews one cell. The
 * functions at the end correct or query pieces that already exist.
 */
#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"
#include "model/progress/CandyManager.h"
#include "panel/BoardSprites.h"
#include "panel/EffectGame.h"
#include "panel/PanelGame.h"
#include "panel/SureNodes.h"
#include "services/PUI.h"

using namespace engine;
using namespace board_sprites;

namespace {

// Z orders in candy_layer, counted on from the piece: oil 2, lock 3, wind base 4, wind 5. The
// layer is shared by the whole board, so the covers also lie over the pieces of neighbouring
// cells.
enum CellOrder { kPieFrame = -1, kPiece = 1, kOil, kLock, kWindBase, kWind };
// Z orders among the children of one piece, from the bug at 0 to the colour change mark at 4. A
// new entry in the middle moves up all that follow.
enum MarkOrder { kBug, kOverlay, kLineMovie, kCoin, kColorChange };

constexpr Vec2 kCoinPlace(80, 30);
constexpr float kCoinScale = 1.3f;

constexpr float kJellyLingerSeconds = 0.2f;
/// A changing piece waits, shrinks away and grows back, each for this long.
constexpr float kColorChangeSeconds = 0.2f;
constexpr int kLineMovieFrames = 4;
constexpr float kLineMovieFrameSeconds = 0.1f;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kBlinkOpacity = 160;
constexpr float kWindTurnSeconds = 1;

/// In pixels: a smaller distance is none.
constexpr float kTolerance = 0.01f;
// A gap that is off by this much or more is not treated as drift and is left alone.
constexpr float kLargestGapError = 3;

// Names of up to three characters stand for no picture: "abc" fails, while "change.png" with ten
// passes.
bool is_frame_name(const std::string& name) {
    return name.size() > 3;
}

// For example, "oil" with 2 layers gives "oil2.png", so a picture must exist for every layer count
// in use.
std::string frame_of_layers(const char* kind, int layers) {
    return kind + std::to_string(layers) + ".png";
}

/// The quarters of a stone_20 block share one picture.
float angle_of_stone(int stone_type) {
    if (stone_type == StoneType::stone_20_left_top) return 90;
    if (stone_type == StoneType::stone_20_right_top) return 180;
    // The 0 is for the left bottom quarter, as which the picture is drawn, and for all other kinds
    // of stone.
    return stone_type == StoneType::stone_20_right_bottom ? -90 : 0;
}

void add_bug(SpriteCandy* piece) {
    Skeleton* const bug = Skeleton::create("spine/mmc.json", "spine/mmc.atlas");
    if (!PUI::of_place(bug, piece, SpriteCandy::kFeet.x, SpriteCandy::kFeet.y, kBug)) return;
    // do_down_deal_bug_up finds the bug by this name, so the two must stay the same.
    bug->setName("spine_bug");
    bug->setAnimation("daiji", true);
}

void add_overlay(SpriteCandy* piece, const CandyCell& cell) {
    const std::string frame = cell.of_get_tex_file_tool();
    if (!is_frame_name(frame)) return;
    // On a timer the tool's own picture is the number, so it goes to the number's place instead of
    // the centre, and the frame is added before it.
    const bool is_timer = cell.tool == ToolKind::bomb_timer;
    if (is_timer) sure::frame(piece, SpriteCandy::kCentre, "bomb_timer_frame.png", kOverlay);
    sure::frame(piece, is_timer ? SpriteCandy::kTimerNumber : SpriteCandy::kCentre, frame,
                kOverlay);
}

void add_marks(SpriteCandy* piece, const CandyCell& cell) {
    if (g->ib_use_line_movie && cell.has_color() && ToolKind::is_line(cell.tool)) {
        Sprite* const line =
            sure::frame(piece, piece->contentSize().center(), "symbol_line0.png", kLineMovie);
        // The movie's frames are drawn for a row, so a column turns them by a quarter.
        if (cell.tool == ToolKind::line_col) line->setRotation(90);
        line->run(loop_frames("symbol_line", kLineMovieFrames, kLineMovieFrameSeconds));
    }
    if (cell.coin > 0) {
        // Any positive count other than 2 shows the picture for one coin.
        const char* const frame = cell.coin == 2 ? "coin2.png" : "coin1.png";
        sure::frame(piece, kCoinPlace, frame, kCoin)->setScale(kCoinScale);
    }
    if (SymbolKind::is_color(cell.color2))
        sure::frame(piece, SpriteCandy::kCentre, "change.png", kColorChange);
    if (cell.ib_active) {
        // The piece fades to 160 and back to 255, one second for a full blink. This touches only
        // the opacity, so it can run beside the scaling of a colour change.
        piece->run(repeatForever(
            sequence(fadeTo(kBlinkSeconds, kBlinkOpacity), fadeTo(kBlinkSeconds, 255))));
    }
}

}  // namespace

void PanelGame::of_init_symbol() {
    for (Matrix<Sprite*>* sprites : {&jelly_sprites, &pie_frame_sprites, &lock_sprites,
                                     &oil_sprites, &wind_base_sprites, &wind_sprites}) {
        of_init_symbol_create_sp_matrix(*sprites);
    }
    // candy_sprites holds SpriteCandy pointers and so cannot join the list above. All matrices
    // must be set up before the first redraw, which writes into their slots.
    of_init_symbol_create_sp_matrix(candy_sprites);
    for (const CellPoint point : screen->points()) redraw(point);
}

void PanelGame::of_init_symbol_single(int row, int col) {
    // Cells that hold no symbols are left out here, so the functions below need no check of their
    // own.
    if (!screen->is_cell_symbol(row, col)) return;
    const CellPoint point(row, col);
    redraw_jelly(point);
    redraw_piece(point);
    redraw_cover(oil_sprites[row][col], "oil", screen->at(point).oil, point, kOil);
    redraw_cover(lock_sprites[row][col], "lock", screen->at(point).lock, point, kLock);
    of_reset_wind_single(row, col);
}

void PanelGame::redraw_jelly(CellPoint point) {
    Sprite*& jelly = jelly_sprites[point.row][point.col];
    const int layers = screen->at(point).jelly;
    if (layers > 0) {
        discard(jelly);
        jelly =
            add_cell_sprite(batch_symbol, frame_of_layers("jelly", layers), of_get_pos(point), 0);
    } else if (jelly) {
        // The last layer stays visible for another 0.2 seconds. A jelly that only gets thinner,
        // say from 2 to 1, is replaced at once.
        discard_after(jelly, delay(kJellyLingerSeconds));
    }
}

void PanelGame::redraw_piece(CellPoint point) {
    const CandyCell& cell = screen->at(point);
    SpriteCandy*& piece = candy_at(point);
    // This is worked out first, because it asks for the old piece, which is gone from its slot a
    // few lines further down.
    const bool changes_color = piece && ib_color2_changing && cell.symbol >= 0 && cell.color2 >= 0;
    if (changes_color) {
        discard_after(piece, sequence(delay(kColorChangeSeconds), scaleTo(kColorChangeSeconds, 0)));
    }
    discard(piece);
    discard(pie_frame_sprites[point.row][point.col]);
    // The old sprites have been discarded by now, so an empty cell leaves with an empty slot.
    if (cell.has_nothing()) return;

    std::string frame = cell.of_get_tex_file_symbol(g->ib_use_line_movie);
    if (is_frame_name(frame)) piece = SpriteCandy::createWithSpriteFrameName(frame, this);
    // Everything below hangs on the piece, so a cell without a usable picture gets no marks
    // either.
    if (!piece) return;
    piece->frame_name = std::move(frame);
    piece->setPosition(of_get_pos(point));
    piece->setScale(symbol_scale_x, symbol_scale_y);
    candy_layer->addChild(piece, kPiece);

    dress_obstacle(piece, point);
    add_overlay(piece, cell);
    add_marks(piece, cell);
    if (changes_color && SymbolKind::is_color(cell.color2)) {
        piece->setScale(0);
        // The old piece waits 0.2 seconds and shrinks for 0.2, so the new one starts to grow at
        // 0.4 and is done at 0.6. That is just inside the 0.7 seconds that the colour phase leaves
        // before its clear step.
        piece->run(sequence(delay(2 * kColorChangeSeconds),
                            scaleTo(kColorChangeSeconds, symbol_scale_x, symbol_scale_y)));
    }
}

void PanelGame::dress_obstacle(SpriteCandy* piece, CellPoint point) {
    const CandyCell& cell = screen->at(point);
    // Only one quarter carries the dish, so a block of four cells gets one and not four.
    if (cell.has_stone(StoneType::stone_20_left_bottom) && cell.stone_hp > 0) {
        Sprite* const dish =
            add_cell_sprite(candy_layer, "pie_frame.png", piece->position(), kPieFrame);
        // The dish spans two cells each way, so a quarter of its size is half a cell, and this
        // anchor puts its corner cell right over the left bottom quarter.
        dish->setAnchor({0.25f, 0.25f});
        pie_frame_sprites[point.row][point.col] = dish;
    }
    if (cell.symbol == SymbolKind::stone) piece->setRotation(angle_of_stone(cell.stone_type));
    if (cell.symbol == SymbolKind::chocolate) effect_game->of_play_chocolate_create(piece);
    if (cell.has_climbing_bug()) add_bug(piece);
}

// The cover is a reference to the slot in the matrix, so the new sprite is stored there directly.
// With no layers left the old picture is just removed.
void PanelGame::redraw_cover(Sprite*& cover, const char* kind, int layers, CellPoint point, int z) {
    discard(cover);
    if (layers <= 0) return;
    cover = add_cell_sprite(candy_layer, frame_of_layers(kind, layers), of_get_pos(point), z);
}

void PanelGame::of_reset_wind_single(int row, int col) {
    if (!screen->is_valid(row, col)) return;
    Sprite*& base = wind_base_sprites[row][col];
    Sprite*& whirl = wind_sprites[row][col];
    discard(base);
    discard(whirl);

    const int wind = screen->cells[row][col].wind;
    // The comparison relies on standing having a higher value than leaving: both show the broken
    // base, and only standing wind has the whirl above it.
    if (wind >= WindState::leaving) {
        base = add_cell_sprite(candy_layer, "wind_broken.png", of_get_pos(row, col), kWindBase);
    }
    if (wind == WindState::standing) {
        whirl = add_cell_sprite(candy_layer, "wind.png", of_get_pos(row, col), kWind);
        whirl->run(spin(kWindTurnSeconds));
    }
}

void PanelGame::of_reset_wind_all() {
    for (const auto [row, col] : screen->points()) of_reset_wind_single(row, col);
}

void PanelGame::of_reset_symbols_position() {
    // Pieces that fall or jump are rightly away from their cells, and setting them back would cut
    // their movement short.
    if (is_downing() || is_jumping()) return;
    for (const CellPoint point : screen->points()) {
        SpriteCandy* const piece = candy_at(point);
        if (piece && distance(piece->position(), of_get_pos(point)) > kTolerance) {
            piece->setPosition(of_get_pos(point));
        }
    }
}

// Closes small errors between falling pieces of a column, so that they come down as an even stack.
// With the lower piece at y 100 and a cell width of 80, the next belongs at 180: at 182 it is
// moved there, at 190 it is left alone.
void PanelGame::of_adjust_symbols_position_when_downing() {
    if (!ib_locked) return;
    for (int col = 0; col < screen->column_count; ++col) {
        const SpriteCandy* below = nullptr;
        for (int row = 0; row < screen->row_count; ++row) {
            SpriteCandy* const piece = candy_sprites[row][col];
            // Empty slots and resting pieces are skipped without forgetting the last falling
            // piece, so the next one is still measured against it.
            if (!piece || !piece->ib_downing) continue;
            if (below) {
                const Vec2 place = below->position() + Vec2(0, cell_width);
                const Vec2 error = piece->position() - place;
                // A difference in x means that the piece is not straight above the other, and then
                // its height is not touched.
                if (std::abs(error.x) < kTolerance && std::abs(error.y) < kLargestGapError) {
                    piece->setPosition(piece->position().x, place.y);
                }
            }
            // The piece is remembered after its own correction, so the next one up is measured
            // from the corrected place.
            below = piece;
        }
    }
}

// The flag is a pointer to a member, so one search serves any bool of SpriteCandy, such as
// ib_downing. Empty slots do not count, and the search stops at the first hit.
bool PanelGame::has_piece_with(bool SpriteCandy::*flag) const {
    const auto has_flag = [flag](const SpriteCandy* piece) { return piece && piece->*flag; };
    return std::ranges::any_of(candy_sprites,
                               [&](const auto& row) { return std::ranges::any_of(row, has_flag); });
}
