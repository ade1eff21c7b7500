/*
 * Fills a coin dialog from the shared shop and sets `pub_root`, so its closing can be animated.
 */
#include "dialog/DialogBuyCoin1.h"

#include "dialog/UiShopGold.h"

void DialogBuyCoin1::of_init_ui() {
    pub_root = open_layout("csb_ui_dialog/dialog_buycoins.csb");
    bind_close();
    UiShopGold::GetInstance()->Init(pub_root);
}
