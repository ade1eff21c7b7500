#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "model/progress/CandyMagicOne.h"
#include "panel/PanelSelectListener.h"

/// The older panel before a level, which no screen opens: the level's goals, and four boosters to
/// take along. Each is free the first time, and then costs the wallet's second currency.
class PanelSelect {
public:
    /// Opens the panel of the level that the manager has set up. The object ends when it is closed,
    /// or with `parent`. The listener may be null.
    static void open(engine::Node* parent, int z, PanelSelectListener* listener);

    PanelSelect(const PanelSelect&) = delete;
    PanelSelect& operator=(const PanelSelect&) = delete;

private:
    struct Digits {
        std::string_view style;
        float scale;
        float kerning;
    };
    static constexpr Digits kLevelDigits{"select_number_level", 1.6f, -5};
    static constexpr Digits kPriceDigits{"select_number_coin", 1.9f, -3.5f};
    static constexpr Digits kGoalDigits{"target_dialog_number_target", 1.4f, -4};
    static constexpr Digits kScoreDigits{"up_number_moves", 0.55f, -10};

    PanelSelect(engine::Node* parent, int z, PanelSelectListener* listener);

    void of_init();
    void of_init_ui_button();
    void of_init_magic_button();
    void of_init_magic_button(const std::string& name, float x, float y, float label_y);
    void of_init_target_list();
    void of_refresh();

    void on_magic(const std::string& name);
    void onPlay();
    void onClose(int result);
    void onFaceBook();

    void of_help_init();
    void of_help_close();

    void add_button(const std::string& name, engine::Vec2 at, std::function<void()> on_click);
    void add_price(const CandyMagicOne& magic, engine::Vec2 at);
    engine::Sprite* add_picture(std::string_view frame, engine::Vec2 at, int z, float scale = 1);
    void add_number(const Digits& digits, engine::Vec2 at, const std::string& text);
    void keep_shape(engine::Node* node, float scale = 1) const;

    int z;
    PanelSelectListener* listener;
    engine::Node* parent;
    engine::Menu* menu = nullptr;
    engine::Sprite* sprite_panel = nullptr;
    engine::Sprite* sprite_back = nullptr;
    /// Both are null unless a lesson is showing.
    engine::Sprite* help_panel = nullptr;
    engine::Sprite* help_back = nullptr;
};
