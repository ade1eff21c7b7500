#pragma once

#include "dialog/UiGiftWindow.h"

/// Coins and two of every booster.
class UiGiftSale : public UiGiftWindow {
public:
    UiGiftSale()
        : UiGiftWindow({"orvelane/cs/common/gift/sale.csb", gifts::kSale, "GiftSaleConsumed",
                        gifts::kRefreshBoosters}) {}

    void OnFinishPay() override;
};

/// In the "Channel" edition, opens the sale from level 16 on: six levels apart at least, and never
/// twice for one level in a run of the game.
void PopupUiGiftSale();
