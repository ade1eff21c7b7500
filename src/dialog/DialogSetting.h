#pragma once

#include "dialog/DialogWithSwitches.h"
#include "services/bridge/PlatOp.h"

/// The map's settings: music, sound, help, leaderboard, rating and the social login.
class DialogSetting : public DialogOf<DialogSetting, DialogWithSwitches> {
private:
    void of_init_ui() override;
    void of_set_ms_button() { switches.show(); }
    /// Shows the logout button or one of the two login offers.
    void of_set_facebook_button();

    void on_close();
    void on_help();
    void on_leaderboard();
    void on_rate();
    void on_music() override { switches.toggle_menu_music(); }
    void on_facebook_login() { change_login(plat_login); }
    void on_facebook_logout() { change_login(plat_logout); }

    void change_login(PlatOp request);

    engine::Button* button_help = nullptr;
    engine::Button* button_leaderboard = nullptr;
    engine::Button* button_rate = nullptr;
    engine::Button* button_facebook_login = nullptr;
    engine::Button* button_facebook_login_coin = nullptr;
    engine::Button* button_facebook_logout = nullptr;
};
