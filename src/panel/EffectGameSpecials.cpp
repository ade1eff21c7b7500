/*
 * Plays special pieces as they go off. `of_play_tool_needing` reads the `doing` of a record and
 * passes its cell, colour, aims or fish on to the methods that draw the blast, mostly adding the
 * sound itself. Fish take two calls in order: `of_create_fish_active` puts one sprite per target
 * into the record, and `of_play_fish_arrow` later sends those same sprites off. Delayed steps are
 * scheduled on `effect_layer`.
 */
#include "engine/particles/ParticleBatch.h"
#include "engine/scene/Layer.h"
#include "panel/BoardSprites.h"
#include "panel/EffectGame.h"
#include "panel/PanelGame.h"
#include "services/PF.h"
#include "services/PUI.h"

using namespace engine;
using namespace board_sprites;

namespace {

constexpr int kMovieOrder = 1;
constexpr int kBlastOrder = 9;

constexpr float kLineScale = 1.8f;
constexpr float kBigBombScale = 1.3f;
constexpr float kSameStrikeScale = 2;
constexpr int kBombFrames = 5;
constexpr float kSecondPhaseDelay = 0.6f;

constexpr Vec2 kFishWaitingPlace(500, 0);
constexpr int kFishFrames = 2;
constexpr float kFishFrameSeconds = 0.2f;

constexpr float kWheelTurnSeconds = 2;
constexpr int kChargeFlashes = 10;
constexpr float kChargeFlashSeconds = 0.2f;

// Colour 2 gives "effect_fish2_", to which a frame number and ".png" are added.
std::string fish_stem(int color) {
    return "effect_fish" + std::to_string(color) + "_";
}

}  // namespace

void EffectGame::of_play_tool_needing(ToolNeeding& needing) {
    const auto [row, col] = needing.p1;
    const auto blast_line = [&](int direction) {
        of_play_movie_line(needing.p1.row, needing.p1.col, direction, needing.color);
        play("tool_line");
    };

    using enum ToolDoingType;
    switch (needing.doing) {
        case line_row:
            blast_line(kAlongRow);
            break;
        case line_col:
            blast_line(kAlongColumn);
            break;
        case line_line:
            blast_line(kAlongRow);
            blast_line(kAlongColumn);
            break;
        case bomb:
            of_play_movie_bomb(row, col);
            play("tool_bomb");
            break;
        case bomb_bomb:
            of_play_movie_bomb_big(row, col);
            play("tool_bomb");
            break;
        case bomb_line_row:
        case bomb_line_col:
            if (needing.phase == 2) {
                // The lambda holds its own copy of the record, because the caller's may have
                // changed or gone when the 0.6 seconds are over.
                effect_layer->after(kSecondPhaseDelay,
                                    [this, needing] { of_play_bomb_line_effect(needing); });
            } else {
                of_play_bomb_line_effect(needing);
            }
            break;
        case same:
        case same_line:
        case same_bomb:
            // Without aims nothing strikes, but the sound still plays.
            for (const CellPoint aim : needing.same_aims) of_play_same_arrow(needing.p1, aim);
            play("tool_same");
            break;
        case fish:
        case fish_bomb:
        case fish_line:
        case fish_same:
            of_play_fish_arrow(needing);
            play("pop_star");
            break;
        // Other kinds are neither shown nor heard here.
        default:
            break;
    }
}

void EffectGame::of_play_bomb_line_effect(const ToolNeeding& needing) {
    const bool blasts_rows = needing.doing == ToolDoingType::bomb_line_row;
    if (!blasts_rows && needing.doing != ToolDoingType::bomb_line_col) return;
    const auto [row, col] = needing.p1;
    // A bomb in row 4 blasts rows 3, 4 and 5. A negative colour is passed on as it is, so each of
    // the three lines draws its own.
    for (const int offset : {-1, 0, 1}) {
        if (blasts_rows) {
            of_play_movie_line(row + offset, col, kAlongRow, needing.color);
        } else {
            of_play_movie_line(row, col + offset, kAlongColumn, needing.color);
        }
    }
    // Once for all three lines, which is why `of_play_movie_line` itself makes no sound.
    play("tool_bomb_line");
}

void EffectGame::of_play_movie_line(int row, int col, int direction, int color) {
    // This must be settled before `colored_movie` sees the colour, since that would show any
    // negative one as red.
    if (color < 0) color = static_cast<int>(PF::rand_long(panel_game->screen->color_count));
    Node* const blast =
        add_movie(panel_game->batch_effect, colored_movie("csb_effect/e_shubaozha_", color),
                  {row, col}, kBlastOrder, kLineScale);
    // The movie is drawn along a column, so only a row needs the quarter turn.
    if (blast && direction == kAlongRow) blast->setRotation(90);
}

void EffectGame::of_play_movie_bomb(int row, int col) {
    add_flipbook(panel_game->batch_effect, "movie_bomb", kBombFrames, {row, col}, kBlastOrder);
}

void EffectGame::of_play_movie_bomb_big(int row, int col) {
    add_movie(panel_game->batch_effect, "csb_effect/e_fanweibaozha_5x5.csb", {row, col},
              kMovieOrder, kBigBombScale);
    // The ordinary bomb is added at order 9, over the wide blast at 1.
    of_play_movie_bomb(row, col);
}

void EffectGame::of_play_same_arrow(CellPoint /*from*/, CellPoint to) {
    add_movie(panel_game->batch_effect, "csb_effect/e_tongsexiaochu.csb", to, kMovieOrder,
              kSameStrikeScale);
}

void EffectGame::of_play_same_same_exp(int row, int col) {
    add_burst(panel_game->layer_top, "particle/particle_same_same_exp.plist",
              "particle_star_light.png", {row, col});
}

void EffectGame::of_create_fish_active(ToolNeeding& needing) {
    // The record's `sprites` should be empty on entry. A second call for the same targets would
    // make that list longer than `points`, and `of_play_fish_arrow` would then send none.
    for (size_t i = 0; i < needing.points.size(); ++i) {
        Sprite* const fish =
            add_cell_sprite(fish_stem(needing.fish_color) + "0.png", kFishWaitingPlace);
        fish->run(of_create_fish_fly(needing.fish_color));
        needing.sprites.push_back(fish);
    }
}

Action* EffectGame::of_create_fish_fly(int color) {
    // An endless loop of two frames, 0.4 seconds a round, which goes on while the fish waits and
    // while it flies.
    return loop_frames(fish_stem(color), kFishFrames, kFishFrameSeconds);
}

void EffectGame::of_play_fish_arrow(ToolNeeding& needing) {
    // Fish and targets are paired by index, so the lists must be equally long.
    if (needing.points.size() != needing.sprites.size()) return;
    for (size_t i = 0; i < needing.points.size(); ++i) {
        const Vec2 target = panel_game->of_get_pos(needing.points[i]);
        // Each fish leaps one cell width high and removes itself on arrival. The record is not
        // emptied here, so its pointers must not be used after the flight.
        needing.sprites[i]->run(
            sequence(jumpTo(kFishSeconds, target, panel_game->cell_width), removeSelf()));
    }
}

Sprite* EffectGame::of_create_wheel_active(CellPoint point) {
    Sprite* const wheel = add_cell_sprite("tool_wheel_active.png", panel_game->of_get_pos(point));
    wheel->run(spin(kWheelTurnSeconds));
    return wheel;
}

void EffectGame::of_play_power_collect(int row, int col) {
    add_burst(panel_game->particle_batch, "particle/particle_power_collect.plist",
              "particle_collect.png", {row, col});
    for (int flash = 0; flash < kChargeFlashes; ++flash) {
        // The flashes start 0, 0.2 and so on up to 1.8 seconds from now. Each looks its piece up
        // afresh, so a cell that has been emptied meanwhile shows no more of them.
        effect_layer->after(flash * kChargeFlashSeconds,
                            [this, row, col] { of_play_movie_tool_create(row, col); });
    }
    play("power_collect");
}

void EffectGame::of_play_power_collect_same(int row, int col) {
    const auto [x, y] = panel_game->of_get_pos(row, col);
    // Placed directly and not through `add_movie`, so its scale of 1 does not follow the size of
    // the pieces.
    PUI::of_create_movie_by_csb_once(panel_game->batch_effect, "csb_effect/e_daoju_citie.csb", x, y,
                                     kMovieOrder, 1);
    play("power_collect");
}
