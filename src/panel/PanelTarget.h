#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class LayerGame;

/// The older goal panel, which no level opens: it slides in over the level, and starts it as it
/// leaves, on a tap or after two seconds. It belongs in `LayerGame::panel_target`.
class PanelTarget {
public:
    PanelTarget() = default;
    explicit PanelTarget(LayerGame* layer);
    PanelTarget(const PanelTarget&) = delete;
    PanelTarget& operator=(const PanelTarget&) = delete;

private:
    void of_init_ui();
    void of_init_targets();
    void on_play();

    LayerGame* layer = nullptr;
    engine::Menu* menu = nullptr;
    engine::Sprite* sprite_back = nullptr;
    engine::Sprite* sprite_panel = nullptr;
    bool ib_started = false;
};
