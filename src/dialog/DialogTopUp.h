#pragma once

#include "dialog/DialogPub.h"

/// What the dialogs that hand out packs share: they tell their listener when they close, so that
/// it can show the new totals.
class DialogTopUp : public DialogPub {
protected:
    void bind_close() { bind("button_close", &DialogTopUp::on_close); }

    void on_close() {
        report(DialogAction::buy_close);
        of_close_dialog();
        play_click();
    }
};
