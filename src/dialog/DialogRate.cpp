/*
 * Hands a rating or a suggestion to the host app and then closes; the listener gets the same
 * `rate_close` for all three buttons.
 */
#include "dialog/DialogRate.h"

#include "dialog/HostApp.h"

void DialogRate::of_init_ui() {
    open_animated_layout("csb_ui_dialog/dialog_rate.csb");
    bind("button_close", &DialogRate::on_close);
    bind("button_like_it", &DialogRate::on_likeit);
    bind("button_suggest", &DialogRate::on_email);
}

void DialogRate::on_likeit() {
    host_app::ask_for_rating();
    on_close();
}

void DialogRate::on_email() {
    host_app::ask_for_suggestion();
    on_close();
}

void DialogRate::on_close() {
    leave(DialogAction::rate_close);
    play_click();
}
