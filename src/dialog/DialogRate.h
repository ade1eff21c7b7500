#pragma once

#include "dialog/DialogPub.h"

/// Asks the player who has won the last level for a rating or a suggestion.
class DialogRate : public DialogOf<DialogRate> {
private:
    void of_init_ui() override;
    void on_likeit();
    void on_email();
    void on_close();
};
