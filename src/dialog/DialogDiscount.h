#pragma once

#include "dialog/DialogTopUp.h"

/// Offers the pack of the week. Taking it ends the weekly discount and closes the dialog.
class DialogDiscount : public DialogOf<DialogDiscount, DialogTopUp> {
private:
    void of_init_ui() override;
    void on_buy();
    void end_discount();

    /// Which of the six packs is shown, and so granted.
    int tier = 0;
};
