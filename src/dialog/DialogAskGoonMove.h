#pragma once

#include "dialog/DialogAskGoon.h"

/// Offers five more moves for coins when they have run out.
class DialogAskGoonMove : public DialogOf<DialogAskGoonMove, DialogAskGoon> {
private:
    void of_init_ui() override { open_offer("csb_ui_dialog/dialog_outmove.csb"); }
    void on_goon() override { sell(DialogAction::goon_move_coins, "move5"); }
    void on_exit() override { report(DialogAction::goon_exit); }
};
