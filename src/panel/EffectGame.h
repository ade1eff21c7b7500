#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "model/board/CellPoint.h"

namespace engine {
class Action;
class Node;
class Sprite;
class TimedAction;
}  // namespace engine

class CandyCell;
class PanelGame;
class SpriteCandy;
class ToolNeeding;

/// Shows and sounds what happens on the board. Nothing waits for an effect, and its nodes remove
/// themselves unless it says otherwise.
class EffectGame {
public:
    /// The directions of a line blast.
    static constexpr int kAlongRow = 1;
    static constexpr int kAlongColumn = 2;
    /// How long a fish takes to its target. Its hit waits for as long.
    static constexpr float kFishSeconds = 1.5f;

    explicit EffectGame(PanelGame* panel);
    EffectGame(const EffectGame&) = delete;
    EffectGame& operator=(const EffectGame&) = delete;

    /// Runs the delayed steps, which therefore end with the board.
    engine::Node* const effect_layer;
    PanelGame* const panel_game;

    // Things that break (EffectGameClearing.cpp). A burst's frames are those of the particle sheet.

    /// The effect and sound of every layer that the cell lost between its two states.
    void of_play_effect_clearing(CellPoint point, const CandyCell& before, const CandyCell& after);
    /// Bursts of shards: of two kinds, of one kind, of a few, and of a few big ones.
    void of_play_exp_pub1(int row, int col, std::string_view frame1, std::string_view frame2);
    void of_play_exp_pub2(int row, int col, std::string_view frame);
    void of_play_exp(int row, int col, std::string_view frame);
    void of_play_exp_big(int row, int col, std::string_view frame);
    void of_play_exp_stone(int row, int col);
    /// A picture tumbles off the cell, to the left or the right.
    void of_play_throw(std::string_view frame, int row, int col);
    engine::TimedAction* create_throw(engine::Vec2 position) const;
    /// The splash of a cleared piece, in its colour or plain.
    void of_play_movie_box_exp(int row, int col, int color);
    void of_play_movie_box_exp(int row, int col);
    void of_play_chocolate_clear(int row, int col);

    // Special pieces going off (EffectGameSpecials.cpp).

    void of_play_tool_needing(ToolNeeding& needing);
    /// Three line blasts side by side.
    void of_play_bomb_line_effect(const ToolNeeding& needing);
    /// A negative colour stands for any of those in play.
    void of_play_movie_line(int row, int col, int direction, int color);
    void of_play_movie_bomb(int row, int col);
    void of_play_movie_bomb_big(int row, int col);
    /// A same piece strikes the second cell.
    void of_play_same_arrow(CellPoint from, CellPoint to);
    void of_play_same_same_exp(int row, int col);
    /// Adds a fish for each target to the record. They wait off screen for `of_play_fish_arrow`.
    void of_create_fish_active(ToolNeeding& needing);
    static engine::Action* of_create_fish_fly(int color);
    void of_play_fish_arrow(ToolNeeding& needing);
    /// The spinning marker of a wheel about to roll. The caller removes it.
    engine::Sprite* of_create_wheel_active(CellPoint point);
    /// A pie bomb charges up.
    void of_play_power_collect(int row, int col);
    void of_play_power_collect_same(int row, int col);

    // Feedback and marks (EffectGame.cpp).

    /// Ends where it began.
    static engine::TimedAction* create_shake(float duration, float amplitude, int cycles);
    /// Lights up a piece that can move, or gives null. The caller removes the light.
    engine::Node* of_play_touch_light_clipping(int row, int col);
    void of_play_click_star(int row, int col);
    /// A swap that matches nothing.
    void of_play_exchange_without_do(CellPoint first, CellPoint second);
    /// A piece has become a special.
    void of_play_movie_tool_create(int row, int col);
    /// The style is the colour of the digits.
    void of_play_score_adding(CellPoint point, long score, int style);
    void of_play_add_coin(int kind, int row, int col, int count);
    /// The chocolate swells into its cell, and that movie stays as its picture.
    void of_play_chocolate_create(SpriteCandy* sprite);
    /// The alarm of a timer at 0, which pulses for as long as the board lasts.
    void of_play_movie_bomb_timer_exp(int row, int col);
    /// The board has no weather.
    void of_play_snow() {}
    void of_play_rain() {}

private:
    static void play(const std::string& sound);
    /// The file of a movie that comes in the six colours of the pieces.
    static std::string colored_movie(std::string_view stem, int color);

    /// Null off the board too.
    SpriteCandy* piece_at(CellPoint point) const;
    engine::Sprite* add_cell_sprite(std::string_view frame, engine::Vec2 position);
    engine::Node* add_movie(engine::Node* parent, std::string_view file, CellPoint point, int z,
                            float scale);
    void add_flipbook(engine::Node* parent, std::string_view stem, int frames, CellPoint point,
                      int z);
    void add_burst(engine::Node* parent, std::string_view file, std::string_view frame,
                   CellPoint point, float scale = 1);

    void break_covers(CellPoint point, const CandyCell& before, const CandyCell& after);
    void break_obstacle(CellPoint point, const CandyCell& before, const CandyCell& after);
    void break_stone(CellPoint point, const CandyCell& before, int hits_left);
    void remove_piece(CellPoint point, const CandyCell& before);
};
