#pragma once

#include "dialog/UiGiftWindow.h"

/// Boosters (`prop`), offered for a level that was won with fewer than three stars.
class UiGiftProp : public UiGiftWindow {
public:
    UiGiftProp()
        : UiGiftWindow({"orvelane/cs/common/gift/prop.csb", gifts::kProp, "GiftPropConsumed"}) {}
};
