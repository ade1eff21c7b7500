/*
 * Shows one of the six packs and, once it is bought, runs a short chain of timers: the grant, then
 * the coin sound and the end of the discount, then the close.
 */
#include "dialog/DialogDiscount.h"

#include "Common/Audio.h"
#include "dialog/Packs.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"

namespace {

constexpr float kCoinSoundSeconds = 0.1f;
constexpr float kCloseSeconds = 1;

}  // namespace

void DialogDiscount::of_init_ui() {
    open_animated_layout("csb_ui_dialog/dialog_buy_discount.csb");
    bind_close();

    // Kept for `on_buy`, so that the pack granted is the one shown.
    tier = packs::discount_tier();
    for (int offer = 0; offer < packs::kDiscountTiers; ++offer) {
        bind("button_buy_price" + PF::tostring(offer), &DialogDiscount::on_buy);
        require("node_discount" + PF::tostring(offer))->setVisible(offer == tier);
    }
}

void DialogDiscount::on_buy() {
    // The dialog stays up for about 1.1 seconds after the press; without this, a second press
    // could grant the pack again.
    PUI::of_set_buttons_disabled(this);
    Audio::GetInstance()->Play("button_buy");
    packs::discount(tier).grant();
    after(kCoinSoundSeconds, [this] { end_discount(); });
}

void DialogDiscount::end_discount() {
    Audio::GetInstance()->Play("coin");
    g->pub_magic->of_cal_other_second(false, false, /*close_discount=*/true);
    after(kCloseSeconds, [this] { on_close(); });
}
