#pragma once

#include "dialog/DialogPub.h"

/// Asks the player who has won the last level for a rating or a suggestion.
class DialogRate : public DialogOf<DialogRate> {
public:
    /// Asks the platform for the page where the game is rated.
    static void open_store_page();

private:
    void of_init_ui() override;
    void on_likeit();
    void on_email();
    void on_close();
};
