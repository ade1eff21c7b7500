#pragma once

#include "dialog/UiGiftWindow.h"

/// Coins and lives, offered when the last life is gone.
class UiGiftPlay : public UiGiftWindow {
public:
    UiGiftPlay()
        : UiGiftWindow({"orvelane/cs/common/gift/play.csb", gifts::kPlay, "GiftPlayConsumed"}) {}
};
