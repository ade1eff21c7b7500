#pragma once

#include "dialog/DialogAskGoon.h"

/// Offers twenty more seconds for coins when the time has run out.
class DialogAskGoonTime : public DialogOf<DialogAskGoonTime, DialogAskGoon> {
private:
    void of_init_ui() override { open_offer("csb_ui_dialog/dialog_outtime.csb"); }
    void on_goon() override { sell(DialogAction::goon_time_coins, "second20"); }
    void on_exit() override {
        report(DialogAction::goon_exit);
        play_click();
    }
};
