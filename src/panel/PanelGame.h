#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/board/CandyScreen.h"
#include "model/board/CandyTarget.h"
#include "panel/GameFailReason.h"
#include "panel/SpriteCandy.h"

namespace engine {
class ClippingNode;
class Layer;
class ParticleBatch;
class SpriteBatch;
struct Touch;
}  // namespace engine

class EffectGame;
class LayerGame;
struct CandyMagicOne;

/// The board view of one level: it mirrors the board in sprites and runs each move from the touch
/// to the settled board.
///
/// A move is a chain of timed steps. `do_clear` applies the hits that the rules have noted, until
/// no special piece has anything left to do; `do_down` lets the pieces fall; `do_down_step2` then
/// starts another chain for a cascade or an after-move mechanic, or else ends the move with
/// `do_finish_down` or the level with `do_finish_succ`.
class PanelGame {
public:
    using Sprite = engine::Sprite;
    using Vec2 = engine::Vec2;

    /// The side of every piece's picture, in pixels.
    static constexpr float kArtSize = 128;
    /// As a part of a cell: a finger that travels less has only tapped.
    static constexpr float kShortestDrag = 0.05f;

    /// Builds the manager's current level into the layer. The nodes belong to the layer.
    explicit PanelGame(LayerGame* layer);
    ~PanelGame();
    PanelGame(const PanelGame&) = delete;
    PanelGame& operator=(const PanelGame&) = delete;

    /// This level's board and goals. Retry and next give the manager new ones while this view is
    /// still on stage.
    const std::shared_ptr<CandyScreen> screen;
    const std::shared_ptr<CandyTarget> target;
    LayerGame* const layer_game;
    std::unique_ptr<EffectGame> effect_game;

    // The state of play.

    /// A move is running, or the level is over: the player has to wait.
    bool ib_locked = false;
    /// The goals are met and the win sequence runs.
    bool ib_succ_reached = false;
    bool ib_time_over_dealt = false;
    /// The after-move phases that have had their turn. None has one before the first swap.
    bool ib_color2_dealt = true;
    bool ib_road_dealt = true;
    bool ib_wind_dealt = true;
    /// A bug has climbed in this move.
    bool ib_bug_dealt = false;
    /// Two-coloured pieces are being redrawn in their other colour.
    bool ib_color2_changing = false;
    bool ib_finish_started = false;
    bool ib_bonus_time_shown = false;
    bool ib_finish_dialog_shown = false;
    /// How often the board has come to rest; 0 during the level's opening.
    int settle_count = 0;
    /// Automatic reshuffles since the board last came to rest.
    int reshuffle_tries = 0;
    std::vector<CellPoint> reshuffle_points;
    /// Swaps since chocolate last grew or was hit. It grows when there is one.
    int chocolate_wait = 0;
    /// Swaps since chocolate was last hit. Its sources take part when the number is even.
    int chocolate_moves = 0;
    /// The cells that the rolling wheel has yet to reach.
    int wheels_rolling = 0;
    /// Seconds since the last touch or hint.
    int idle_ticks = 0;
    /// Where the finger went down, in the space of `candy_layer`.
    Vec2 touch_begin_point{-1, -1};
    /// The touched cell and then its partner, or the picks of the exchange booster.
    std::vector<CellPoint> selected_points;
    /// Wall-clock seconds.
    double created_time;

    // Geometry, in the space of `panel_back`. Cells are square.

    /// The lower left corner of the cells.
    Vec2 board_origin;
    /// Where `panel_back` rests in the level scene.
    Vec2 panel_back_position;
    float cell_height = 0;
    float cell_width = 0;
    float symbol_scale_x = 0;
    float symbol_scale_y = 0;
    float scale_map_x = 0;
    float scale_map_y = 0;
    float map_cell_width = 0;
    float map_cell_height = 0;

    // The layers, from the back to the front. In each, `of_get_pos` is the centre of a cell.

    /// The parent of them all. It also runs the timed steps, which therefore end with the scene.
    Sprite* panel_back = nullptr;
    /// Squares, borders, walls, cannons and gates.
    Sprite* batch_map = nullptr;
    /// Jelly.
    Sprite* batch_symbol = nullptr;
    /// Conveyor roads.
    Sprite* batch_map_over = nullptr;
    Sprite* batch_effect_low = nullptr;
    /// The pieces and what covers them, clipped so that new pieces come out of nowhere.
    Sprite* candy_layer = nullptr;
    Sprite* batch_effect = nullptr;
    engine::ParticleBatch* particle_batch = nullptr;
    engine::Layer* layer_top = nullptr;
    /// A lesson's dark mask, and its page and hand; null when there is none.
    engine::ClippingNode* help_clipper = nullptr;
    engine::Node* help_layer = nullptr;

    // The sprites of each cell, or null.

    Matrix<Sprite*> jelly_sprites;
    Matrix<Sprite*> lock_sprites;
    Matrix<Sprite*> oil_sprites;
    Matrix<Sprite*> wind_base_sprites;
    Matrix<Sprite*> wind_sprites;
    Matrix<Sprite*> pie_frame_sprites;
    /// A falling piece is already listed at its destination.
    Matrix<SpriteCandy*> candy_sprites;

    std::vector<Sprite*> selected_frames;
    /// They spin over the two same pieces of a same+same sweep.
    Sprite* same_same_marker1 = nullptr;
    Sprite* same_same_marker2 = nullptr;
    /// The light under the finger.
    engine::Ref<engine::Node> touch_light;

    /// The manager has set up another level in this one's place.
    bool is_replaced() const;
    /// The level's limit, if it has one of that kind, is used up.
    bool is_out_of_moves() const;
    bool is_out_of_time() const;
    /// The lesson is only a picture, which the first touch puts away.
    bool has_picture_lesson() const;

    // Building the board (PanelGame.cpp).

    void of_init();
    void of_init_back();
    /// A container at the board's origin.
    Sprite* of_init_back_create_batch_new(int z);
    engine::SpriteBatch* of_init_back_create_batch(std::string_view texture, int z, bool smooth);
    void of_init_symbol_clipper_batch();
    /// Adds a frame, scaled to the size of a cell, to one of the layers.
    Sprite* add_cell_sprite(engine::Node* parent, std::string_view frame, Vec2 position, int z);
    /// The centre of a cell, on the board or not.
    Vec2 of_get_pos(int row, int col) const {
        return {(col + 0.5f) * cell_width, (row + 0.5f) * cell_height};
    }
    Vec2 of_get_pos(CellPoint point) const { return of_get_pos(point.row, point.col); }
    bool is_space(int row, int col) const { return screen->is_space(row, col); }
    bool is_cell(int row, int col) const { return screen->is_cell(row, col); }

    // The sprites of the cells (PanelGameCells.cpp).

    /// The piece sprite of a point on the board, or null.
    SpriteCandy*& candy_at(CellPoint point) { return candy_sprites[point.row][point.col]; }
    SpriteCandy* candy_at(CellPoint point) const { return candy_sprites[point.row][point.col]; }

    void of_init_symbol();
    template <class T>
    void of_init_symbol_create_sp_matrix(Matrix<T*>& matrix) const {
        matrix = PF::create_matrix<T*>(screen->row_count, screen->column_count, nullptr);
    }
    /// Rebuilds every sprite of a playable cell from the model.
    void of_init_symbol_single(int row, int col);
    void of_reset_wind_single(int row, int col);
    void of_reset_wind_all();
    /// Snaps the pieces to their cells, unless one is moving.
    void of_reset_symbols_position();
    /// Evens out the gaps between pieces that fall in one column.
    void of_adjust_symbols_position_when_downing();
    /// Some piece has that motion flag set.
    bool is_downing() const { return has_piece_with(&SpriteCandy::ib_downing); }
    bool is_downing_2() const { return has_piece_with(&SpriteCandy::ib_downing_2); }
    bool is_jumping() const { return has_piece_with(&SpriteCandy::ib_jumping); }

    // The decoration, which never changes (PanelGameDecoration.cpp, PanelGameRoads.cpp).
    // (x, y) is the centre of the cell.

    void of_init_map();
    Sprite* of_create_map_sprite(std::string_view frame);
    void of_create_map_cell(int row, int col, float x, float y, const CandyCell& cell);
    /// The cannon that stands on the cell or, with `above`, over the top row.
    void of_create_map_cell_canon(int row, int col, float x, float y, const CandyCell& cell,
                                  bool above);
    /// The convex corners of the border, its straight edges, and its concave corners in a hole.
    void of_create_map_outer(int row, int col, float x, float y, const CandyCell& cell);
    void of_create_map_bar(int row, int col, float x, float y, const CandyCell& cell);
    void of_create_map_inner(int row, int col, float x, float y, const CandyCell& cell);
    /// Walls.
    void of_create_map_fence(int row, int col, float x, float y, const CandyCell& cell);
    /// The gates of portals.
    void of_create_map_from(int row, int col, float x, float y, const CandyCell& cell);
    void of_create_map_road();
    void of_create_map_road_cell_new(CellPoint previous, CellPoint current, CellPoint next);
    /// A plainer look for a road's cell: a knob with a half bar towards each neighbour.
    void of_create_map_road_cell(const std::vector<CellPoint>& road, size_t index);
    /// 0 left, 1 up, 2 right, 3 down; -1 at the end of an open road.
    static int of_create_map_road_get_direct_before(const std::vector<CellPoint>& road,
                                                    size_t index);
    static int of_create_map_road_get_direct_after(const std::vector<CellPoint>& road,
                                                   size_t index);

    // Touches and swaps (PanelGameSwap.cpp).

    /// Takes a touch as it begins, and once more, with `moved`, as it is dragged or released.
    void do_touch_apptype_1(const engine::Touch& touch, bool moved);
    /// Swaps two pieces, on the board and on screen.
    void do_exchange(CellPoint p1, CellPoint p2);
    void do_exchange(CellPoint p1, CellPoint p2, float duration);
    /// Spins the same pieces of a combination. Returns the seconds until the first clear step.
    float play_big_tool_effect(CellPoint p1, CellPoint p2, ClearAction action);
    void play_panel_shake(float delay);
    void play_same_arrow(CellPoint point, int color);
    void do_unlock() { ib_locked = false; }

    // The clear chain (PanelGameClear.cpp).

    /// One step, which schedules the next.
    void do_clear(ClearAction action);
    /// Applies the pending hits, and lists the eggs and luck pieces that broke.
    void do_clear_symbol(std::vector<CellPoint>& eggs, std::vector<CellPoint>& lucks);
    /// Queues the effect of a special piece that has just been hit.
    void do_clear_symbol_add_needing(const CandyCell& before, const CandyCell& after, int row,
                                     int col, const CandyCellClear& record);
    /// Creates the specials that the matches earned, in the colours the cells had before.
    void do_clear_combine(const IntMatrix& colors);
    void do_clear_break_eggs(const std::vector<CellPoint>& eggs,
                             const std::vector<CellPoint>& lucks);
    /// Aims the same+same sweep at its next cell. Returns the seconds until the next step.
    float do_clear_same_same_one();

    // Effects of special pieces (PanelGameSpecials.cpp).

    /// Carries out the pending effects; fish only with `all`. Returns 0 when there was none,
    /// otherwise 2 with `all` and 1 without.
    int do_tool_need_doing(bool all);
    /// Starts the first waiting wheel. Returns 1 when it rolls, and will go on with the move.
    int do_tool_need_ending();
    /// The wheel reaches a cell of its track.
    void do_tool_need_ending_wheel_do(int row, int col, ToolDoingType doing, int direction);
    void do_tool_need_ending_pie_bomb();

    // Falls (PanelGameFalls.cpp).

    void do_down();
    /// Drops and refills the whole board at once, and sends each sprite after its piece.
    void do_down_exec();
    /// Drops pieces straight down for as long as any falls, or slides one piece sideways. The
    /// matrices say how many pieces each spawn point has made, and which have run dry; `flag` is
    /// handed on to `of_get_from_point`. True when the board changed.
    bool do_down_exec_find_path(IntMatrix& created, IntMatrix& exhausted, bool diagonal, bool flag);
    void do_down_exec_clear_down_path();
    /// Waits until the pieces have landed and decides what follows.
    void do_down_step2();

    // The after-move mechanics (PanelGameAfterMove.cpp). Each says whether it did anything.

    bool do_down_deal_color2();
    bool do_down_deal_wind();
    bool do_down_deal_road();
    bool do_down_deal_bug_up();

    // The end of a move (PanelGameMoveEnd.cpp).

    /// Reshuffles, loses the level, or hands the board back to the player.
    void do_finish_down();
    void do_reduce_bomb_timer();
    /// Reshuffles the pieces, because no move is left or because the reset booster asks for it.
    void do_finish_down_reset_screen_array(bool by_booster);
    void do_finish_down_reset_screen_array_succ_end();
    /// Counts an idle second, and in time wiggles the pieces of a possible move.
    void do_help_next_points();

    // The end of the level (PanelGameLevelEnd.cpp).

    /// The time is up. It waits for a running move.
    void do_finish_time();
    /// The next stage of the win sequence.
    void do_finish_succ();
    /// Turns these cells into line pieces, one after another, and then sets them off.
    void do_finish_succ_step2(std::vector<CellPoint>& cells);
    void do_finish_succ_refresh_tool_create_one(int row, int col);
    void do_finish_fail(GameFailReason reason);
    void do_finish_fail_ask_goon_5move();
    void do_finish_fail_ask_goon_20second();
    /// Saves the win or takes a life, and opens the end panel. It acts once.
    void do_finish_dialog_show();

    // Boosters (PanelGameBoosters.cpp).

    /// Offers a touch to the armed booster. True when it acted.
    bool do_touch_apptype_1_magic(int row, int col, bool moved);
    bool do_magic_clicked(CandyMagicOne& magic, int row, int col, bool moved);
    /// Frames the picks of the exchange booster.
    void of_reset_selected_frames();
    /// Removes the light under the finger.
    void of_destroy_node_touching_current();

    // Lessons (PanelGameLessons.cpp).

    void of_create_help();
    /// Darkens all but the lesson's cells and booster. Returns the highest lit row, or -1.
    int of_create_help_black_cell();
    void of_create_help_hand();
    /// Removes the overlay, or moves a booster lesson on to its current step.
    void of_help_end();

private:
    void after(float seconds, std::function<void()> step);
    void clear_after(float seconds, ClearAction action = ClearAction::normal);
    bool clear_matches_after(float seconds);
    void reset_move_counts();
    static void play(const std::string& sound);
    void add_at_origin(engine::Node* layer, int z);

    void redraw(CellPoint point) { of_init_symbol_single(point.row, point.col); }
    void redraw_jelly(CellPoint point);
    void redraw_piece(CellPoint point);
    void redraw_cover(Sprite*& cover, const char* kind, int layers, CellPoint point, int z);
    void dress_obstacle(SpriteCandy* piece, CellPoint point);
    bool has_piece_with(bool SpriteCandy::*flag) const;

    Sprite* add_map_piece(std::string_view frame, Vec2 position, Vec2 anchor);
    Sprite* add_map_fitting(std::string_view frame, Vec2 position);

    void clear_selection();
    CellPoint dragged_to(CellPoint touched, Vec2 location) const;
    void select(CellPoint point);
    void try_swap(CellPoint p1, CellPoint p2);
    void start_move();
    void play_swap(CellPoint p1, CellPoint p2, ClearAction action);
    void swap_pieces(CellPoint p1, CellPoint p2);

    bool is_sweeping() const;
    bool apply_hits(CellPoint point, std::vector<CellPoint>& eggs, std::vector<CellPoint>& lucks);
    void queue_effect_of(const CandyCell& special, ToolNeeding needing);
    void end_clear_chain();
    void run_effect(ToolNeeding& needing);
    void show_new_special(CellPoint point);

    bool spawn_pieces(IntMatrix& created, IntMatrix& exhausted);
    bool drop_pieces(const IntMatrix& exhausted, bool diagonal, bool flag);
    bool drop_piece(CellPoint from, CellPoint to);
    bool start_cascade();

    bool start_after_move_phase();
    void land_wind(CellPoint from, CellPoint to);
    void shift_road(const std::vector<CellPoint>& road);
    bool start_pie_bomb();
    void grow_chocolate();

    bool has_possible_move() const;
    bool reshuffle_if_stuck();
    bool fail_by_bugs();
    bool fail_by_timers();
    void reshuffle_after(float seconds, bool by_booster = false);
    void fail_after(float seconds, GameFailReason reason);

    void announce_win();
    void show_bonus_time();
    bool fire_leftover_specials();
    bool convert_leftover_limit();
    void praise_and_end(float seconds);
    void record_win();

    bool pick_for_exchange(CellPoint point);
    bool use_same(CellPoint point);
    void use_cross(CellPoint point);
    void use_hammer(CellPoint point);
    void spend_booster(CandyMagicOne& magic);

    CandyMagicOne* lesson_booster() const;
    void create_help_page(int top_row);

    /// What the running fall search may still spend, which keeps its frame short on any board.
    int fall_passes_left_ = 0;
    int fall_drops_left_ = 0;
    /// The last cascade's hits have changed nothing so far, as when wind shields a match.
    bool ib_cascade_idle_ = false;
};
