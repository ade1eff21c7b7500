/*
 * Fills a lives dialog from the shared shop; `pub_root` is not set here.
 */
#include "dialog/DialogBuyLife.h"

#include "dialog/UiShopEnergy.h"

void DialogBuyLife::of_init_ui() {
    engine::Node* const layout = open_layout("csb_ui_dialog/dialog_buylife.csb");
    bind_close();
    UiShopEnergy::GetInstance()->Init(layout);
}
