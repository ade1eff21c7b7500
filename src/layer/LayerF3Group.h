#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "layer/LayerStageSelect.h"

/// The older map of the level groups: a tall picture with a button for each of the first six.
class LayerF3Group : public LayerStageSelect {
public:
    static engine::Scene* createScene() { return engine::Scene::create(create()); }
    static LayerF3Group* create() { return engine::make<LayerF3Group>(); }

    /// A centred number in the digits "big", "text" or, for any other style, the little ones.
    static engine::BitmapLabel* of_create_map_number(std::string_view style, engine::Node* parent,
                                                     float x, float y, int z,
                                                     const std::string& text);

protected:
    bool init() override;
    void onEnter() override { of_init_buttons(); }

private:
    void of_init_buttons();
    void of_init_buttons_single(int index);

    void on_drag(engine::Vec2 step) override;
    void on_tap(engine::Vec2 location) override;
    void on_button(int index);
    void on_button_post(int index) { of_open_group(index); }

    engine::Sprite* sprite_background = nullptr;
    /// The background's y when its top meets the top of the screen.
    float lowest_y = 0;
    /// It takes no touches itself, so that a drag may start on a button.
    engine::Menu* menu = nullptr;
    /// A slot for each group; null for one that has no button.
    std::vector<engine::MenuItem*> buttons;
};
