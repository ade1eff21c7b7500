/*
 * Taps the buttons of the coin, life and discount dialogs and compares what the save gained with
 * what the tapped card shows. The packs share one helper that takes a snapshot, taps and gives
 * back the difference. A weekly deal needs its steps in order: the clock moves on, the discount is
 * worked out anew, and then the dialog opens.
 */
#include <set>

#include <gtest/gtest.h>

#include "DialogStage.h"
#include "dialog/DialogBuyCoin1.h"
#include "dialog/DialogBuyLife.h"
#include "dialog/DialogDiscount.h"
#include "support/SavedGoods.h"

namespace {

/// Takes a pack, checks that its card shows what was granted, and gives that.
Goods takePack(DialogStage& game, char digit) {
    // The prefix has to be a std::string, since adding a char to a literal would move a pointer.
    // Digit '3' gives button_buy_price3.
    const std::string button = std::string("button_buy_price") + digit;
    const Goods before = savedGoods();
    game.tapNamed(button);
    const Goods gained = gainedSince(before);
    expectShown(game.find(button)->parent(), gained);
    return gained;
}

}  // namespace

TEST(TopUps, CoinPacksGrantWhatTheyShowAsOftenAsTheyAreTaken) {
    DialogStage game;
    game.open<DialogBuyCoin1>();
    // Pack '1' stands twice to show that a pack can be taken again, hence six click sounds.
    const std::pair<char, int> packs[] = {{'0', 30},  {'1', 60},  {'1', 60},
                                          {'2', 120}, {'3', 250}, {'5', 500}};
    for (const auto& [digit, coins] : packs) EXPECT_EQ(takePack(game, digit), Goods{coins});
    EXPECT_EQ(game.sounds.count("click_button"), 6);
    EXPECT_TRUE(game.reports.empty());
}

TEST(TopUps, LifePacksGrantWhatTheyShowBeyondTheLimitOfFive) {
    DialogStage game;
    game.open<DialogBuyLife>();
    const std::pair<char, int> packs[] = {{'0', 1}, {'1', 2}, {'2', 5}, {'3', 10}, {'4', 20}};
    for (const auto& [digit, lives] : packs) EXPECT_EQ(takePack(game, digit), (Goods{0, lives}));
    // The packs add up to 1 + 2 + 5 + 10 + 20 = 38 lives, on top of the 5 held before.
    EXPECT_EQ(g->pub_magic->pub_life, 43);
}

TEST(TopUps, SixWeeksBringSixDealsEachGrantedOnceAndEndingTheDiscount) {
    DialogStage game;
    std::set<std::string> deals;
    for (int week = 0; week < 6; ++week) {
        game.step(7 * 24 * 60 * 60);
        g->pub_magic->of_cal_other_second(false, false, false);
        ASSERT_TRUE(g->pub_magic->is_discount_enabled());
        DialogPub* const dialog = game.open<DialogDiscount>();
        engine::Node* const deal = game.findIf(
            [](const engine::Node* node) { return node->name().starts_with("node_discount"); });
        deals.insert(deal->name());

        const Goods before = savedGoods();
        const std::string button = std::string("button_buy_price") + deal->name().back();
        game.tapNamed(button);
        // A second grant would double the gain, which would then no longer match the card.
        game.tapNamed(button);
        game.tapNamed("button_close");
        expectShown(deal, gainedSince(before));

        // The discount has to be over by 0.9 seconds, while the report may come only after that,
        // within 1.4 seconds.
        game.run(0.9);
        EXPECT_FALSE(g->pub_magic->is_discount_enabled());
        EXPECT_TRUE(game.reports.empty());
        game.run(0.5);
        EXPECT_EQ(game.reports, (DialogStage::Reports{{dialog, DialogAction::buy_close}}));
        EXPECT_EQ(game.sounds.played(),
                  (DialogStage::Sounds{"button_buy", "coin", "button_clicked"}));
        EXPECT_TRUE(game.isBare());
    }
    EXPECT_EQ(deals.size(), 6u);
}
