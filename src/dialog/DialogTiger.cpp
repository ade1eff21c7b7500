/*
 * Runs the prize wheel. The result is drawn before the wheel turns: of_do_spin only rotates it to
 * pub_target_index, and on_spin_end then shows and grants that slot's prize. The buttons are
 * disabled from the start of a spin until its end. A saved counter of paid spins sets the price of
 * the next one, and a free spin sets it back to zero.
 */
#include "dialog/DialogTiger.h"

#include <algorithm>

#include "dialog/DialogBuyCoin1.h"
#include "dialog/GiftBundle.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "model/progress/CandyManager.h"
#include "model/progress/SavedValues.h"
#include "services/PF.h"
#include "services/PFJava.h"
#include "services/StatisticalUmeng.h"

using namespace engine;

namespace {

constexpr const char* kPaidSpinsFile = "TIGER_BUY_TIMES";
/// Between two free spins. With the free one that makes the twenty that the counter shows.
constexpr int kMostPaidSpins = 19;
constexpr Vec2 kCounterPlace{70, 25};
constexpr float kCounterFontSize = 24;

constexpr int kFullTurn = 360;
constexpr int kExtraTurns = 12;
constexpr float kSpinSeconds = 10;

constexpr const char* kShownPrizeName = "temp_tiger_aim_play";
constexpr float kLightSeconds = 15;
constexpr float kLightDegrees = 1800;

int paid_spins() {
    const std::string count =
        saved::read(kPaidSpinsFile, {.judge = saved::whole_if(saved::is_number)});
    // Keeps the price and the counter in range whatever the file holds: 25 counts as 19.
    return std::clamp(PF::to_int(count), 0, kMostPaidSpins);
}

/// Where a prize is shown: above the middle of the screen.
Vec2 show_place() {
    return {g->pub_visible_size.width / 2, g->pub_visible_size.height / 1.6f};
}

}  // namespace

void DialogTiger::of_init_ui() {
    // Must come before of_init_symbol, which reads the pictures of the drawn prizes from
    // pub_ones_pie.
    of_init_data();
    open_layout("csb_ui_dialog/dialog_tiger.csb");
    panel_pie = require("panel_pie");
    bind("button_close", &DialogTiger::on_exit);
    bind("button_spin", &DialogTiger::on_spin);
    Button* const buy = bind("button_spin_buy", &DialogTiger::on_spin_buy);

    label_times = PUI::of_place(TrueTypeLabel::create("", "Arial", kCounterFontSize), buy,
                                kCounterPlace.x, kCounterPlace.y, 0);

    of_init_symbol();
    of_refresh_button();
}

void DialogTiger::of_init_symbol() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // The layout's sprites only mark the slots. Each is hidden, and the prize's picture takes
        // over its position and rotation. Without a marker the prize keeps a null sprite, which
        // of_do_spin skips, but the slot can still win.
        Node* const place = PUI::of_find_by_name(panel_pie, "sprite_" + PF::tostring(slot));
        if (!place) continue;
        place->setVisible(false);

        TigerOne& prize = pub_ones_pie[slot];
        const Vec2 position = place->position();
        prize.sprite =
            PUI::of_create_sprite_by_position(panel_pie, position.x, position.y, prize.is_tex, 1);
        if (!prize.sprite) continue;
        prize.sprite->setRotation(place->rotation());
        prize.sprite->setScale(pub_symbol_scale);
    }
}

void DialogTiger::of_refresh_button() {
    const bool is_free = g->pub_magic->is_tiger_enabeld();
    auto* const buy = require<Button>("button_spin_buy");
    require("button_spin")->setVisible(is_free);
    buy->setVisible(!is_free);
    if (is_free) {
        pub_price = 0;
        return;
    }

    const int paid = paid_spins();
    // With 3 spins paid, the next costs (3 + 1) * 10 = 40 coins and the label reads 4/20. With 19
    // paid, the button shows 200 and 20/20 but is disabled.
    pub_price = (paid + 1) * kPriceStep;
    show_number("lable_price_tiger", pub_price);
    if (label_times) {
        label_times->setText(PF::tostring(paid + 1) + "/" + PF::tostring(kMostPaidSpins + 1));
    }
    if (paid == kMostPaidSpins) {
        buy->setEnabled(false);
        buy->setColor(kGrey);
    }
}

void DialogTiger::of_add_times_state(bool reset) {
    // Read even when it starts over, so that a damaged counter is kept before it is replaced.
    const int paid = paid_spins();
    PF::save_string(kPaidSpinsFile, PF::tostring(reset ? 0 : paid + 1));
}

void DialogTiger::on_spin() {
    of_do_spin();
    g->pub_magic->of_cal_other_second(/*tiger_spun=*/true, false, false);
    of_add_times_state(true);
    // Comes after the counter is reset, so that the price shown for the first paid spin is 10
    // again.
    of_refresh_button();
}

void DialogTiger::on_spin_buy() {
    // The buttons work again while the last prize is still on show, so its picture may be in the
    // way of the new spin.
    if (Node* const shown = PUI::of_find_by_name(this, kShownPrizeName)) shown->setVisible(false);

    CandyMagic& wallet = *g->pub_magic;
    if (wallet.pub_money1 < pub_price) {
        DialogBuyCoin1::make(pub_parent, kOverSceneZ, pub_listener);
        return;
    }
    if (!wallet.is_tiger_enabeld()) {
        StatisticalUmeng::GetInstance()->buy("Lottery", 1, pub_price);
        StatisticalUmeng::GetInstance()->event("Lottery", PF::tostring(pub_price).c_str());
    }
    // The price is taken and saved before the wheel turns; the prize follows only when it stops.
    wallet.pub_money1 -= pub_price;
    wallet.of_save();
    PFJava::of_static_call_umeng_buy("tiger", 1, pub_price);

    // Draws a new slot before of_do_spin reads it; otherwise the wheel would stop on the last one
    // again.
    of_reset_target();
    of_do_spin();
    of_add_times_state(false);
}

void DialogTiger::of_do_spin() {
    PUI::of_set_buttons_disabled(this);
    for (const TigerOne& prize : pub_ones_pie) {
        if (!prize.sprite) continue;
        prize.sprite->stopAllActions();
        prize.sprite->setScale(pub_symbol_scale);
    }

    // Slots lie 45 degrees apart, clockwise from the top, so slot 3 reaches the top at 360 - 135 =
    // 225. From 0 the wheel turns 225 + 12 * 360 = 4545 degrees. The next spin starts from 4545 %
    // 360 = 225, and to reach slot 0 it turns 360 - 225 + 4320 = 4455. Even from 359 to slot 7,
    // which stops at 45, it turns 4006 degrees, so it never runs backwards.
    const int start = static_cast<int>(panel_pie->rotation()) % kFullTurn;
    const int stop = kFullTurn - kFullTurn / kSlots * pub_target_index;
    // Drops the whole turns of earlier spins, which leaves the wheel looking the same.
    panel_pie->setRotation(start);
    panel_pie->run(
        sequence(easeSineInOut(rotateBy(kSpinSeconds, stop - start + kExtraTurns * kFullTurn)),
                 call([this] { on_spin_end(); })));
}

void DialogTiger::on_spin_end() {
    const TigerOne& prize = pub_ones_pie[pub_target_index];
    if (prize.is_gift_box()) {
        show_gift_box();
    } else {
        show_prize(prize);
    }
    grant(prize);

    PUI::of_set_buttons_enabled(this);
    // Must follow the enabling above, which would otherwise undo the disabling of the buy button
    // after the last paid spin.
    of_refresh_button();
    // Tells the listener about the new totals' moment while this dialog stays open for another
    // spin.
    if (pub_listener) pub_listener->doDialogAction(nullptr, DialogAction::map_dialog_exit);
}

void DialogTiger::show_gift_box() {
    gift_box::open(this, show_place());
    after(gift_box::kShowSeconds, [this] { end_show(); });
    after(gift_box::kBurstSeconds, [this] { of_play_par(); });
}

void DialogTiger::show_prize(const TigerOne& prize) {
    const Vec2 place = show_place();
    Sprite* const picture =
        PUI::of_create_sprite_by_position(this, place.x, place.y, prize.is_tex, gift_box::kZ);
    // Without a picture there is nothing to show, but on_spin_end still grants the prize.
    if (!picture) return;

    const Vec2 middle = picture->contentSize().center();
    Sprite* const light =
        PUI::of_create_sprite_by_position(picture, middle.x, middle.y, "tiger/tiger_light.png", -1);
    // Five full turns in 15 seconds, at 120 degrees a second.
    if (light) light->run(rotateBy(kLightSeconds, kLightDegrees));
    PUI::of_place(ParticleSystem::create(gift_box::kConfetti), picture, middle.x, middle.y, 1);

    // Lets on_spin_buy find the picture and hide it.
    picture->setName(kShownPrizeName);
    picture->setScale(g->pub_scale_w640);
    picture->run(
        sequence(delay(gift_box::kShowSeconds), call([this] { end_show(); }), removeSelf()));
}

void DialogTiger::end_show() {
    require("node_panel_tiger")->setVisible(true);
}

void DialogTiger::grant(const TigerOne& prize) {
    const GiftBundle goods{.coins = prize.pub_money1,
                           .lives = prize.pub_life,
                           .hammer = prize.pub_hammer,
                           .exchange = prize.pub_exchange,
                           .reset = prize.pub_reset,
                           .cross = prize.pub_cross,
                           .same = prize.pub_same};
    goods.add_to_wallet();
    g->pub_magic->of_cal_life();
    // Saves last, so that the goods and the recalculated lives are both included.
    g->pub_magic->of_save();
    play_award();
}

void DialogTiger::on_exit() {
    leave(DialogAction::map_dialog_exit);
    play_click();
}
