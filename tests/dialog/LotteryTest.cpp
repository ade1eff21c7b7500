/*
 * Plays the prize wheel through its buttons and compares the saved goods before and after. The
 * fixture seeds the coins, opens a wheel and spins it; the expected prize is read from where the
 * pictures come to rest on the screen. The price of a paid spin follows from a counter kept as a
 * saved string, so tests write that string before they open the wheel. One test draws wheels
 * without showing them, to compare their odds with the weights.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DialogStage.h"
#include "dialog/DialogBuyCoin1.h"
#include "dialog/DialogTiger.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "services/PF.h"
#include "support/AnalyticsCapture.h"
#include "support/SavedGoods.h"

namespace {

using Prize = DialogTiger::TigerOne;

constexpr const char* kCounterFile = "TIGER_BUY_TIMES";

// Lists a prize in the order of Goods, coins first, so that it compares directly with what
// gainedSince gives.
Goods goodsOf(const Prize& prize) {
    return {prize.pub_money1, prize.pub_life,  prize.pub_hammer, prize.pub_exchange,
            prize.pub_reset,  prize.pub_cross, prize.pub_same};
}

class Lottery : public testing::Test {
protected:
    // The coins are saved before the wheel opens because spin measures gains from the saved goods.
    // Each call points wheel at the new dialog, so anything still needed from the one before has
    // to be copied first.
    void open(int coins) {
        g->pub_magic->pub_money1 = coins;
        g->pub_magic->of_save();
        wheel = game.open<DialogTiger>();
    }

    void waitForFreeSpin() { game.step(7200); }

    /// The price and the counter on the paid button.
    std::string offer() {
        // The counter is found by its place as the button's last child. Should another kind of
        // node stand there, the cast to a reference throws std::bad_cast and the test fails.
        const auto* const counter = game.find("button_spin_buy")->children().back();
        return game.textOf("lable_price_tiger") + " " +
               dynamic_cast<const engine::Label&>(*counter).text();
    }

    const Prize& underPointer() {
        const auto middleOf = [](const engine::Node* node) {
            return node->toWorld(node->contentSize().center());
        };
        // World coordinates make the middles comparable, whatever parents the pointer and the
        // pictures have.
        const engine::Vec2 pointer = middleOf(game.find("pointer"));
        const Prize& nearest = *std::ranges::min_element(
            wheel->pub_ones_pie, {},
            [&](const Prize& prize) { return (middleOf(prize.sprite) - pointer).length(); });
        // Some picture is always the nearest, so this also checks that the wheel has stopped with
        // it centred on the pointer.
        EXPECT_NEAR(middleOf(nearest.sprite).x, pointer.x, 1);
        return nearest;
    }

    /// Checks that a spin takes its price at once, and ten seconds later pays the prize on which
    /// the pointer rests.
    void spin(const char* button, int price) {
        const Goods before = savedGoods();
        game.reports.clear();
        game.tapNamed(button);
        // Pressed while the wheel turns: these two may neither charge a second price nor close the
        // dialog, which callers go on using after the spin.
        game.tapNamed("button_spin_buy");
        game.tapNamed("button_close");
        game.run(9);
        EXPECT_EQ(gainedSince(before), Goods{-price});

        game.run(1);
        Goods expected = goodsOf(underPointer());
        // Price and winnings share the coins entry: at a price of 30, a prize of 50 coins must
        // leave a gain of 20.
        expected[0] -= price;
        EXPECT_EQ(gainedSince(before), expected);
        EXPECT_EQ(game.reports, DialogStage::Reports{DialogStage::kLeft});
    }

    DialogStage game{{.framesPerSecond = 20}};
    DialogTiger* wheel = nullptr;
};

}  // namespace

TEST_F(Lottery, AFreeSpinAndNineteenDearerOnesEachPayThePrizeUnderThePointer) {
    PF::save_string(kCounterFile, "19");
    waitForFreeSpin();
    // Nineteen paid spins cost 10 + 20 + ... + 190 = 1900 coins, so at least 3100 remain even
    // without a win, and the refusal of the twentieth cannot be for want of coins.
    open(5000);
    EXPECT_FALSE(game.shows("button_spin_buy"));
    spin("button_spin", 0);
    EXPECT_FALSE(game.shows("button_spin") || g->pub_magic->is_tiger_enabeld());

    for (int paid = 0; paid < 19; ++paid) {
        SCOPED_TRACE(paid);
        const int price = 10 * (paid + 1);
        // The counter was seeded with 19, so the first round also checks that it has gone back to
        // 0 by now.
        EXPECT_EQ(PF::read_string(kCounterFile), std::to_string(paid));
        EXPECT_EQ(offer(), std::to_string(price) + " " + std::to_string(paid + 1) + "/20");
        spin("button_spin_buy", price);
    }

    const Goods before = savedGoods();
    game.tapNamed("button_spin_buy");
    // Longer than the ten seconds of a spin, so a prize would have been paid by now.
    game.run(11);
    EXPECT_EQ(offer(), "200 20/20");
    EXPECT_EQ(gainedSince(before), Goods{});
    game.choose("button_close");
    EXPECT_TRUE(game.isBare());
}

TEST_F(Lottery, EveryPrizeIsPaidAndShownAsAPictureOrAGiftBox) {
    open(0);
    // A copy, since the wheel that owns the list is closed in the first round below.
    const std::vector<Prize> prizes = wheel->pub_ones;
    EXPECT_EQ(prizes.size(), 23u);
    for (const Prize& prize : prizes) {
        SCOPED_TRACE(prize.is_tex);
        game.choose("button_close");
        waitForFreeSpin();
        open(0);
        // The winning slot is already chosen when the wheel opens, so overwriting it decides what
        // the spin pays. The slot keeps its own sprite because underPointer measures by it.
        Prize& slot = wheel->pub_ones_pie[wheel->pub_target_index];
        engine::Sprite* const picture = slot.sprite;
        slot = prize;
        slot.sprite = picture;
        spin("button_spin", 0);

        const bool boxed = goodsOf(prize) == Goods{0, 0, 1, 1, 1, 1, 1};
        EXPECT_EQ(game.find<engine::Skeleton>() != nullptr, boxed);
        EXPECT_EQ(game.shows("temp_tiger_aim_play"), !boxed);
        EXPECT_EQ(game.sounds.count("award"), 1);
        game.run(4);
        EXPECT_FALSE(game.shows("temp_tiger_aim_play"));
    }
}

TEST_F(Lottery, WheelsAndResultsAreDrawnByTheirWeights) {
    constexpr int kWheels = 400;
    int commonSlots = 0;
    double heavyExpected = 0;
    int heavyResults = 0;
    for (int round = 0; round < kWheels; ++round) {
        const DialogTiger* const drawn = DialogTiger::create();
        ASSERT_EQ(drawn->pub_ones_pie.size(), 8u);
        double heavy = 0;
        double all = 0;
        for (const Prize& prize : drawn->pub_ones_pie) {
            commonSlots += prize.is_tex == "tiger/tiger_c_01.png";
            all += prize.pub_weight_target;
            if (prize.pub_weight_target > 12) heavy += prize.pub_weight_target;
        }
        // Adds this wheel's chance of a heavy result: weights of 20 in a total of 80 add 0.25. The
        // sum over all wheels is the expected number of heavy results.
        heavyExpected += heavy / all;
        heavyResults += drawn->pub_ones_pie[drawn->pub_target_index].pub_weight_target > 12;
    }
    // 3200 slots at 14 in 121 make about 370.
    EXPECT_NEAR(commonSlots, kWheels * 8 * 14 / 121.0, 60);
    // A yes-or-no draw has a variance of at most 0.25, so 400 independent ones deviate by at most
    // 10; 35 leaves room for chance.
    EXPECT_NEAR(heavyResults, heavyExpected, 35);
}

TEST_F(Lottery, TooFewCoinsOpenThePacksAndSpendNothingUntilThereAreEnough) {
    const AnalyticsCapture analytics;
    // A count of 10 makes the price 10 * (10 + 1) = 110, more than the 80 coins.
    PF::save_string(kCounterFile, "10");
    open(80);
    game.choose("button_spin_buy");
    ASSERT_TRUE(game.find<DialogBuyCoin1>());
    EXPECT_EQ(savedGoods()[0], 80);
    EXPECT_EQ(PF::read_string(kCounterFile), "10");
    EXPECT_THAT(analytics.calls(), testing::IsEmpty());

    game.tapNamed("button_buy_price0");
    game.choose("button_close");
    EXPECT_EQ(game.reports.at(0).second, DialogAction::buy_close);
    spin("button_spin_buy", 110);
    // One purchase is recorded, for the spin that was paid; the refused press left no trace.
    EXPECT_THAT(analytics.calls(),
                testing::ElementsAre("buy(Lottery, 1, 110)", "event(Lottery, 110)"));
}

TEST_F(Lottery, ADamagedCounterNeverMakesASpinCheaperThanTen) {
    // The count is held between 0 and 19. A negative number or plain text counts as 0, "3 spins"
    // as 3 and so 10 * (3 + 1) = 40, and the largest int as 19.
    const std::pair<const char*, const char*> counters[] = {{"-7", "10 1/20"},
                                                            {"many", "10 1/20"},
                                                            {"3 spins", "40 4/20"},
                                                            {"2147483647", "200 20/20"}};
    for (const auto& [saved, expected] : counters) {
        PF::save_string(kCounterFile, saved);
        open(0);
        EXPECT_EQ(offer(), expected) << saved;
        game.choose("button_close");
    }
}
