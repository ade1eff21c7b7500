#include <algorithm>

#include "dialog/DialogPub.h"
#include "dialog/DialogVeil.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "layer/LayerGame.h"
#include "model/progress/CandyManager.h"
#include "panel/PanelDown.h"
#include "panel/PanelFinish.h"
#include "panel/PanelGame.h"
#include "panel/PanelUp.h"
#include "services/PFJava.h"

namespace {

constexpr int kContinueMoves = 5;
/// The offer says 20: the clock's next tick takes one before the bar shows the time.
constexpr int kContinueSeconds = 21;
constexpr float kSecondsBeforeLosePanel = 0.1f;
constexpr float kSecondsAfterThanks = 0.2f;

/// What follows these is another dialog or end panel: the lose panel, or the offer of a level.
bool leads_to_another(DialogAction action) {
    switch (action) {
        case DialogAction::goon_exit:
        case DialogAction::pause_retry:
        case DialogAction::finish_retry:
        case DialogAction::finish_next:
            return true;
        default:
            return false;
    }
}

}  // namespace

void LayerGame::doDialogAction(DialogPub* pub, DialogAction action) {
    if (leads_to_another(action)) {
        DialogVeil::hold(pub ? pub : panel_finish ? panel_finish->node_panel : nullptr, this);
    }
    // The next level shows its goals on this offer's dimming.
    if (action == DialogAction::select_play) DialogVeil::hold_for_next_scene(pub);
    if (pub) pub->of_close_dialog();
    PFJava::of_static_call_pubfun_void("of_resume_game");

    switch (action) {
        case DialogAction::select_play:
            do_close_deal();
            engine::director().replaceScene(createScene());
            break;
        case DialogAction::select_close:
            leave_for_map();
            break;
        case DialogAction::finish_retry:
            offer_level(g->of_retry());
            break;
        case DialogAction::finish_menu:
            do_close(false);
            break;
        case DialogAction::finish_next:
            offer_next_level();
            break;
        case DialogAction::pause_resume:
            ib_playing = true;
            panel_game->panel_back->setVisible(true);
            break;
        case DialogAction::pause_menu:
            do_close(false);
            give_up_life();
            break;
        case DialogAction::pause_retry:
            offer_level(g->of_retry());
            give_up_life();
            break;
        case DialogAction::buy_magic_close:
            ib_playing = true;
            panel_down->of_refresh();
            panel_up->of_refresh_base();
            break;
        case DialogAction::goon_exit:
            after(kSecondsBeforeLosePanel, [this] {
                panel_game->do_finish_dialog_show();
                if (panel_finish) DialogVeil::pass_on(this, panel_finish->node_panel);
            });
            break;
        case DialogAction::goon_move_coins:
        case DialogAction::goon_move_granted:
        case DialogAction::goon_time_coins:
        case DialogAction::goon_time_granted:
        case DialogAction::goon_video_done:
            continue_level();
            break;
        case DialogAction::thanks_getit:
        case DialogAction::thanks_close:
            after(kSecondsAfterThanks, [this] { on_thanks_getit_post(); });
            break;
        default:
            break;
    }
}

/// A level that has only now been opened is offered by the map, once its marker has walked there.
void LayerGame::offer_next_level() {
    const int start_result = g->of_next();
    if (start_result == CandyManager::kDone && g->pub_stage->ib_girl_move) {
        g->pub_stage->ib_auto_start = true;
    }
    offer_level(start_result);
}

/// Closes this level for the one that the manager has set up, or for the map if it refused to.
void LayerGame::offer_level(int start_result) {
    const bool ready = start_result == CandyManager::kDone;
    if (!ready) engine::log("%s", CandyManager::kRefusedMessage);
    do_close(ready);
}

void LayerGame::give_up_life() {
    g->pub_magic->of_use_life_do();
    PFJava::of_static_call_umeng_fail(g->pub_level);
}

void LayerGame::continue_level() {
    if (g->pub_moves_total > 0) {
        g->pub_moves_left += kContinueMoves;
        panel_up->of_refresh_base();
    } else if (g->pub_time_total > 0) {
        // The clock shows no more than the level's time, unless the player has collected more.
        const int most = std::max(g->pub_time_total, g->pub_time_left);
        g->pub_time_left = std::min(g->pub_time_left + kContinueSeconds, most);
        panel_game->ib_time_over_dealt = false;
    } else {
        return;
    }
    ib_playing = true;
    panel_game->ib_locked = false;
    panel_up->of_play_girl_xingfen();
}
