/*
 * Binds the settings buttons and keeps the login buttons in step with what host_app reports. Most
 * handlers pass the request on and play a click. Login and logout share change_login, which looks
 * at the state again after a short wait.
 */
#include "dialog/DialogSetting.h"

#include "dialog/DialogHelp.h"
#include "dialog/HostApp.h"
#include "services/PFJava.h"
#include "services/bridge/BrixTolva.h"

namespace {

/// How long the platform is given to log in or out before it is asked again.
constexpr float kLoginSeconds = 1;

}  // namespace

void DialogSetting::of_init_ui() {
    open_animated_layout("csb_ui_dialog/dialog_setting.csb");
    bind("button_close", &DialogSetting::on_close);
    button_leaderboard = bind("button_leaderboard", &DialogSetting::on_leaderboard);
    button_help = bind("button_help", &DialogSetting::on_help);
    bind_switches();
    button_rate = bind("button_rate", &DialogSetting::on_rate);
    button_facebook_login = bind("button_facebook_login", &DialogSetting::on_facebook_login);
    // Both login offers lead to the same handler; only the node that shows differs.
    button_facebook_login_coin =
        bind("button_facebook_login_coin", &DialogSetting::on_facebook_login);
    button_facebook_logout = bind("button_facebook_logout", &DialogSetting::on_facebook_logout);

    // Comes after the binding, because of_set_facebook_button uses button_facebook_logout
    // directly.
    of_set_ms_button();
    of_set_facebook_button();
}

void DialogSetting::of_set_facebook_button() {
    // Exactly one of the three shows: logout when logged in, else the plain login if
    // is_login_rewarded() holds, else the coin offer.
    const bool rewarded = host_app::is_login_rewarded();
    const bool logged_in = host_app::is_logged_in();

    button_facebook_logout->setVisible(logged_in);
    require("node_facebook_login")->setVisible(!logged_in && rewarded);
    require("node_facebook_login_coin")->setVisible(!logged_in && !rewarded);
}

void DialogSetting::on_close() {
    leave(DialogAction::map_dialog_exit);
    play_click();
}

void DialogSetting::on_help() {
    DialogHelp::make(this, kOverSceneZ, nullptr);
    play_click();
}

void DialogSetting::on_leaderboard() {
    PFJava::of_static_show_leaderboard();
    play_click();
}

void DialogSetting::on_rate() {
    host_app::ask_for_rating();
    play_click();
}

void DialogSetting::change_login(PlatOp request) {
    BrixTolva::getInstance()->invokeBrix(request, "");
    // Until this runs, the buttons keep showing the state from before the request.
    after(kLoginSeconds, [this] { of_set_facebook_button(); });
}
