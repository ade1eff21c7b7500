#pragma once

#include "dialog/DialogTopUp.h"

/// Offers five packs of coins, and stays open for as many as the player takes.
class DialogBuyCoin1 : public DialogOf<DialogBuyCoin1, DialogTopUp> {
private:
    void of_init_ui() override;
};
