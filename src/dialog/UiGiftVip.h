#pragma once

#include "dialog/UiGiftWindow.h"

/// The large gift of coins and lives, which also raises the sign-in reward.
class UiGiftVip : public UiGiftWindow {
public:
    UiGiftVip()
        : UiGiftWindow({"orvelane/cs/common/gift/vip.csb", gifts::kVip, gifts::kVipTaken,
                        gifts::kRefreshShop}) {}
};
