#pragma once

#include "dialog/DialogPub.h"
#include "dialog/GiftBox.h"

/// A thank-you present: a gift box that holds one of each booster.
class DialogThanks : public DialogPub {
public:
    void on_close();

private:
    void of_init_ui() override;
    void on_getit();
    void of_play_par() { gift_box::burst(this); }
    void on_getit_end() { leave(DialogAction::thanks_getit); }
};
