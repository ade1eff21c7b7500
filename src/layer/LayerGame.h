#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dialog/DialogListener.h"
#include "engine/input/KeyListener.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

class PanelDown;
class PanelFinish;
class PanelGame;
class PanelTarget;
class PanelUp;

/// The scene in which one level is played, the one that the manager has set up. It shows the goals,
/// runs the clock, hands touches to the board and acts on what the level's dialogs report.
class LayerGame : public engine::Layer, public DialogListener {
public:
    static engine::Scene* createScene();
    /// Lets the sheets that only a level draws leave the graphics card with the next scene. The
    /// map, the largest scene, does so; each level readies them again before its first frame.
    static void let_go_of_sheets();
    static LayerGame* create();
    LayerGame();

    engine::Ref<engine::TouchListener> touch_listener;
    engine::Ref<engine::KeyListener> key_listener;
    /// The intro with the level's goals, until it begins to close.
    engine::Node* node_target_show = nullptr;
    /// The player may act, and the clock counts.
    bool ib_playing = false;
    bool ib_started = false;
    /// A touch has begun on the board, which has yet to hear of its drag or release.
    bool ib_touch_pending = false;

    // The panels. All are null once the level is closed.

    std::unique_ptr<PanelGame> panel_game;
    std::unique_ptr<PanelUp> panel_up;
    std::unique_ptr<PanelDown> panel_down;
    /// The board view makes it when the level is over.
    std::unique_ptr<PanelFinish> panel_finish;
    /// The older pre-level panel, which no level opens.
    std::unique_ptr<PanelTarget> panel_target;

    /// Holds the word messages that are plain pictures.
    engine::Sprite* node_word = nullptr;
    /// Ends the name of a picture that differs from land to land: "_2.png".
    std::string is_group_png;

    // From the intro to the closing (LayerGame.cpp).

    void of_show_target();
    void of_show_target_end();
    void of_start();
    /// One second of the level's clock.
    void of_timing();
    /// Whether pause and boosters may act: the board is at rest and the level still open.
    bool of_can_touch_button() const;
    void do_pause();
    /// Leaves for the map or, with `confirm`, offers the level that the manager now holds.
    void do_close(bool confirm);
    /// Tears the level down. The caller replaces the scene.
    void do_close_deal();
    /// Evens out falling pieces. It is a step for every frame, which the level does not schedule.
    void update(float seconds);

    // Input (LayerGameInput.cpp).

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onKey(engine::Key key);

    // What dialogs and the end panel report (LayerGameDialogs.cpp).

    void doDialogAction(DialogPub* pub, DialogAction action) override;
    void on_thanks_getit_post() {}

    // Word messages and snow (LayerGameMessages.cpp).

    /// One of the three words of praise.
    void of_play_msg_word();
    void of_play_msg_good();
    void of_play_msg_perfect();
    void of_play_msg_amaze();
    /// The word that crowns a win.
    void of_play_msg_excellend();
    void of_play_msg_no_match();
    void of_play_msg_fail_no_way() { of_play_msg_no_match(); }
    /// These losses speak for themselves, through a continue offer or an explosion.
    void of_play_msg_fail_moves_out() {}
    void of_play_msg_fail_time_out() {}
    void of_play_msg_fail_bomb_timer() {}
    void of_play_msg_bonus_time();
    /// A sprite frame pops up, and rises as it fades.
    void of_play_msg_pub_combo(const std::string& frame);
    /// A sprite frame grows, stays a moment, and leaves upwards.
    void of_play_msg_pub_in_out(const std::string& frame);
    /// Snow falls on the levels of the winter land.
    void of_play_snow();

protected:
    ~LayerGame() override;
    bool init() override;

private:
    void add_background(const std::string& group_suffix);
    void list_goals(engine::Node* list) const;
    void count_down_second();
    void leave_for_map();

    void add_listeners();
    bool lesson_lets_touch_through();
    void finish_touch(const engine::Touch& touch);

    void offer_next_level();
    void offer_level(int start_result);
    void give_up_life();
    void continue_level();

    void play_word_movie(std::string_view file, const std::string& sound);
};
