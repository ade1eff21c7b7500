#pragma once

#include "dialog/UiGiftWindow.h"

/// The small gift of coins and lives on the world map.
class UiGiftCheap : public UiGiftWindow {
public:
    UiGiftCheap()
        : UiGiftWindow({"orvelane/cs/common/gift/cheap.csb", gifts::kCheap, gifts::kCheapTaken,
                        gifts::kRefreshShop}) {}

    void OnFinishPay() override;
};
