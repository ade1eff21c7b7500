#include "dialog/DialogRate.h"

#include "services/PFJava.h"

namespace {

constexpr const char* kJavaClass = "com/vemborak/pub/PubFun";

}  // namespace

void DialogRate::open_store_page() {
    PFJava::of_static_call_void(kJavaClass, "of_rate");
}

void DialogRate::of_init_ui() {
    open_animated_layout("csb_ui_dialog/dialog_rate.csb");
    bind("button_close", &DialogRate::on_close);
    bind("button_like_it", &DialogRate::on_likeit);
    bind("button_suggest", &DialogRate::on_email);
}

void DialogRate::on_likeit() {
    open_store_page();
    on_close();
}

void DialogRate::on_email() {
    PFJava::of_static_call_void(kJavaClass, "of_mail");
    on_close();
}

void DialogRate::on_close() {
    leave(DialogAction::rate_close);
    play_click();
}
