#pragma once

#include "dialog/DialogTopUp.h"

/// Offers five packs of lives, and stays open for as many as the player takes.
class DialogBuyLife : public DialogOf<DialogBuyLife, DialogTopUp> {
private:
    void of_init_ui() override;
};
