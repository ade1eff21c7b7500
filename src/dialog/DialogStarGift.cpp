/*
 * Shows what the next untaken star gift holds and how many stars it needs. Both the page and the
 * button look the gift up through next_gift, so no pointer is kept between them. Taking it grants
 * the goods, marks the gift as taken and saves, then closes the dialog.
 */
#include "dialog/DialogStarGift.h"

#include "dialog/GiftBundle.h"
#include "engine/text/BitmapLabel.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"

namespace {

using Gift = CandyTaskStarGiftOne;

constexpr float kCoinsX = 500;
constexpr float kPictureY = 290;
constexpr int kPictureZ = 3;
constexpr float kCoinAmountOffset = 10;
constexpr float kBoosterAmountOffset = 20;

// One booster of the row: the gift's field that holds its amount, its picture, and its distance
// from the item before it. The member pointer lets one loop serve all five fields.
struct BoosterInRow {
    long Gift::*amount;
    const char* frame;
    /// From the item before it.
    float step;
};

constexpr BoosterInRow kBoosterRow[] = {
    {&Gift::pub_hammer, "magic_hammer.png", 120}, {&Gift::pub_exchange, "magic_exchange.png", 100},
    {&Gift::pub_reset, "magic_reset.png", 100},   {&Gift::pub_cross, "magic_cross.png", 100},
    {&Gift::pub_same, "magic_same.png", 100},
};

engine::Node* add_amount(engine::Node* panel, float x, long amount) {
    constexpr float kY = 274;
    constexpr float kScale = 0.6f;
    constexpr int kZ = 6;
    return PUI::of_create_number("", panel, x, kY, kScale, kZ, PF::tostring(amount));
}

/// Null when all are taken.
Gift* next_gift() {
    // A negative index means that no gift is left. Otherwise the result points into pub_star_gifts
    // itself, so a change made through it changes the stored gift.
    const int index = g->pub_task->of_get_star_gift_index(g->pub_stage->of_get_star_count_all());
    return index < 0 ? nullptr : &g->pub_task->pub_star_gifts[index];
}

GiftBundle goods_of(const Gift& gift) {
    return {.coins = gift.pub_coins,
            .hammer = gift.pub_hammer,
            .exchange = gift.pub_exchange,
            .reset = gift.pub_reset,
            .cross = gift.pub_cross,
            .same = gift.pub_same};
}

}  // namespace

bool DialogStarGift::is_reward_due() {
    const Gift* const gift = next_gift();
    // Reaching the exact number is enough: a gift for 30 stars is due at 30, not at 29.
    return gift && g->pub_stage->of_get_star_count_all() >= gift->pub_stars;
}

void DialogStarGift::of_init_ui() {
    open_animated_layout("csb_ui_dialog/dialog_login_stargiftbag.csb");
    bind("button_close", &DialogStarGift::on_exit);
    bind("button_get_it", &DialogStarGift::on_get_it);

    // With every gift taken, the page stays as the layout is built, and get-it only closes.
    const Gift* const gift = next_gift();
    if (!gift) return;
    show_number("label_target", gift->pub_stars);
    show_number("label_real", g->pub_stage->of_get_star_count_all());
    // on_get_it does not compare stars itself, so it relies on the button being withdrawn here.
    if (!is_reward_due()) withdraw("button_get_it");
    of_init_ui_gifts(require(kPanel), *gift);
}

void DialogStarGift::of_init_ui_gifts(engine::Node* panel, const Gift& gift) {
    float x = kCoinsX;
    if (gift.pub_coins > 0) {
        PUI::of_create_sprite_by_position(panel, x, kPictureY, "pic/icon_coin.png", kPictureZ);
        engine::Node* const amount = add_amount(panel, x + kCoinAmountOffset, gift.pub_coins);
        // Anchors the number at its left edge, so that more digits extend it to the right, away
        // from the coin.
        if (amount) amount->setAnchor({0, 0.5f});
    }
    for (const BoosterInRow& booster : kBoosterRow) {
        // A booster that the gift lacks takes no room, as x moves only for those shown. With
        // hammer and reset alone, they lie at 500 + 120 = 620 and 620 + 100 = 720.
        if (gift.*booster.amount <= 0) continue;
        x += booster.step;
        PUI::of_create_sprite_by_position_frame(panel, x, kPictureY, booster.frame, kPictureZ);
        add_amount(panel, x + kBoosterAmountOffset, gift.*booster.amount);
    }
}

void DialogStarGift::on_get_it() {
    if (Gift* const gift = next_gift()) {
        goods_of(*gift).grant();
        // Set before of_save, so that the saved tasks include it.
        gift->ib_have_award = true;
        g->pub_task->of_save();
        play_award();
    }
    on_exit();
}

void DialogStarGift::on_exit() {
    leave(DialogAction::map_dialog_exit);
    play_click();
}
