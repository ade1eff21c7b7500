/*
 * Builds the bars over the level map and keeps their contents current. of_init_ui places the top
 * panel and the settings panel, ties their buttons by name to member handlers and lays an overlay
 * on top. of_cal recomputes lives and timers in g->pub_magic, shows them through of_refresh and
 * schedules itself again. The refresh writes to widgets that add_top_bar and add_setting_panel
 * have looked up, so of_init_ui has to run before of_cal. Two flags remember between refreshes
 * whether a reward effect is already running.
 */
#include "dialog/DialogDailyTask.h"
#include "dialog/DialogStarGift.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"
#include "layer/LayerStageMap.h"
#include "layer/UiWorldMap.h"
#include "model/progress/CandyManager.h"
#include "panel/SureNodes.h"
#include "services/PF.h"
#include "services/PUI.h"

using namespace engine;

namespace {

constexpr std::string_view kSettingLayout = "csb_ui_dialog/panel_map_setting.csb";
constexpr int kPanelZ = 3;
constexpr float kRefreshSeconds = 0.1f;
/// Unlimited lives count down from hours, which takes more room.
constexpr float kLongCountdownScale = 0.5f;
constexpr float kCountdownScale = 0.7f;

/// Keeps a button's effect running, and its sparkle showing, for as long as a reward is due.
void draw_attention(Node* holder, std::string_view effect, bool due, bool& running) {
    // Runs on each pass while nothing is due, so an effect started earlier ends at the first
    // refresh after its reward is gone.
    if (!due) holder->stopAllActions();
    // The loop starts only on the change from not due to due. of_refresh comes here about ten
    // times a second, and without the flag each pass would start the loop again on the same
    // holder.
    if (due && !running) PUI::of_loop_timeline(holder, effect);
    running = due;
    PUI::of_require(holder, "particle_star")->setVisible(due);
}

}  // namespace

void LayerStageMap::of_init_ui() {
    if (panel_up) panel_up->removeFromParent();
    if (panel_setting) panel_setting->removeFromParent();
    // The new panels start with no effect running. If a flag stayed true from the old panel,
    // draw_attention would take the effect for running and not start it on the new node.
    ib_stargift_effect = false;
    ib_dailytask_effect = false;

    add_top_bar();
    add_setting_panel();
    // A little screen still gets the whole top panel, merely hidden, because of_refresh writes to
    // its labels on each pass.
    if (g->is_little_screen()) {
        button_add_coin->setVisible(false);
        button_shopping->setVisible(false);
        panel_up->setVisible(false);
    }
    // Indexes count from 0 and levels from 1: a highest opened index of 11 gives level 12.
    g->pub_level = g->pub_stage->of_get_opened_index_max() + 1;

    UiWorldMap* const overlay = UiWorldMap::create();
    addChild(overlay);
    overlay->Init(panel_up);
}

Node* LayerStageMap::add_panel(std::string_view file) {
    return sure::or_blank(PUI::of_place(loadLayout(file), sprite_back, 0, 0, kPanelZ), sprite_back);
}

// The click closure holds a bare `this` and the member pointer, so the button must not be clicked
// after this layer is gone.
Widget* LayerStageMap::bind(Node* panel, std::string_view name, void (LayerStageMap::*handler)()) {
    auto* const button = PUI::of_require<Widget>(panel, name);
    button->setOnClick([this, handler] { (this->*handler)(); });
    return button;
}

void LayerStageMap::add_top_bar() {
    panel_up = add_panel("csb_ui_dialog/panel_map_up.csb");
    // Puts the panel's top against the top of the screen: a panel 100 high on a screen 800 high
    // sits at y 700.
    panel_up->setPosition(0, screen_height() - panel_up->contentSize().height);

    button_daily_task = bind(panel_up, "button_daily_task", &LayerStageMap::on_daily_task);
    button_star_gift = bind(panel_up, "button_star_gift", &LayerStageMap::on_star_gift);
    button_add_life = bind(panel_up, "button_add_life", &LayerStageMap::on_add_heart);
    button_add_coin = bind(panel_up, "button_add_coin", &LayerStageMap::on_add_coin1);
    button_shopping = bind(panel_up, "button_shopping", &LayerStageMap::on_add_coin1);
    button_tiger = bind(panel_up, "button_tiger", &LayerStageMap::on_tiger);
    button_discount = bind(panel_up, "button_discount", &LayerStageMap::on_discount);
    find_top_bar_displays();

    PUI::of_loop_timeline(PUI::of_require(panel_up, "node_tiger"),
                          "csb_ui_dialog/effect_Button_map_spin.csb");
    // node_discount is set by find_top_bar_displays, so that call has to come first.
    PUI::of_loop_timeline(node_discount, "csb_ui_dialog/effect_Button_map_coin.csb");
}

void LayerStageMap::find_top_bar_displays() {
    label_coin = PUI::of_require<Label>(panel_up, "label_coin");
    label_life = PUI::of_require<Label>(panel_up, "label_life");
    label_life_time = PUI::of_require<Label>(panel_up, "label_life_time");
    label_time_tiger = PUI::of_require<Label>(panel_up, "label_time_tiger");
    label_time_discount = PUI::of_require<Label>(panel_up, "label_time_discount");
    sprite_life_full = PUI::of_require(panel_up, "sprite_life_full");
    sprite_unlimited_life = PUI::of_require(panel_up, "sprite_unlimited_life");
    image_tiger_frame = PUI::of_require(panel_up, "image_tiger_frame");
    image_tiger_free = PUI::of_require(panel_up, "image_tiger_free");
    particle_star_tiger = PUI::of_require(panel_up, "particle_star_tiger");
    node_discount = PUI::of_require(panel_up, "node_discount");
}

void LayerStageMap::add_setting_panel() {
    panel_setting = add_panel(kSettingLayout);
    if (Timeline* const timeline = Timeline::load(kSettingLayout)) {
        panel_setting->run(timeline);
        timeline->play(0, 0);
    }

    button_setting = bind(panel_setting, "button_setting", &LayerStageMap::on_setting);
    button_leaderboard = bind(panel_setting, "button_leaderboard", &LayerStageMap::on_leaderboard);
    button_help = bind(panel_setting, "button_help", &LayerStageMap::on_help);
    button_music1 = bind(panel_setting, "button_music1", &LayerStageMap::on_music);
    button_music2 = bind(panel_setting, "button_music2", &LayerStageMap::on_music);
    button_sound1 = bind(panel_setting, "button_sound1", &LayerStageMap::on_sound);
    button_sound2 = bind(panel_setting, "button_sound2", &LayerStageMap::on_sound);
    of_set_ms_button();
}

// Built afresh from the four button pointers on each call, so it is of use only once
// add_setting_panel has bound them.
AudioSwitches LayerStageMap::switches() const {
    return {button_music1, button_music2, button_sound1, button_sound2};
}

void LayerStageMap::of_set_ms_button() {
    switches().show();
}

// The model is brought up to date before the labels, so that they show this pass's values. Each
// pass books the next one 0.1 seconds later; a second call from elsewhere would start a second
// chain beside the first.
void LayerStageMap::of_cal() {
    g->pub_magic->of_cal_life();
    g->pub_magic->of_cal_other_second(false, false, false);
    of_refresh();
    after(kRefreshSeconds, [this] { of_cal(); });
}

void LayerStageMap::of_refresh() {
    const CandyMagic& wallet = *g->pub_magic;
    label_coin->setText(PF::tostring(wallet.pub_money1));
    label_life->setText(PF::tostring(wallet.pub_life));
    of_set_stargift_button();
    of_set_dailytask_button();
    refresh_lives();

    label_time_discount->setText(wallet.of_get_discount_second_string());
    label_time_tiger->setText(wallet.of_get_tiger_second_string());
    const bool free_spin = wallet.is_tiger_enabeld();
    particle_star_tiger->setVisible(free_spin);
    image_tiger_free->setVisible(free_spin);
    // The countdown and the free sign exclude each other: exactly one of them is visible after a
    // refresh.
    label_time_tiger->setVisible(!free_spin);
    node_discount->setVisible(false);
    of_set_ms_button();  // The settings dialog has the same switches, and reports to nobody.
}

// An empty countdown text means there is nothing to wait for, so the full sign replaces the time.
// Unlimited lives are a separate question: they swap the number of lives for a sign and shrink the
// countdown from 0.7 to 0.5.
void LayerStageMap::refresh_lives() {
    const std::string countdown = g->pub_magic->of_get_life_second_string();
    sprite_life_full->setVisible(countdown.empty());
    label_life_time->setVisible(!countdown.empty());
    if (!countdown.empty()) label_life_time->setText(countdown);

    const bool unlimited = g->pub_magic->is_life_free_time();
    sprite_unlimited_life->setVisible(unlimited);
    label_life->setVisible(!unlimited);
    label_life_time->setScale(unlimited ? kLongCountdownScale : kCountdownScale);
}

// The alert sprite is looked up apart from the button's holder, so draw_attention does not cover
// it and it is shown or hidden here.
void LayerStageMap::of_set_stargift_button() {
    const bool due = DialogStarGift::is_reward_due();
    Node* const alert = PUI::of_require(panel_up, "sprite_alert");
    alert->stopAllActions();
    alert->setVisible(due);
    draw_attention(PUI::of_require(panel_up, "node_star_gift"),
                   "csb_ui_dialog/effect_Button_map_stargift.csb", due, ib_stargift_effect);
}

void LayerStageMap::of_set_dailytask_button() {
    draw_attention(PUI::of_require(panel_up, "node_daily_task"),
                   "csb_ui_dialog/effect_Button_map_dailytask.csb",
                   DialogDailyTask::is_reward_due(), ib_dailytask_effect);
}
