#pragma once

#include <string>
#include <vector>

#include "engine/actions/TimedAction.h"
#include "engine/scene/Sprite.h"
#include "model/board/CellPoint.h"

class PanelGame;

/// One piece on the board. It animates its own motions, of which a new one replaces the old, and
/// the board is at rest when no piece has a motion flag set.
class SpriteCandy : public engine::Sprite {
public:
    // Places on a piece's picture.
    static constexpr engine::Vec2 kCentre{64, 64};
    static constexpr engine::Vec2 kFeet{64, 0};
    static constexpr engine::Vec2 kTimerNumber{93, 35};

    /// Null when the frame is missing. The caller sets `frame_name`.
    static SpriteCandy* createWithSpriteFrameName(const std::string& name, PanelGame* panel);
    explicit SpriteCandy(PanelGame* panel) : panel_game(panel) {}

    /// The cells of the current fall, its start first and its destination last.
    std::vector<CellPoint> down_path;
    /// The spawn point of a piece that is new in this fall.
    int spawn_row = -1;
    int spawn_col = -1;
    /// n for the n-th new piece of its spawn point, 0 for a piece that was on the board before.
    int spawn_order = 0;
    /// It falls or is being swapped.
    bool ib_downing = false;
    /// The same, until the bounce of its landing is over too.
    bool ib_downing_2 = false;
    /// It is being reshuffled.
    bool ib_jumping = false;
    std::string frame_name;
    PanelGame* panel_game;

    /// Forgets the last fall and clears the motion flags.
    void of_clear_down_info();

    /// Falls along `down_path` and lands with a bounce.
    void do_down_path(bool fast);
    /// The motion of a swap or a conveyor road.
    void do_move(float duration, engine::Vec2 target);
    /// A swap that matches nothing: there and back, each way in `duration`.
    void do_move_without_exchange(float duration, engine::Vec2 home, engine::Vec2 other);
    /// The motion of a reshuffle.
    void do_jump(engine::Vec2 target);

    // Each clears one motion flag, at once or as a step of a sequence.

    void down_end() { ib_downing = false; }
    void down_end_2() { ib_downing_2 = false; }
    void jump_end() { ib_jumping = false; }
    engine::TimedAction* cf_end();
    engine::TimedAction* cf_end_2();
    engine::TimedAction* cf_end_jump();

private:
    bool is_move_stone() const;
    float bounce_height() const;
    engine::TimedAction* fall_segment(size_t index, float speed);
    engine::TimedAction* landing() const;
    void start_swap_motion(float duration, engine::TimedAction* way);
    void replace_action(engine::Action* action, int tag);
};
