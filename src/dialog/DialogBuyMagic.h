#pragma once

#include <string>

#include "dialog/DialogPub.h"

/// Sells the booster `CandyManager::is_magic_buying` for coins during a level. Its listener closes
/// it.
class DialogBuyMagic : public DialogOf<DialogBuyMagic> {
private:
    void of_init_ui() override;
    void on_buy_magic();
    void on_close();

    std::string is_magic_name;
    int pub_price_unit = 0;
    int pub_buy_count = 1;
    int pub_price_total = 0;
};
