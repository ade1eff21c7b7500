#pragma once

#include <string>

namespace engine {
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

class LayerGame;
struct CandyMagicOne;

/// The bottom bar of a level: a button for each booster (`magic`), and pause. The widgets of a
/// booster are kept in its record in the wallet.
class PanelDown {
public:
    /// Builds the bar into the layer. The nodes belong to the layer.
    explicit PanelDown(LayerGame* layer);
    ~PanelDown();
    PanelDown(const PanelDown&) = delete;
    PanelDown& operator=(const PanelDown&) = delete;

    LayerGame* const layer_game;
    engine::Menu* menu = nullptr;
    engine::MenuItem* button_pause = nullptr;
    engine::Sprite* sprite_back = nullptr;

    void of_init();
    void of_init_menu_one(const std::string& name, float x, float y);
    /// Shows how many of each booster are left, and which one is armed.
    void of_refresh();

    void on_pause();
    /// Arms or disarms a booster, offers to buy it when none is left, or reshuffles at once.
    void on_magic(const std::string& name);

private:
    bool takes_tap_on(const std::string& name) const;
    std::string& lesson() const;
    void end_lesson();
    void disarm(CandyMagicOne& magic);
    void offer_to_buy(const CandyMagicOne& magic);
    void reshuffle(const CandyMagicOne& magic);
    void arm(CandyMagicOne& magic);
};
