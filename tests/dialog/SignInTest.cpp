/*
 * Replays starts of the game on chosen days over one save directory, and checks what the sign-in
 * calendar pays and what follows it. Each Visit is a new session that opens the calendar at once;
 * answering it leads to the VIP gift's offer or, if that gift is taken, to one of its daily
 * bonuses. Progress passes between visits through the saves alone, so a visit has to end before
 * the next begins. Other tests write damaged bonus counts or meet the conditions under which the
 * calendar stays away.
 */
#include <gtest/gtest.h>

#include "Common/Data/UserDataKv.h"
#include "DialogStage.h"
#include "dialog/DialogDailyReward.h"
#include "dialog/GiftBundle.h"
#include "engine/scene/ColorLayer.h"
#include "support/Dimming.h"
#include "support/SavedGoods.h"

namespace {

// Coins and lives for each day; the boosters that follow them in Goods stay zero.
constexpr Goods kWeek[] = {{0, 2}, {2, 2}, {3, 3}, {3, 6}, {3, 9}, {4, 12}, {5, 15}};

/// A start of the game, some days after the first, up to where its first map offers the sign-in.
class Visit : public DialogStage {
public:
    Visit(const TempDir& saves, int daysLater)
        : DialogStage({.dataDir = saves.path(),
                       .startTime = SessionOptions().startTime + daysLater * 24 * 60 * 60}) {
        // Set before opening, because the calendar stays empty on a later map.
        g->pub_map_init_count = 1;
        open<DialogDailyReward>();
    }

    /// The marked day, from 0.
    int today() {
        int day = 0;
        while (card(day)->position() != find("node_checked")->position()) ++day;
        return day;
    }

    engine::Node* card(int day) { return find("daily_award" + std::to_string(day)); }

    /// Presses a button, and gives what was gained by the time the calendar has gone.
    Goods answer(std::string_view button) {
        const Goods before = savedGoods();
        tapNamed(button);
        run(1);
        EXPECT_EQ(g->pub_dialog_count, 0);
        EXPECT_TRUE(reports.empty());
        return gainedSince(before);
    }
};

}  // namespace

TEST(SignIn, AWeekPaysWhatTheCalendarShowsAndTheVipGiftSixBonuses) {
    const TempDir saves;
    // The eighth visit falls on day 7 % 7 = 0: the week begins again and, the six bonuses being
    // used up, the gift is offered anew.
    for (int daysLater = 0; daysLater < 8; ++daysLater) {
        SCOPED_TRACE(daysLater);
        Visit game(saves, daysLater);
        const int day = daysLater % 7;
        EXPECT_EQ(game.today(), day);
        for (int each = 0; each < 7; ++each) {
            // Today's card is already faded before the button is pressed.
            EXPECT_EQ(game.card(each)->opacity(), each <= day ? 120 : 255);
        }
        expectShown(game.find("day_goods" + std::to_string(day)), kWeek[day]);

        // The gift is taken on the first day, and offered again after its last bonus.
        const bool offered = day == 0;
        const int bonus = offered ? 0 : 30;
        // On day 1 the calendar's 2 coins and the bonus of 30 make 32, with 2 lives.
        EXPECT_EQ(game.answer("button_get_it"), (Goods{kWeek[day][0] + bonus, kWeek[day][1]}));
        ASSERT_EQ(game.shows("btnBuy"), offered);
        if (offered) {
            game.tapNamed("btnBuy");
        } else {
            // The bonuses left: 5 after day 1, none after day 6.
            EXPECT_EQ(game.textOf("Text_1_0"), std::to_string(6 - day));
            game.run(1.6);
            EXPECT_TRUE(game.isBare());
        }
    }
}

TEST(SignIn, TheScreenStaysDimUntilTheVipGiftFollowsAndBrightensForABonus) {
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "a bonus" : "the VIP gift");
        const TempDir saves;
        Visit game(saves, 0);
        // A white ground behind everything, so that full brightness reads 255 and anything less is
        // the dimming.
        game.add(engine::ColorLayer::create({255, 255, 255, 255}), -1);
        // The calendar is already open here; what follows it is settled when it is answered.
        if (owned) gifts::markTaken(gifts::kVipTaken);
        const int dark = brightness(game);
        ASSERT_LT(dark, 128);

        game.tapNamed("button_get_it");
        const Brightness seen = brightnessOver(game, 1);
        EXPECT_EQ(game.shows("btnBuy"), !owned);
        if (owned) {
            EXPECT_EQ(brightness(game), 255);
        } else {
            // Watched through the whole second, so that a flash between the two dialogs would be
            // caught.
            EXPECT_LE(seen.most, dark + 3);
            EXPECT_GE(seen.least, dark - 3);
        }
    }
}

TEST(SignIn, ClosingLeavesTheDayOpenAndAMissedDayStartsTheWeekAgain) {
    const TempDir saves;
    // The temporary ends with this statement, before the next visit uses the saves.
    Visit(saves, 0).answer("button_get_it");
    {
        Visit game(saves, 1);
        EXPECT_EQ(game.answer("button_close"), Goods{});
        EXPECT_TRUE(game.shows("btnBuy"));
    }
    // The same day again: closing did not sign it, and without the VIP gift there is no bonus on
    // top.
    EXPECT_EQ(Visit(saves, 1).answer("button_get_it"), kWeek[1]);
    // Day 2 was skipped, so the marker is back on the first card.
    EXPECT_EQ(Visit(saves, 3).today(), 0);
}

TEST(SignIn, ADamagedBonusCountNeverLeavesMoreThanSixBonuses) {
    const TempDir saves;
    Visit game(saves, 0);
    gifts::markTaken(gifts::kVipTaken);
    // A count below zero is taken as none used, so this bonus pays 30 and leaves 6 - 1 = 5.
    // Closing the calendar is enough to receive it.
    UserDataKv::GetInstance()->SetInt("EnterWorldMapCount", -40);
    EXPECT_EQ(game.answer("button_close"), Goods{30});
    EXPECT_EQ(game.textOf("Text_1_0"), "5");
}

TEST(SignIn, ADamagedBonusCountAboveSixEndsTheRunAndOffersTheVipGiftAgain) {
    const TempDir saves;
    Visit game(saves, 0);
    gifts::markTaken(gifts::kVipTaken);
    UserDataKv::GetInstance()->SetInt("EnterWorldMapCount", 40);
    EXPECT_EQ(game.answer("button_close"), Goods{});
    EXPECT_FALSE(gifts::isTaken(gifts::kVipTaken));
    EXPECT_EQ(UserDataKv::GetInstance()->GetInt("EnterWorldMapCount"), 0);
}

TEST(SignIn, StaysAwayWhenSignedOnALaterMapAndOnALittleScreen) {
    const auto expectAway = [](DialogStage& game, int mapsBuilt) {
        g->pub_map_init_count = mapsBuilt;
        EXPECT_TRUE(game.open<DialogDailyReward>()->children().empty());
        EXPECT_EQ(g->pub_dialog_count, 0);
    };
    {
        DialogStage game({.size = kLittleScreen});
        expectAway(game, 1);
    }
    DialogStage game;
    expectAway(game, 2);
    // The map count goes back to 1 in the next call, so that being signed is the one reason left
    // to stay away.
    g->pub_magic->of_everyday_signed_do();
    expectAway(game, 1);
}
