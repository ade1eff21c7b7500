/*
 * Counts pauses, asks for an advertisement on every third count, and passes the player's choice to
 * the listener.
 */
#include "dialog/DialogPause.h"

#include "model/progress/CandyManager.h"
#include "services/PFJava.h"

namespace {

constexpr int kPausesPerAd = 3;
constexpr float kSecondAdRequestSeconds = 3;

bool is_ad_due() {
    return g->pub_pause_count % kPausesPerAd == 0;
}

}  // namespace

void DialogPause::of_init_ui() {
    // Raised before the test, so from 0 the first two pauses ask for nothing and the third does.
    ++g->pub_pause_count;
    if (is_ad_due()) PFJava::of_static_call_pubfun_void("of_show_full_ad_0");

    open_animated_layout("csb_ui_dialog/dialog_pause.csb");
    bind("button_close", &DialogPause::on_resume);
    bind("button_home", &DialogPause::on_menu);
    bind("button_retry", &DialogPause::on_retry);
    bind_switches();
    of_set_button();

    after(kSecondAdRequestSeconds, [this] { of_show_full_ad(); });
}

void DialogPause::of_show_full_ad() {
    if (is_ad_due()) PFJava::of_static_call_pubfun_void("of_show_full_ad_1");
}

void DialogPause::choose(DialogAction action) {
    play_click();
    report(action);
}
