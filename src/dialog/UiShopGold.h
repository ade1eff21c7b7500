#pragma once

#include "Common/Singleton.h"
#include "dialog/Packs.h"
#include "dialog/UiShopPacks.h"

/// Hands out the five packs of coins.
class UiShopGold : public UiShopPacks, public Singleton<UiShopGold> {
public:
    void Init(engine::Node* root) {
        Bind(root, {"button_buy_price0", "button_buy_price1", "button_buy_price2",
                    "button_buy_price3", "button_buy_price5"});
    }

private:
    void OnFinishPay(int pack) override { packs::coins(pack).grant(); }
};
