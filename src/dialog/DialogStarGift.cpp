#include "dialog/DialogStarGift.h"

#include <algorithm>

#include "dialog/GiftBundle.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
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

constexpr float kAmountY = 274;
constexpr float kAmountScale = 0.6f;
constexpr int kAmountZ = 6;

/// The common digits have no "×"; this one, in the same lettering, stands just left of an amount so
/// that it reads "×5" as on the other rewards.
engine::Node* add_times_sign(engine::Node* panel, const engine::Node& number) {
    constexpr engine::Color kInk{0x5a, 0x2a, 0x1c};  // The digits' outline.
    constexpr float kSize = 30;
    // Outline and drop are shares of the size, as the digits have them.
    // The sign's box is wider than its ink, and its ink sits below the middle of its line.
    constexpr float kOverlap = 3;
    constexpr float kRaise = 1;
    const engine::TextStyle lettering{.fontSize = kSize,
                                      .color = engine::kWhite,
                                      .outlineColor = kInk,
                                      .outlineWidth = kSize * 0.09f,
                                      .shadowColor = kInk,
                                      .shadowOffset = {0, -kSize * 0.05f}};
    engine::TrueTypeLabel* const sign =
        engine::TrueTypeLabel::create("\u00d7", "fonts/font_title.ttf", lettering);
    if (!sign) return nullptr;
    sign->setAnchor({1, 0.5f});
    const float left =
        number.position().x - number.anchor().x * number.contentSize().width * number.scaleX();
    return PUI::of_place(sign, panel, left + kOverlap, kAmountY + kRaise, kAmountZ);
}

/// The digits of an amount and the sign that leads them.
struct Amount {
    engine::Node* number = nullptr;
    engine::Node* sign = nullptr;
};

/// An amount in the common digits at (x, 274), with its anchor at `across` of its width, led by
/// "×".
Amount add_amount(engine::Node* panel, float x, float across, long amount) {
    engine::BitmapLabel* const number =
        PUI::of_create_number("", panel, x, kAmountY, kAmountScale, kAmountZ, PF::tostring(amount));
    if (!number) return {};
    number->setAnchor({across, 0.5f});
    return {number, add_times_sign(panel, *number)};
}

float top_of(const engine::Node* node) {
    return node->position().y +
           (1 - node->anchor().y) * node->contentSize().height * node->scaleY();
}

/// The amounts are written across a picture's lower half; so each picture stands on the line
/// above its amount instead of around its middle.
void stand_above(engine::Node* picture, const Amount& amount) {
    constexpr float kGap = 3;
    if (!picture || !amount.number) return;
    float top = top_of(amount.number);
    if (amount.sign) top = std::max(top, top_of(amount.sign));
    const float height = picture->contentSize().height;
    if (height > 0) picture->setAnchor({0.5f, (kPictureY - top - kGap) / height});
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
    constexpr float kFromLeft = 0;
    constexpr float kCentred = 0.5f;
    float x = kCoinsX;
    if (gift.pub_coins > 0) {
        engine::Node* const coin =
            PUI::of_create_sprite_by_position(panel, x, kPictureY, "pic/icon_coin.png", kPictureZ);
        stand_above(coin, add_amount(panel, x + kCoinAmountOffset, kFromLeft, gift.pub_coins));
    }
    for (const BoosterInRow& booster : kBoosterRow) {
        if (gift.*booster.amount <= 0) continue;
        x += booster.step;
        engine::Node* const picture =
            PUI::of_create_sprite_by_position_frame(panel, x, kPictureY, booster.frame, kPictureZ);
        stand_above(picture,
                    add_amount(panel, x + kBoosterAmountOffset, kCentred, gift.*booster.amount));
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
