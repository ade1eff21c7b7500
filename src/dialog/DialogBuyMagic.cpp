/*
 * Sells one booster at the price read when the dialog opens. A purchase updates the wallet and
 * then reports the same action as a plain close, so the action alone does not tell the listener
 * which it was.
 */
#include "dialog/DialogBuyMagic.h"

#include "model/progress/CandyManager.h"
#include "services/StatisticalUmeng.h"

void DialogBuyMagic::of_init_ui() {
    // A copy, so a later change of the global leaves the sale as shown.
    is_magic_name = g->is_magic_buying;
    pub_price_unit = g->pub_magic->of_get_magic(is_magic_name).pub_price;
    pub_price_total = pub_price_unit;

    open_animated_layout("csb_ui_dialog/dialog_buytool.csb");
    bind("button_close", &DialogBuyMagic::on_close);
    bind("button_buy", &DialogBuyMagic::on_buy_magic);
    require<engine::Sprite>("sprite_magic")->setPicture("panel/buytool_" + is_magic_name + ".png");
    show_number("label_coins", pub_price_total);
}

void DialogBuyMagic::on_buy_magic() {
    if (!can_afford(pub_price_total)) return;

    CandyMagic& wallet = *g->pub_magic;
    // Booster and coins both change before the single save, so neither is stored without the
    // other.
    wallet.of_get_magic(is_magic_name).pub_count += pub_buy_count;
    wallet.pub_money1 -= pub_price_total;
    wallet.of_save();
    StatisticalUmeng::GetInstance()->buy(is_magic_name.c_str(), pub_buy_count, pub_price_total);
    on_close();
    play_award();
}

void DialogBuyMagic::on_close() {
    play_click();
    report(DialogAction::buy_magic_close);
}
