/*
 * Shows a continue offer and, on a purchase, takes its price and tells the listener, which does
 * the granting.
 */
#include "dialog/DialogAskGoon.h"

#include "dialog/UiRoleCry.h"
#include "model/progress/CandyManager.h"
#include "services/PFJava.h"

namespace {

int price() {
    return g->pub_magic->of_cal_price_for_goon(g->pub_goon_count);
}

}  // namespace

void DialogAskGoon::open_offer(std::string_view layout) {
    engine::Node* const root = open_animated_layout(layout);
    bind("button_close", &DialogAskGoon::on_exit);
    bind("button_goon", &DialogAskGoon::on_goon)->setVisible(true);
    show_number("label_coins", price());

    UiRoleCry girl;
    girl.Init(root);
    girl.Show();
}

void DialogAskGoon::sell(DialogAction paid, const std::string& item) {
    if (!can_afford(price())) return;

    // Coins are taken and saved before the report, so that the listener grants only what is
    // already paid for.
    g->pub_magic->pub_money1 -= price();
    g->pub_magic->of_save();
    report(paid);
    PFJava::of_static_call_umeng_use(item, 1, kGoonReportedPrice);
}
