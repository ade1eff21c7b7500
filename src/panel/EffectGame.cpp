/*
 * Draws the feedback and marks of the board, and holds the helpers through which effects reach it.
 * A call turns a cell into a position with the panel's `of_get_pos`, hangs a node on one of the
 * panel's batches, on `effect_layer` or on a piece, and usually starts an action that ends by
 * removing the node. Cells are looked up through `piece_at`, so a point off the board counts as
 * one without a piece.
 */
#include "panel/EffectGame.h"

#include <algorithm>
#include <array>

#include "Common/Audio.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/ClippingNode.h"
#include "engine/text/BitmapLabel.h"
#include "panel/BoardSprites.h"
#include "panel/PanelGame.h"
#include "panel/SureNodes.h"
#include "services/PF.h"
#include "services/PUI.h"

using namespace engine;
using namespace board_sprites;

namespace {

// A colour's number is its index here, so the order decides which movie file each colour opens.
constexpr std::array kColorNames = {"red", "blue", "yellow", "green", "purple", "pink"};

// Within `batch_effect` this lifts a score over coins and cell sprites at 0, but leaves it under a
// line blast at 9.
constexpr int kScoreOrder = 7;
constexpr int kClickStarOrder = 8;
constexpr int kSpecialMadeOrder = 9;

constexpr float kFlipbookFrameSeconds = 0.08f;
constexpr float kLightAlphaThreshold = 0.6f;
constexpr float kRefusedSwapSeconds = 0.15f;

constexpr float kSpecialSparklesScale = 2;
constexpr float kSpecialMovieScale = 1.6f;

constexpr Size kScoreDigit{22, 30};
constexpr float kScoreKerning = -2;
constexpr float kScoreScale = 0.6f;
constexpr float kScoreRiseSeconds = 1.5f;
constexpr float kScoreFadeSeconds = 2;

constexpr int kMostCoins = 10;
constexpr float kCoinSeconds = 0.5f;
constexpr float kCoinJumpHeight = 80;
constexpr float kCoinSpread = 128;
constexpr float kCoinRise = 30;

constexpr float kAlarmSeconds = 0.1f;
constexpr float kAlarmScale = 3;

/// Art comes in six colours, and red serves for all others.
int drawn_color(int color) {
    // So 5 stays 5, while -1 and 6 both become 0 and can safely index `kColorNames`.
    return color >= 0 && color < std::ssize(kColorNames) ? color : 0;
}

}  // namespace

// The layer is taken once and cannot be changed later, so the panel must have its `panel_back`
// before it constructs this object.
EffectGame::EffectGame(PanelGame* panel) : effect_layer(panel->panel_back), panel_game(panel) {}

TimedAction* EffectGame::create_shake(float duration, float amplitude, int cycles) {
    // The four steps add up to zero: out to (1, -1), back, out to (-1, -1), back. That brings the
    // node home after each cycle.
    constexpr Vec2 kCycle[] = {{1, -1}, {-1, 1}, {-1, -1}, {1, 1}};
    // For a duration of 0.4 and 2 cycles, each of the 8 steps takes 0.05 seconds.
    const float seconds = duration / cycles / std::size(kCycle);
    std::vector<TimedAction*> steps;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        // Drawn once per cycle, not per step; steps of unequal reach would no longer cancel out.
        const float reach = amplitude * (PF::rand_float() + 0.5f);
        for (const Vec2 direction : kCycle) steps.push_back(moveBy(seconds, direction * reach));
    }
    return sequence(steps);
}

Node* EffectGame::of_play_touch_light_clipping(int row, int col) {
    // `piece_at` has to come first: it checks that the point is on the board before the next line
    // indexes `cells` with it.
    const SpriteCandy* const piece = piece_at({row, col});
    if (!piece || !panel_game->screen->cells[row][col].can_move()) return nullptr;

    // The stencil is a second sprite with the piece's picture, scale and position, so the white
    // rectangle added below shows only within the piece's outline.
    ClippingNode* const light = ClippingNode::create(Sprite::createWithFrame(piece->frame_name));
    light->setAlphaThreshold(kLightAlphaThreshold);
    light->setScale(piece->scaleX(), piece->scaleY());
    light->setContentSize(piece->contentSize());
    light->setPosition(piece->position());
    light->addChild(Sprite::create("pic/white_rect_light.png"), 1);
    panel_game->batch_effect->addChild(light, 0);
    return light;
}

void EffectGame::of_play_click_star(int row, int col) {
    // `of_get_pos` counts from the board's origin, which the batches share. This node hangs on
    // `effect_layer` instead, so the origin is added.
    add_particles(effect_layer, "particle/particle_click_star.plist",
                  panel_game->of_get_pos(row, col) + panel_game->board_origin, kClickStarOrder);
}

void EffectGame::of_play_exchange_without_do(CellPoint first, CellPoint second) {
    SpriteCandy* const first_piece = piece_at(first);
    SpriteCandy* const second_piece = piece_at(second);
    if (!first_piece || !second_piece) return;
    const Vec2 first_centre = panel_game->of_get_pos(first);
    const Vec2 second_centre = panel_game->of_get_pos(second);
    // Each piece gets its own centre first and the other's second. Both centres are read before
    // either piece starts to move.
    first_piece->do_move_without_exchange(kRefusedSwapSeconds, first_centre, second_centre);
    second_piece->do_move_without_exchange(kRefusedSwapSeconds, second_centre, first_centre);
    play("no_swap");
}

void EffectGame::of_play_movie_tool_create(int row, int col) {
    SpriteCandy* const piece = piece_at({row, col});
    if (!piece) return;
    // As children of the piece, the sparkles and the movie are placed in its own coordinates and
    // follow it when it moves.
    Node* const sparkles = add_particles(piece, "csb_effect/particle_xuanze.plist",
                                         SpriteCandy::kCentre, kSpecialMadeOrder);
    if (sparkles) sparkles->setScale(kSpecialSparklesScale);
    PUI::of_create_movie_by_csb_once(piece, "csb_effect/e_teshushuiguo_hecheng.csb",
                                     SpriteCandy::kCentre.x, SpriteCandy::kCentre.y,
                                     kSpecialMadeOrder, kSpecialMovieScale);
}

void EffectGame::of_play_score_adding(CellPoint point, long score, int style) {
    if (score < 1) return;
    BitmapLabel* const label = BitmapLabel::createFromStrip(
        "pic_number/number_score" + std::to_string(drawn_color(style)) + ".png", kScoreDigit);
    const auto [x, y] = panel_game->of_get_pos(point);
    if (!PUI::of_place(label, panel_game->batch_effect, x, y, kScoreOrder)) return;
    label->setKerning(kScoreKerning);
    label->setText(std::to_string(score));
    label->setAnchor({0.5f, 0.5f});
    label->setScale(kScoreScale);
    // The two actions run side by side. The rise ends after 1.5 seconds and takes the label away,
    // when the fade of 2 seconds is three quarters done, so the digits vanish at about a quarter
    // of their opacity.
    label->run(sequence(moveBy(kScoreRiseSeconds, {0, panel_game->cell_height}), removeSelf()));
    label->run(fadeOut(kScoreFadeSeconds));
}

void EffectGame::of_play_add_coin(int kind, int row, int col, int count) {
    const Vec2 centre = panel_game->of_get_pos(row, col);
    // A count of 25 throws 10 coins. A count of 0 throws none, yet the sound still plays.
    for (int i = 0; i < std::min(count, kMostCoins); ++i) {
        // A draw of 0.75 lands the coin 32 to the right of the centre and 30 above it.
        const Vec2 landing = centre + Vec2((PF::rand_float() - 0.5f) * kCoinSpread, kCoinRise);
        sure::frame(panel_game->batch_effect, centre, kind == 2 ? "coin2.png" : "coin1.png", 0)
            ->run(sequence(jumpTo(kCoinSeconds, landing, kCoinJumpHeight), removeSelf()));
    }
    play("coin");
}

void EffectGame::of_play_chocolate_create(SpriteCandy* sprite) {
    constexpr std::string_view kFile = "csb_effect/e_qiaokeli_shengcheng.csb";
    if (!sprite) return;
    Node* const movie = loadLayout(kFile);
    Timeline* const timeline = Timeline::load(kFile);
    // Both parts must have loaded before the piece gives up its own picture; otherwise it would be
    // left with the backing frame and no movie over it.
    if (!movie || !timeline) return;

    // The movie takes over the piece's picture, which tells one layer from two.
    PUI::of_require<Sprite>(movie, "chocolate")->setFrame(sprite->frame_name);
    sprite->setFrame("batch_back_128.png");
    timeline->playFrom(0);
    movie->run(timeline);
    PUI::of_place(movie, sprite, SpriteCandy::kCentre.x, SpriteCandy::kCentre.y, 0);
}

void EffectGame::of_play_movie_bomb_timer_exp(int row, int col) {
    Vec2 position = panel_game->of_get_pos(row, col);
    // On the board the alarm sits on the piece's timer number, converted from the piece's
    // coordinates to the batch's, and a cell without a piece gets none. Off the board the computed
    // centre of the cell is kept.
    if (panel_game->screen->is_valid(row, col)) {
        const SpriteCandy* const piece = piece_at({row, col});
        if (!piece) return;
        position = panel_game->batch_effect->toLocal(piece->toWorld(SpriteCandy::kTimerNumber));
    }
    // Grows to three times its size in 0.1 seconds, snaps back in no time and starts again.
    sure::frame(panel_game->batch_effect, position, "effect_bomb_timer_exp.png", 0)
        ->run(repeatForever(sequence(scaleTo(kAlarmSeconds, kAlarmScale), scaleTo(0, 1))));
}

void EffectGame::play(const std::string& sound) {
    Audio::GetInstance()->Play(sound);
}

// The stem "csb_effect/e_shubaozha_" with colour 3 gives "csb_effect/e_shubaozha_green.csb";
// colour 9 falls back to red.
std::string EffectGame::colored_movie(std::string_view stem, int color) {
    return std::string(stem) + kColorNames[drawn_color(color)] + ".csb";
}

SpriteCandy* EffectGame::piece_at(CellPoint point) const {
    return panel_game->screen->is_valid(point) ? panel_game->candy_at(point) : nullptr;
}

/// A picture over the pieces, and as large as one.
Sprite* EffectGame::add_cell_sprite(std::string_view frame, Vec2 position) {
    return panel_game->add_cell_sprite(panel_game->batch_effect, frame, position, 0);
}

/// The scale is relative to the pieces'.
Node* EffectGame::add_movie(Node* parent, std::string_view file, CellPoint point, int z,
                            float scale) {
    // With a `symbol_scale_x` of 0.5, a scale of 1.8 comes out as 0.9.
    const auto [x, y] = panel_game->of_get_pos(point);
    return PUI::of_create_movie_by_csb_once(parent, file, x, y, z,
                                            scale * panel_game->symbol_scale_x);
}

void EffectGame::add_flipbook(Node* parent, std::string_view stem, int frames, CellPoint point,
                              int z) {
    // Needs at least one frame, since the sprite starts with the first name. Five frames last 0.4
    // seconds, after which the sprite removes itself.
    const std::vector<std::string> names = numbered_frames(stem, frames);
    sure::frame(parent, panel_game->of_get_pos(point), names.front(), z)
        ->run(sequence(animate(names, kFlipbookFrameSeconds), removeSelf()));
}

void EffectGame::add_burst(Node* parent, std::string_view file, std::string_view frame,
                           CellPoint point, float scale) {
    // The picture is looked up before the particle system is made, so an unknown frame leaves
    // nothing behind on the parent.
    const SpriteFrame* const picture = sheets::frame(frame);
    if (!picture) return;
    ParticleSystem* const burst = add_particles(parent, file, panel_game->of_get_pos(point), 0);
    if (!burst) return;
    burst->setPicture(*picture);
    burst->setScale(scale);
}
