#pragma once

#include "dialog/UiGiftWindow.h"

/// Coins and boosters, offered on the panel of a lost level.
class UiGiftResurgence : public UiGiftWindow {
public:
    UiGiftResurgence()
        : UiGiftWindow({"orvelane/cs/common/gift/resurgence.csb", gifts::kResurgence}) {}
};
