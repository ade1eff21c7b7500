#pragma once

#include "Common/Singleton.h"
#include "dialog/Packs.h"
#include "dialog/UiShopPacks.h"

/// Hands out the five packs of lives.
class UiShopEnergy : public UiShopPacks, public Singleton<UiShopEnergy> {
public:
    void Init(engine::Node* root) {
        Bind(root, {"button_buy_price0", "button_buy_price1", "button_buy_price2",
                    "button_buy_price3", "button_buy_price4"});
    }

private:
    void OnFinishPay(int pack) override { packs::lives(pack).grant(); }
};
