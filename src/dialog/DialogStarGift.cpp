#include "dialog/DialogStarGift.h"

#include <algorithm>
#include <utility>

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

/// "×5" under a picture, in the lettering of the other rewards' counts.
engine::Node* add_amount(engine::Node* panel, float x, long amount) {
    constexpr float kY = 274;
    constexpr float kScale = 0.85f;
    constexpr int kZ = 6;
    engine::BitmapLabel* const label = engine::BitmapLabel::create("fonts/digits.fnt");
    if (!label) return nullptr;
    label->setText("\u00d7" + PF::tostring(amount));
    label->setScale(kScale);
    return PUI::of_place(label, panel, x, kY, kZ);
}

/// The amounts are written across a picture's lower half; so each picture stands on the line
/// above its amount instead of around its middle.
void stand_above(engine::Node* picture, const engine::Node* amount) {
    constexpr float kGap = 3;
    if (!picture || !amount) return;
    const float top = amount->position().y + amount->contentSize().height * amount->scaleY() / 2;
    const float height = picture->contentSize().height;
    if (height > 0) picture->setAnchor({0.5f, (kPictureY - top - kGap) / height});
}

/// A coin's amount is written from the coin rightwards, and a large one may reach the next good's:
/// it then shrinks to end before that begins.
void end_before(engine::Node* amount, const engine::Node* next) {
    constexpr float kGap = 6;
    if (!amount || !next) return;
    const float width = amount->contentSize().width;
    const float room = next->position().x - next->contentSize().width * next->scaleX() / 2 - kGap -
                       amount->position().x;
    if (width > 0 && width * amount->scaleX() > room) amount->setScale(room / width);
}

/// The layout has room for the longest row. This centres and enlarges a shorter one, by moving the
/// whole panel one way and the artwork in it the other.
void fit_to_row(engine::Node* panel, float last_x) {
    constexpr float kLongestRow = 620;
    constexpr float kItemWidth = 100;
    constexpr float kLargestZoom = 1.35f;  // What the layout's well holds.
    const float middle = (kCoinsX + last_x) / 2;
    const float zoom = std::min(kLongestRow / (last_x - kCoinsX + kItemWidth), kLargestZoom);

    panel->setAnchor({middle / panel->contentSize().width, panel->anchor().y});
    panel->parent()->setScale(panel->parent()->scaleX() * zoom);
    engine::Node* const artwork = panel->children().front();
    artwork->setPosition(middle, kPictureY);
    artwork->setScale(1 / zoom);
}

/// Null when all are taken.
Gift* next_gift() {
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
    return gift && g->pub_stage->of_get_star_count_all() >= gift->pub_stars;
}

void DialogStarGift::of_init_ui() {
    open_animated_layout("csb_ui_dialog/dialog_login_stargiftbag.csb");
    bind("button_close", &DialogStarGift::on_exit);
    bind("button_get_it", &DialogStarGift::on_get_it);

    // As it is built, the layout says that every gift has been taken.
    const Gift* const gift = next_gift();
    if (!gift) return;
    require("node_all_taken")->setVisible(false);
    require("node_next_gift")->setVisible(true);
    require<engine::Label>("label_get_it")->setText("Collect");

    show_number("label_target", gift->pub_stars);
    show_number("label_real", g->pub_stage->of_get_star_count_all());
    if (!is_reward_due()) withdraw("button_get_it");
    of_init_ui_gifts(require(kPanel), *gift);
}

void DialogStarGift::of_init_ui_gifts(engine::Node* panel, const Gift& gift) {
    float x = kCoinsX;
    engine::Node* coin_amount = nullptr;
    if (gift.pub_coins > 0) {
        engine::Node* const coin =
            PUI::of_create_sprite_by_position(panel, x, kPictureY, "pic/icon_coin.png", kPictureZ);
        coin_amount = add_amount(panel, x + kCoinAmountOffset, gift.pub_coins);
        if (coin_amount) coin_amount->setAnchor({0, 0.5f});
        stand_above(coin, coin_amount);
    }
    for (const BoosterInRow& booster : kBoosterRow) {
        if (gift.*booster.amount <= 0) continue;
        x += booster.step;
        engine::Node* const picture =
            PUI::of_create_sprite_by_position_frame(panel, x, kPictureY, booster.frame, kPictureZ);
        engine::Node* const amount =
            add_amount(panel, x + kBoosterAmountOffset, gift.*booster.amount);
        stand_above(picture, amount);
        end_before(std::exchange(coin_amount, nullptr), amount);
    }
    fit_to_row(panel, x);
}

void DialogStarGift::on_get_it() {
    if (Gift* const gift = next_gift()) {
        goods_of(*gift).grant();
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
