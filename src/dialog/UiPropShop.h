#pragma once

#include "Common/Window/UiBaseAnimatedShow.h"

/// Sells boosters (`prop`) for coins, three at a time and at a discount.
class UiPropShop : public UiBaseAnimatedShow {
public:
    UiPropShop();

    void Init() override;
    /// Closes at once, without the animation.
    void OnClickClose() override;

    /// Asks whether to buy the booster of a shelf, or says how many coins are missing.
    void btn_clicked(int index);
};
