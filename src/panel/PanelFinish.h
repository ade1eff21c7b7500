#pragma once

#include <string_view>

#include "dialog/DialogListener.h"
#include "engine/scene/Node.h"

class LayerGame;

/// The win or lose panel. It counts the game towards the daily task and asks how to go on; the
/// board view has already saved the win or taken the life.
class PanelFinish {
public:
    PanelFinish() = default;
    /// Opens the panel for the manager's level. The nodes belong to the layer.
    explicit PanelFinish(LayerGame* layer);
    PanelFinish(const PanelFinish&) = delete;
    PanelFinish& operator=(const PanelFinish&) = delete;

    LayerGame* layer_game = nullptr;
    engine::Node* node_panel = nullptr;

    void of_init_ui();
    void of_init_succ();
    void of_init_fail();

    // The buttons. The level may delete the panel before they return.

    void on_retry() { report(DialogAction::finish_retry); }
    void on_next() { report(DialogAction::finish_next); }
    void on_menu() { report(DialogAction::finish_menu); }

    /// Asks whoever has won the last level to rate the game.
    void on_succ_play_rate_thanks();
    void on_succ_end_unlock();
    /// A sparkle, with the sound of a star, at a point of the panel.
    void of_play_star_shanguang(engine::Vec2 point);
    void of_play_ad_full();

private:
    void open_layout(std::string_view file);
    void bind(std::string_view name, void (PanelFinish::*handler)(), std::string_view effect);
    void hide_unearned_stars();
    void report(DialogAction action);
};
