#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/board/CellPoint.h"
#include "panel/CandyTargetSingleUI.h"

namespace engine {
class Menu;
class ProgressBar;
class Skeleton;
}  // namespace engine

class CandyTarget;
class CandyTargetSingle;
class LayerGame;

/// The top bar of a level: its number, the score and the stars, the moves or the time left, the
/// goals, and the girl who watches the game.
class PanelUp {
public:
    using Sprite = engine::Sprite;
    using Vec2 = engine::Vec2;

    /// With no more than these left the level sounds its warnings, and the girl is anxious.
    static constexpr int kFewMoves = 3;
    static constexpr int kFewSeconds = 10;

    /// Builds the bar into a layer that already has its board view. The nodes belong to the layer.
    explicit PanelUp(LayerGame* layer);
    PanelUp(const PanelUp&) = delete;
    PanelUp& operator=(const PanelUp&) = delete;

    LayerGame* const layer_game;
    /// This level's goals. Retry and next give the manager new ones while pictures still fly here.
    const std::shared_ptr<const CandyTarget> target;

    /// The parent of everything on the bar.
    Sprite* panel = nullptr;
    /// For the bar's buttons, of which it has none.
    engine::Menu* menu = nullptr;
    engine::Skeleton* girl = nullptr;
    Sprite* target_frame = nullptr;
    Sprite* label_frame = nullptr;

    Sprite* star_bar = nullptr;
    engine::ProgressBar* star_progress = nullptr;
    Sprite* star1 = nullptr;
    Sprite* star2 = nullptr;
    Sprite* star3 = nullptr;
    /// The fill in percent: where it starts, where it ends, and what three stars' score adds.
    float star_percent_base = 1;
    float star_percent_top = 100;
    float star_percent_span = 90;
    /// The score when the stars were last looked at, so that each lights once.
    long last_score = 0;

    /// In the order of the level's goals.
    std::vector<CandyTargetSingleUI> target_slots;

    engine::Label* label_level = nullptr;
    engine::Label* label_moves = nullptr;
    engine::Label* label_time = nullptr;
    engine::Label* label_score = nullptr;
    /// The scale to which the moves return after a pulse.
    float moves_scale_x = 1;
    float moves_scale_y = 1;
    /// The girl is cheering for the win, and nothing else moves her any more.
    bool ib_girl_succ = false;

    // Numbers and stars (PanelUp.cpp).

    void of_init();
    void of_init_progress();
    /// Shows the score, the moves or the time, and the stars.
    void of_refresh_base();
    /// A sparkle at a point of `panel`.
    void of_play_par_star(Vec2 point) { add_sparkle(panel, point); }
    static void add_sparkle(engine::Node* parent, Vec2 point);
    /// Warns that few moves are left.
    void of_play_moves_left_alert();
    /// The win bonus: a spark flies from the moves to a cell. Returns the seconds it takes.
    float of_play_moves_left_arrow(int row, int col);
    /// The spark arrives, and the cell shows its new line piece.
    void of_moves_left_do(int row, int col, Vec2 center);
    /// A label in the digits of a kind: "target", "level", "time", or else those of the score.
    static engine::Label* of_create_up_number(std::string_view kind, engine::Node* parent, float x,
                                              float y, int z, const std::string& text);
    void onPause();

    // Goals (PanelUpGoals.cpp).

    void of_init_target();
    /// Updates the score goal and, when `counted`, the others: the picture `name` has arrived.
    void of_refresh_target(bool counted, const std::string& name);
    /// Flies goal pictures from a cell to their slots. Returns those that the level still wants.
    std::vector<std::string> of_play_target_add(const std::vector<std::string>& names, int row,
                                                int col);

    // The girl (PanelUpGirl.cpp).

    void of_init_girl();
    /// Plays these animations, and then the loop that tells how the game stands.
    void of_play_girl(std::vector<std::string> names);
    /// Appends that loop: calm, or anxious when the level is running out.
    static void of_play_girl_add_state_action(std::vector<std::string>& names);
    /// She laughs.
    void of_play_girl_daxiao() { of_play_girl({"daxiao"}); }
    /// She shakes her head.
    void of_play_girl_yaotou() { of_play_girl({"yaotou"}); }
    /// She is amazed.
    void of_play_girl_jingtan() { of_play_girl({"jingtan"}); }
    /// She cheers.
    void of_play_girl_xingfen() { of_play_girl({"xingfen", "xingfen2"}); }
    /// She notices how the game stands.
    void of_play_girl_dangerous() { of_play_girl({}); }
    void of_play_girl_succ();
    void of_play_girl_fail_general();
    /// The bugs of these cells leap up to the bar and frighten her.
    void of_play_fail_bug_up(const std::vector<CellPoint>& bugs);

private:
    void add_numbers();
    void refresh_stars();
    void sparkle_at(const engine::Node* node);
    Vec2 to_board(const engine::Node* space, Vec2 point) const;

    bool has_slot_for_each_goal() const;
    void show_goal_met(CandyTargetSingleUI& slot, bool met);
    void count_goal(CandyTargetSingleUI& slot, const CandyTargetSingle& goal,
                    const std::string& arrived);
    void fly_to_slot(const std::string& name, Vec2 start, const CandyTargetSingleUI& slot);

    void settle_girl_into(const std::string& opening, const std::string& sound,
                          const std::string& loop);
    void release_bug(CellPoint point);
};
