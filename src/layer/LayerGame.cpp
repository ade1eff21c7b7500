/*
 * Carries one level from setup to teardown. Setup builds the panels and posts the intro; the
 * intro's end starts play, and from then on a tick that renews itself each second runs the clock.
 * Two flags steer this: ib_started is set once, when play starts, while ib_playing goes off for a
 * pause or when time runs out and comes on again when play resumes. Closing cuts input and actions
 * first, then either shows an offer over the halted level or tears it down. After the teardown the
 * panels are null, and a false ib_playing keeps the tick away from them.
 */
#include "layer/LayerGame.h"

#include <algorithm>

#include "Common/Audio.h"
#include "dialog/DialogPause.h"
#include "dialog/DialogSelect.h"
#include "dialog/DialogVeil.h"
#include "dialog/UiRoleCry.h"
#include "engine/base/Log.h"
#include "engine/layout/Timeline.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "layer/LayerStageMap.h"
#include "model/progress/CandyManager.h"
#include "panel/PanelDown.h"
#include "panel/PanelFinish.h"
#include "panel/PanelGame.h"
#include "panel/PanelTarget.h"
#include "panel/PanelUp.h"
#include "panel/SureNodes.h"
#include "services/PFJava.h"
#include "services/PUI.h"
#include "services/StatisticalUmeng.h"

using namespace engine;

namespace {

constexpr int kBackgroundZ = -1;
constexpr int kWordLayerZ = 6;
constexpr int kPauseZ = 10;
constexpr int kIntroZ = 99;
constexpr int kSelectZ = 999;

constexpr const char* kIntroLayout = "csb_ui_dialog/dialog_target_show.csb";
constexpr int kIntroOpenFrame = 25;
constexpr int kIntroClosingFrame = 30;
// Left alone, the intro delays play by 0.5 + 3 + 0.5 = 4 seconds; a tap on its button cuts the
// middle part short.
constexpr float kSecondsBeforeIntro = 0.5f;
constexpr float kIntroSeconds = 3;
constexpr float kSecondsAfterIntro = 0.5f;

constexpr float kTickSeconds = 1;

constexpr const char* kLevelSheets[] = {"tex/effect_tex.plist", "tex/word_tex.plist",
                                        "tex/help_tip_tex.plist"};

}  // namespace

Scene* LayerGame::createScene() {
    LayerGame* const layer = create();
    // A level opens on the dimming of the offer that it was played from.
    DialogVeil::carry(director().runningScene(), layer);
    return Scene::create(layer);
}

LayerGame* LayerGame::create() {
    return make<LayerGame>();
}

void LayerGame::let_go_of_sheets() {
    for (const char* const sheet : kLevelSheets) engine::sheets::letGo(sheet);
}

// Both are defaulted here, not in the header, because the unique_ptr members need the complete
// panel types, which the header only declares.
LayerGame::LayerGame() = default;
LayerGame::~LayerGame() = default;

bool LayerGame::init() {
    // No effect of the level then waits for its picture.
    for (const char* const sheet : kLevelSheets) engine::sheets::ready(sheet);
    const int group = g->pub_stage->of_get_current_group_by_level(g->pub_level);
    const std::string group_suffix = "_" + PF::tostring(group);
    // Set before the panels are made, so that their constructors can already read it through the
    // layer.
    is_group_png = group_suffix + ".png";
    add_background(group_suffix);

    panel_game = std::make_unique<PanelGame>(this);
    panel_up = std::make_unique<PanelUp>(this);
    panel_down = std::make_unique<PanelDown>(this);

    // With its origin in the corner and this scale, whatever hangs on it is placed in units of the
    // scaled width, so screen positions must be divided by pub_scale_w480 first.
    node_word = sure::picture(this, {0, 0}, "pic/pic_128.png", kWordLayerZ);
    node_word->setAnchor({0, 0});
    node_word->setScale(g->pub_scale_w480);

    // Reading the character of the continue offers now spares the frame that first shows one.
    UiRoleCry::Preload();
    add_listeners();
    after(kSecondsBeforeIntro, [this] { of_show_target(); });
    of_play_snow();
    PFJava::of_static_call_pubfun_void("of_resume_game");
    Audio::GetInstance()->PlayBackground("music_gaming", true);
    setName("LayerGame");

    const std::string level = PF::tostring(g->pub_level);
    engine::log("%s", level.c_str());
    StatisticalUmeng::GetInstance()->startLevel(level.c_str());
    return true;
}

/// It fills the space between the two bars and reaches a little under each.
void LayerGame::add_background(const std::string& group_suffix) {
    // At a height of 1136 and a pub_scale_w640 of 1, the picture is 1136 - 376 + 70 = 830 high and
    // sits at y 568 - 65 = 503.
    const auto [width, height] = g->pub_visible_size;
    PUI::of_create_sprite_by_position(this, width / 2, height / 2 - 65, width,
                                      height - 376 * g->pub_scale_w640 + 70,
                                      "panel/panel_game" + group_suffix + ".jpg", kBackgroundZ);
}

void LayerGame::of_show_target() {
    node_target_show = sure::or_blank(
        PUI::of_create_dialog(this, kIntroLayout, kIntroZ, g->pub_scale_w640, kIntroOpenFrame),
        this);
    // The button and the timer share this ending, and both may fire; whichever comes second finds
    // node_target_show null and does nothing.
    const auto end_intro = [this] { of_show_target_end(); };
    PUI::of_require<Button>(node_target_show, "button_target")->setOnClick(end_intro);
    after(kIntroSeconds, end_intro);
    Audio::GetInstance()->Play("msg_in");
    DialogVeil::pass_on(this, node_target_show);

    // Hides the label of the limit that this level lacks. Moves win if both totals are set, as
    // they do when a lost level is continued.
    const char* const other_limit =
        g->pub_moves_total > 0 ? "sprite_label_time" : "sprite_label_move";
    PUI::of_require(node_target_show, other_limit)->setVisible(false);
    list_goals(PUI::of_require(node_target_show, "panel_target"));
}

void LayerGame::list_goals(Node* list) const {
    // Rows go downwards from here: 130, 80, 30 and so on, one for each goal of the board.
    float y = 130;
    for (const CandyTargetSingle& goal : panel_game->target->target_list) {
        sure::frame(list, {20, y}, goal.image, 1)->setScale(0.33f);
        PUI::of_create_number("", list, 120, y, 0.8f, 3, PF::tostring(goal.target));
        y -= 50;
    }
}

void LayerGame::of_show_target_end() {
    // Clearing the member before anything else makes the first call the one that counts. The local
    // pointer serves the rest of the closing.
    Node* const intro = std::exchange(node_target_show, nullptr);
    if (!intro) return;

    if (Timeline* const closing = Timeline::load(kIntroLayout)) {
        intro->stopAllActions();  // A quick tap comes while it is still opening.
        intro->run(closing);
        closing->playFrom(kIntroClosingFrame);
        closing->setOnEnd([intro] { intro->removeFromParent(); });
    }
    // Stands outside the condition, so play starts even if the closing timeline cannot be loaded.
    after(kSecondsAfterIntro, [this] { of_start(); });
}

void LayerGame::of_start() {
    engine::log("LayerGame::of_start");
    if (ib_started) return;
    ib_started = true;
    ib_playing = true;

    panel_game->of_create_help();
    after(kTickSeconds, [this] { of_timing(); });
    panel_game->do_clear(ClearAction::none);
    PFJava::of_static_call_umeng_start(g->pub_level);
}

void LayerGame::of_timing() {
    // The next tick is posted before any work and whatever the flags say, so the chain outlives a
    // pause and the clock goes on once ib_playing is true again.
    after(kTickSeconds, [this] { of_timing(); });
    if (ib_playing && g->pub_time_total > 0) count_down_second();
    // Asked anew, since the call above clears ib_playing when the last second runs out.
    if (ib_playing) panel_game->do_help_next_points();
}

void LayerGame::count_down_second() {
    g->pub_time_left = std::max(0, g->pub_time_left - 1);
    panel_up->of_refresh_base();

    // Zero is tested first, so the last second ends the level and sounds no warning. Clearing
    // ib_playing keeps later ticks from ending it again, until a continue offer turns it back on.
    if (g->pub_time_left == 0) {
        ib_playing = false;
        panel_game->do_finish_time();
    } else if (g->pub_time_left == PanelUp::kFewSeconds) {
        Audio::GetInstance()->Play("time_out");
        panel_up->of_play_girl_dangerous();
    } else if (g->pub_time_left < PanelUp::kFewSeconds) {
        Audio::GetInstance()->Play("warning");
    }
}

bool LayerGame::of_can_touch_button() const {
    // Must come first: after the teardown panel_game is null, and this test returns before it is
    // dereferenced.
    if (!ib_playing) return false;
    const PanelGame& board = *panel_game;
    return !board.ib_locked && !board.ib_succ_reached && !board.ib_time_over_dealt &&
           !board.is_out_of_moves() && !board.is_out_of_time() && !board.screen->ib_help;
}

void LayerGame::do_pause() {
    if (!of_can_touch_button()) return;
    ib_playing = false;
    DialogPause::make(this, kPauseZ, this);
    Audio::GetInstance()->Play("button_clicked");
    PFJava::of_static_call_pubfun_void("of_pause_game");
}

// Needs the panels, so it must run before do_close_deal. With the offer open the halted level
// stays behind it, and the player's answer does the teardown. With ib_auto_start set, the map is
// opened at once even if `confirm` is true.
void LayerGame::do_close(bool confirm) {
    touch_listener->remove();
    key_listener->remove();
    stopAllActions();
    panel_up->menu->setEnabled(false);
    panel_down->menu->setEnabled(false);
    if (panel_finish) {
        // Its rating step would take the next level for the one that was won.
        panel_finish->node_panel->stopAllActions();
        panel_finish->node_panel->setVisible(false);
    }

    if (confirm && !g->pub_stage->ib_auto_start) {
        DialogSelect::make(this, kSelectZ, this);
        return;
    }
    leave_for_map();
    Audio::GetInstance()->PlayBackground("music_menu", true);
}

void LayerGame::leave_for_map() {
    do_close_deal();
    g->pub_stage->ib_show_loading = false;
    director().replaceScene(LayerStageMap::createScene());
}

void LayerGame::do_close_deal() {
    // The listeners are not removed here, so these two flags are what stops a late touch or key
    // from reaching the board once it is gone.
    ib_playing = false;
    ib_touch_pending = false;
    removeAllChildren();
    // These are plain pointers to children that have just been removed, and must not outlive them.
    node_target_show = nullptr;
    node_word = nullptr;
    stopAllActions();

    panel_finish.reset();
    panel_target.reset();
    panel_up.reset();
    panel_down.reset();
    panel_game.reset();
}

void LayerGame::update(float /*seconds*/) {
    if (ib_playing && panel_game) panel_game->of_adjust_symbols_position_when_downing();
}
