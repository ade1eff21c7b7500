/*
 * Shows what comes off a cell when it is hit. `of_play_effect_clearing` compares the cell's state
 * before and after in three passes: the covers, the obstacle and, if the cell ends up with
 * nothing, the piece. Each pass picks bursts, thrown pictures, movies or sounds from the counts in
 * the two states, so both must describe the same cell on either side of one change. The smaller
 * methods below only choose a file, a parent and a scale for the shared helpers.
 */
#include "engine/particles/ParticleBatch.h"
#include "panel/BoardSprites.h"
#include "panel/EffectGame.h"
#include "panel/PanelGame.h"
#include "panel/SureNodes.h"
#include "services/PF.h"

using namespace engine;
using namespace board_sprites;

namespace {

constexpr int kMovieOrder = 1;
constexpr int kSamePieceOrder = 99;

constexpr float kShardScale = 0.8f;
constexpr float kSplashScale = 1.5f;
constexpr int kPlainSplashFrames = 4;
constexpr float kChocolateScale = 1.8f;
constexpr float kSamePieceScale = 1.1f;
constexpr float kSamePieceSeconds = 0.5f;

/// A throw is measured in columns of a board this wide.
constexpr float kThrowBoardWidth = 480;
constexpr float kThrowReach = 4;
constexpr float kThrowHeight = 3;
constexpr float kThrowLongestDrop = 6;
constexpr float kThrowSeconds = 0.8f;
constexpr float kThrowDegrees = 720;

/// What comes off a stone as it loses the layer of that number.
struct StoneLayer {
    int layer;
    const char* shards;
    // Null where a layer breaks into one kind of shard; `break_stone` then uses `of_play_exp_pub2`
    // instead of `of_play_exp_pub1`.
    const char* other_shards = nullptr;
};

// The `layer` numbers are compared with `stone_hp`, so a layer without an entry here breaks
// without shards.
constexpr StoneLayer kStoneLayers[] = {
    {5, "particle_stone5_1.png", "particle_stone5_2.png"},
    {4, "particle_stone4_1.png", "particle_stone4_2.png"},
    {3, "particle_stone3.png"},
    {2, "particle_stone2.png"},
    {1, "particle_stone1_1.png", "particle_stone1_2.png"},
};

bool has_shell(int tool) {
    return tool == ToolKind::bomb_timer || tool == ToolKind::egg || tool == ToolKind::luck;
}

}  // namespace

void EffectGame::of_play_effect_clearing(CellPoint point, const CandyCell& before,
                                         const CandyCell& after) {
    // The passes do not exclude one another: a hit that breaks a lock and empties the cell shows
    // both effects.
    break_covers(point, before, after);
    break_obstacle(point, before, after);
    if (after.has_nothing()) remove_piece(point, before);
}

void EffectGame::break_covers(CellPoint point, const CandyCell& before, const CandyCell& after) {
    const auto [row, col] = point;
    if (before.jelly > 0) {
        if (after.jelly <= 0) {
            of_play_exp_pub2(row, col, "particle_jelly.png");
        } else if (after.jelly < before.jelly) {
            of_play_exp_pub1(row, col, "particle_jelly2_1.png", "particle_jelly2_2.png");
        }
        play("throw");
    }
    if (before.lock > 0 && after.lock < before.lock) {
        of_play_exp_pub1(row, col, "particle_lock_a.png", "particle_lock_b.png");
        play("throw");
    }
    // The two oil tests are separate on purpose of their counts: 2 to 1 gives shards, 1 to 0
    // throws the picture off, and 2 to 0 does both.
    if (before.oil == 2 && after.oil < 2) {
        of_play_exp(row, col, "particle_oil2.png");
        play("throw");
    }
    if (before.oil > 0 && after.oil == 0) {
        of_play_throw("effect_oil1.png", row, col);
        play("throw");
    }
}

void EffectGame::break_obstacle(CellPoint point, const CandyCell& before, const CandyCell& after) {
    const auto [row, col] = point;
    // Only the symbol before the hit selects the branch. The count is read from `after` whatever
    // symbol is there now, so an obstacle that is gone must have left its count at 0, or its last
    // effect is not shown.
    if (before.symbol == SymbolKind::move_stone && after.move_stone < before.move_stone) {
        if (before.move_stone == 2) of_play_exp(row, col, "particle_oil2.png");
        if (after.move_stone == 0) of_play_throw("effect_move_stone1.png", row, col);
        play("clear_stone");
    } else if (before.symbol == SymbolKind::chocolate && after.chocolate < before.chocolate) {
        // The shards belong to the upper of two layers and the movie to the last one, so a drop
        // from 2 to 0 plays both.
        if (before.chocolate == 2) of_play_exp(row, col, "particle_chocolate2.png");
        if (after.chocolate == 0) of_play_chocolate_clear(row, col);
        play("clear_chocolate");
    } else if (before.symbol == SymbolKind::stone && after.stone_hp < before.stone_hp) {
        break_stone(point, before, after.stone_hp);
        play("throw");
    }
}

void EffectGame::break_stone(CellPoint point, const CandyCell& before, int hits_left) {
    const auto [row, col] = point;
    // This kind comes off as one picture, however many hits it had.
    if (before.stone_type == StoneType::stone_oil) {
        of_play_throw("effect_stone_oil.png", row, col);
    } else if (before.stone_type == StoneType::stone) {
        for (const auto& [layer, shards, other_shards] : kStoneLayers) {
            // A layer breaks if it was there before and is above what is left. From 5 hits down to
            // 3, layers 5 and 4 burst and layer 3 stays.
            if (layer > before.stone_hp || layer <= hits_left) continue;
            if (other_shards) {
                of_play_exp_pub1(row, col, shards, other_shards);
            } else {
                of_play_exp_pub2(row, col, shards);
            }
        }
    } else if (before.has_pie_bomb()) {
        // Judged by the hits before the change: any hit but the last scatters small pieces, and
        // the last gives the big burst.
        if (before.stone_hp > 1) of_play_exp(row, col, "particle_stone_cake_pie.png");
        if (before.stone_hp == 1) of_play_exp_big(row, col, "particle_stone_cake_back.png");
    }
}

void EffectGame::remove_piece(CellPoint point, const CandyCell& before) {
    if (before.has_color()) {
        // A fish leaves no splash: it swims off.
        if (before.tool != ToolKind::fish) {
            // For a piece with a colour, `symbol` is also the colour's number, which
            // `colored_movie` turns into a file name.
            of_play_movie_box_exp(point.row, point.col, before.symbol);
        }
        if (has_shell(before.tool)) play("clear_stone");
    } else if (before.symbol == SymbolKind::colorless && before.tool == ToolKind::same) {
        // The piece itself is no longer in the cell, so a sprite of its own makes one full turn in
        // half a second and goes. At 99 it lies over the other effects of this batch.
        Sprite* const same = sure::frame(panel_game->batch_effect, panel_game->of_get_pos(point),
                                         "same.png", kSamePieceOrder);
        same->setScale(kSamePieceScale * panel_game->symbol_scale_x);
        same->run(sequence(rotateBy(kSamePieceSeconds, 360), removeSelf()));
    } else if (before.has_goods()) {
        // Goods make a sound here but get no picture.
        play("clear_fruit");
    }
}

void EffectGame::of_play_exp_pub1(int row, int col, std::string_view frame1,
                                  std::string_view frame2) {
    // Both bursts start at the same spot from the same particle file. `add_burst` skips a frame it
    // cannot find, so the other kind of shard still flies.
    for (const std::string_view frame : {frame1, frame2}) {
        add_burst(panel_game->particle_batch, "particle/particle_exp_pub1.plist", frame, {row, col},
                  kShardScale);
    }
}

void EffectGame::of_play_exp_pub2(int row, int col, std::string_view frame) {
    add_burst(panel_game->particle_batch, "particle/particle_exp_pub2.plist", frame, {row, col},
              kShardScale);
}

void EffectGame::of_play_exp(int row, int col, std::string_view frame) {
    add_burst(panel_game->particle_batch, "particle/particle_exp_single.plist", frame, {row, col});
}

void EffectGame::of_play_exp_big(int row, int col, std::string_view frame) {
    add_burst(panel_game->particle_batch, "particle/particle_exp_single_big.plist", frame,
              {row, col});
}

void EffectGame::of_play_exp_stone(int row, int col) {
    add_burst(panel_game->particle_batch, "particle/particle_exp_single_stone.plist",
              "particle_stone.png", {row, col});
}

void EffectGame::of_play_throw(std::string_view frame, int row, int col) {
    const Vec2 centre = panel_game->of_get_pos(row, col);
    // The centre is passed again because `jumpTo` needs a landing point in the parent's
    // coordinates, not an offset.
    add_cell_sprite(frame, centre)->run(create_throw(centre));
}

TimedAction* EffectGame::create_throw(Vec2 position) const {
    // Eight columns make a unit of 60: the picture lands 240 to one side after a jump 180 high,
    // and a draw of 0.5 puts the landing 330 below the start.
    const float unit = kThrowBoardWidth / panel_game->screen->column_count;
    const float sideways = PF::rand_long(2) == 0 ? kThrowReach : -kThrowReach;
    const Vec2 landing = position + Vec2(sideways, PF::rand_float() - kThrowLongestDrop) * unit;
    // The jump and two full turns share the same 0.8 seconds. The removal has to follow them in
    // the sequence, or the picture would vanish at once.
    return sequence(together(jumpTo(kThrowSeconds, landing, kThrowHeight * unit),
                             rotateBy(kThrowSeconds, kThrowDegrees)),
                    removeSelf());
}

void EffectGame::of_play_movie_box_exp(int row, int col, int color) {
    add_movie(panel_game->batch_effect_low, colored_movie("csb_effect/e_xiaochu_", color),
              {row, col}, kMovieOrder, kSplashScale);
}

void EffectGame::of_play_movie_box_exp(int row, int col) {
    // Runs through box_exp0.png to box_exp3.png in 0.32 seconds.
    add_flipbook(panel_game->batch_effect_low, "box_exp", kPlainSplashFrames, {row, col}, 0);
}

void EffectGame::of_play_chocolate_clear(int row, int col) {
    add_movie(panel_game->batch_effect, "csb_effect/e_qiaokeli_xiaochu.csb", {row, col},
              kMovieOrder, kChocolateScale);
}
