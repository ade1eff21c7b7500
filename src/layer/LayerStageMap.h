#pragma once

#include <string>
#include <vector>

#include "dialog/AudioSwitches.h"
#include "dialog/DialogListener.h"
#include "engine/input/KeyListener.h"
#include "engine/scene/Scene.h"
#include "layer/CtrlWorldMapAnimations.h"
#include "layer/UiTips.h"

namespace engine {
class Label;
class LoadingBar;
class Menu;
class MenuItem;
class ScrollView;
class Sprite;
class Widget;
}  // namespace engine

/// The scrolling world map: a button for each level, the marker (`girl`) on the last opened one,
/// doors between the groups, and the top bar. It is built anew for every visit, from what the
/// manager's stage list says.
class LayerStageMap : public engine::Layer, public DialogListener {
public:
    static engine::Scene* createScene();
    static LayerStageMap* create();

    /// Null unless the player came from the home screen.
    engine::Node* panel_loading = nullptr;
    engine::LoadingBar* loadingbar_percent = nullptr;
    /// The root of the map and its bars, which are drawn 640 wide. Null until the map is built.
    engine::Sprite* sprite_back = nullptr;
    engine::ScrollView* scrollview_map = nullptr;
    engine::Menu* menu_stage = nullptr;
    std::vector<engine::MenuItem*> button_stages;
    engine::MenuItem* button_girl = nullptr;
    engine::Node* panel_setting = nullptr;
    engine::Node* panel_up = nullptr;

    // The nodes of these names in the two panels. Of a switch, 1 shows while it is on, 2 while off.

    engine::Widget* button_setting = nullptr;
    engine::Widget* button_sound1 = nullptr;
    engine::Widget* button_sound2 = nullptr;
    engine::Widget* button_music1 = nullptr;
    engine::Widget* button_music2 = nullptr;
    engine::Widget* button_help = nullptr;
    engine::Widget* button_leaderboard = nullptr;
    engine::Widget* button_daily_task = nullptr;
    engine::Widget* button_star_gift = nullptr;
    engine::Widget* button_add_coin = nullptr;
    engine::Widget* button_shopping = nullptr;
    engine::Widget* button_add_life = nullptr;
    engine::Label* label_coin = nullptr;
    engine::Label* label_life = nullptr;
    engine::Label* label_life_time = nullptr;
    engine::Node* sprite_life_full = nullptr;
    engine::Node* sprite_unlimited_life = nullptr;
    engine::Widget* button_tiger = nullptr;
    engine::Widget* button_discount = nullptr;
    engine::Label* label_time_tiger = nullptr;
    engine::Label* label_time_discount = nullptr;
    engine::Node* image_tiger_frame = nullptr;
    engine::Node* node_discount = nullptr;
    engine::Node* image_tiger_free = nullptr;
    engine::Node* particle_star_tiger = nullptr;

    /// The marker is walking, and most buttons wait for it.
    bool ib_girl_moving = false;
    /// That button is drawing attention to a reward.
    bool ib_stargift_effect = false;
    bool ib_dailytask_effect = false;
    /// The social login is to be offered after the next dialog.
    bool ib_facebook_offer = false;

    // Loading, building and leaving (LayerStageMap.cpp).

    /// One step of the loading bar.
    void of_play_loading();
    /// Builds the map.
    void init_post();
    void init_post_keylistener();
    void of_init_background();
    /// Thins out the particle systems below `node`.
    static void of_init_background_clear_particle(engine::Node* node);
    /// The winter land's animated decorations.
    void of_init_ui_spine();
    void onKey(engine::Key key);
    void of_close();
    void doDialogAction(DialogPub* pub, DialogAction action) override;

    // Level buttons, the marker and doors (LayerStageMapLevels.cpp). An index counts from 0.

    void of_init_buttons_nullptr();
    void of_init_buttons();
    void of_init_buttons_single(int index);
    void of_init_doors();
    void of_play_girl_move();
    void of_play_girl_move_do();
    void of_play_girl_move_to_max_end();
    void on_button(int index);
    /// Sets the level up and offers it.
    void of_start(int index);
    /// The answer of the older pre-level panel: 1 plays, 2 stays.
    virtual void OnPanelSelectClose(int type);
    void of_touch_lock();
    void of_touch_unlock();

    // The top bar and the setting panel (LayerStageMapBars.cpp).

    void of_init_ui();
    void of_refresh();
    /// Runs the economy's clocks and refreshes, now and from then on.
    void of_cal();
    /// Shows the music and sound switches as they are set.
    void of_set_ms_button();
    void of_set_stargift_button();
    void of_set_dailytask_button();

    // What their buttons do, and what the map offers by itself (LayerStageMapOffers.cpp).

    void on_daily_task();
    void on_star_gift();
    void on_add_heart();
    void on_add_coin1();
    void on_tiger();
    void on_discount();
    void on_setting();
    void on_leaderboard();
    void on_help();
    void on_rate();
    void on_music();
    void on_sound();
    void of_everyday_sign_show();
    void of_facebook_dialog_login();
    /// A choice of 1 accepts; any other declines.
    void of_facebook_dialog_login_do(engine::Node* dialog, int choice);
    void of_unlimited_lives_show() {}
    void of_unlimited_lives_show_do(engine::Node* dialog, int choice);

protected:
    bool init() override;

private:
    /// The width that the map and its bars are drawn for.
    static constexpr float kWidth = 640;

    /// The height of the screen in the map's units.
    static float screen_height();
    static void play_click();

    void show_loading();
    /// The z order of the landscape within the scroll view.
    int landscape_z() const;

    void place_stages();
    void add_friend_picture(int index);
    void add_marker(int index);
    void start_walk(int index);
    /// Where the marker of the level `marked_index` stands when it is on the level `index`.
    engine::Vec2 marker_spot(int index, int marked_index) const;
    void scroll_to(int index);
    void add_door(int group, engine::Vec2 position);
    /// Takes the cloud off an opened group, and its door too once the next group is opened.
    void clear_way(int group, engine::Node* door);

    engine::Node* add_panel(std::string_view file);
    void add_top_bar();
    void find_top_bar_displays();
    void add_setting_panel();
    engine::Widget* bind(engine::Node* panel, std::string_view name,
                         void (LayerStageMap::*handler)());
    void refresh_lives();
    AudioSwitches switches() const;

    template <class Dialog>
    void open_dialog(DialogListener* listener);

    UiTips m_UiTips;
    CtrlWorldMapAnimations m_Animations;
};
