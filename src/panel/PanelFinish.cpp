/*
 * Shows the result of a finished level and passes the player's choice back to the level. The
 * constructor counts the level end, asks for an advertisement when one is due, and lets the target
 * decide between the win and the lose layout. Each layout is opened first and its buttons bound
 * afterwards, since they are looked up in `node_panel`. The retry, continue and close buttons all
 * end in `report`, which hands a `DialogAction` to the layer.
 */
#include "panel/PanelFinish.h"

#include "Common/Audio.h"
#include "dialog/DialogRate.h"
#include "dialog/UiGiftResurgence.h"
#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "layer/LayerGame.h"
#include "model/board/CandyTarget.h"
#include "model/progress/CandyManager.h"
#include "panel/CtrlGameEnd.h"
#include "panel/PanelUp.h"
#include "panel/SureNodes.h"
#include "services/PFJava.h"
#include "services/PUI.h"

using namespace engine;

namespace {

constexpr int kPanelZ = 900;
constexpr int kRatingZ = 999;
constexpr float kSecondsBeforeRating = 2;
constexpr int kWholeTimeline = -1;

constexpr const char* kStarNodes[] = {"xx1", "xx2", "xx3"};
constexpr float kOutOfSightX = -1000;
/// Where the retry button stands when there is no next level beside it.
constexpr Vec2 kLoneRetry{240, 18};

/// Every third end of a level asks the Java side for an advertisement.
bool is_ad_due() {
    // Counts of 3, 6 and 9 are due, 4 and 5 are not. In this class only the constructor raises the
    // count, so it and `of_play_ad_full` agree about the same level end.
    return g->pub_finish_count % 3 == 0;
}

// The counter is chosen by a member pointer and saved at once. A win with the most stars comes
// here three times, for the game, the win and the stars.
void count_towards_task(int CandyTask::*counter) {
    ++((*g->pub_task).*counter);
    g->pub_task->of_save();
}

}  // namespace

PanelFinish::PanelFinish(LayerGame* layer) : layer_game(layer) {
    // The count is raised before the test, so the level that has just ended is included in it.
    ++g->pub_finish_count;
    if (is_ad_due()) PFJava::of_static_call_pubfun_void("of_show_full_ad_0");
    of_init_ui();
}

void PanelFinish::of_init_ui() {
    CtrlGameEnd::GetInstance()->OnGameEnd();
    const bool won = g->pub_target->is_passed();
    if (won) {
        of_init_succ();
    } else {
        of_init_fail();
    }
    Audio::GetInstance()->PlayBackground(won ? "music_succ.mp3" : "music_fail", false);

    count_towards_task(&CandyTask::today_real_play);
    if (!won) return;
    count_towards_task(&CandyTask::today_real_succ);
    if (g->pub_target->stars == CandyStagePoint::kMostStars) {
        count_towards_task(&CandyTask::today_real_3star);
    }
}

void PanelFinish::of_init_succ() {
    if (Node* const girl = layer_game->panel_up->girl) girl->setVisible(false);
    open_layout("csb_ui_dialog/dialog_gameover_win.csb");
    // The panel can be used during this wait; the call comes two seconds after the layout has
    // opened.
    node_panel->after(kSecondsBeforeRating, [this] { on_succ_play_rate_thanks(); });

    bind("button_retry", &PanelFinish::on_retry, "csb_ui_dialog/effect_Button_retry.csb");
    bind("button_continue", &PanelFinish::on_next, "csb_ui_dialog/effect_Button_continue.csb");
    bind("button_close", &PanelFinish::on_menu, "");
    // Without a next level, continue is hidden and retry moves to a place of its own. It is
    // `node_retry` that moves, not the button that was bound above.
    if (!g->pub_stage->of_can_open_next(g->pub_level)) {
        PUI::of_require(node_panel, "button_continue")->setVisible(false);
        PUI::of_require(node_panel, "node_retry")->setPosition(kLoneRetry);
    }
    hide_unearned_stars();
    CtrlGameEnd::GetInstance()->Win();
}

void PanelFinish::of_init_fail() {
    engine::log("Test PanelFinish::of_init_fail 1");
    open_layout("csb_ui_dialog/dialog_gameover_fail.csb");
    bind("button_retry", &PanelFinish::on_retry, "csb_ui_dialog/effect_Button_retry0.csb");
    bind("button_close", &PanelFinish::on_menu, "");
    // The callback captures nothing, so the gift window does not depend on this panel.
    PUI::of_require<Button>(node_panel, "gift_pass")->setOnClick([] {
        UiBaseWindow::CreateAndShow<UiGiftResurgence>();
    });
    CtrlGameEnd::GetInstance()->Fail();
    engine::log("Test PanelFinish::of_init_fail 2");
}

/// Both layouts are as wide as the screen, so centring one puts it at the left edge.
void PanelFinish::open_layout(std::string_view file) {
    node_panel = sure::or_blank(
        PUI::of_create_dialog(layer_game, file, kPanelZ, g->pub_scale_w640, kWholeTimeline),
        layer_game);
}

void PanelFinish::bind(std::string_view name, void (PanelFinish::*handler)(),
                       std::string_view effect) {
    Button* const button = PUI::of_require<Button>(node_panel, name);
    button->setOnClick([this, handler] { (this->*handler)(); });
    PUI::of_set_ui_button_effect(button, effect);
}

void PanelFinish::hide_unearned_stars() {
    for (long i = 0; i < std::ssize(kStarNodes); ++i) {
        // Stars count from the left: with 2 earned, indices 0 and 1 are skipped and only `xx3` is
        // moved away.
        if (i < g->pub_target->stars) continue;
        Node* const star = PUI::of_require(node_panel, kStarNodes[i]);
        // The layout's animation may be moving the star, and would bring it back if it went on
        // running.
        star->stopAllActions();
        star->setPosition(kOutOfSightX, star->position().y);
    }
}

void PanelFinish::report(DialogAction action) {
    // The sound comes first because the layer may delete this panel during the next call. Nothing
    // after that call may touch a member.
    Audio::GetInstance()->Play("button_clicked");
    layer_game->doDialogAction(nullptr, action);
}

void PanelFinish::on_succ_play_rate_thanks() {
    g->pub_stage->of_set_max_stage_index();
    // Levels count from 1, so the last one equals the number of points: with 100 points, only
    // level 100 asks for a rating.
    if (g->pub_level == std::ssize(g->pub_stage->pub_points)) {
        DialogRate::make(layer_game, kRatingZ, nullptr);
    }
}

void PanelFinish::on_succ_end_unlock() {
    PUI::of_set_buttons_enabled(node_panel);
}

void PanelFinish::of_play_star_shanguang(Vec2 point) {
    // The point is in the space of `node_panel`, which becomes the sparkle's parent.
    PanelUp::add_sparkle(node_panel, point);
    Audio::GetInstance()->Play("starshow");
}

void PanelFinish::of_play_ad_full() {
    if (is_ad_due()) PFJava::of_static_call_pubfun_void("of_show_full_ad_1");
}
