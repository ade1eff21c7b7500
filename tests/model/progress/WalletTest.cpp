/*
 * Checks the player's wallet: coins, lives, boosters, timed offers and the daily sign-in, and the
 * files they are kept in. The fixture loads a new player's wallet into an empty directory at a
 * fixed time. Tests then change the wallet or write a file by hand, move the clock, and often
 * compare with a second wallet loaded from disk, which shows that a change was saved and not just
 * made in memory. Times are absolute seconds, so the clock has to be set before anything is
 * loaded.
 */
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "model/progress/CandyMagic.h"
#include "services/PF.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace {

constexpr std::int64_t kStart = 1'425'556'800;  // Noon UTC on 5 March 2015.
constexpr int kDay = 86'400;
constexpr const char* kFile = "candy_magic_save.100";

/// A new player's wallet at `kStart`.
class Wallet : public testing::Test {
protected:
    // The zone and the clock come before of_load, because a new wallet takes its timers from the
    // current time and is saved at once.
    Wallet() {
        setenv("TZ", "UTC0", 1);
        engine::clock::set(kStart);
        wallet.of_load();
    }

    // Loading can itself write the file, as it does for a new player, so this is more than a look
    // at the disk.
    static CandyMagic reloaded() {
        CandyMagic other;
        other.of_load();
        return other;
    }

    static void wait(double seconds) { engine::clock::advance(seconds); }

    // Declared before the wallet, so the directory is there first and is removed last.
    const TempDataDir saves;
    CandyMagic wallet;
};

// The spin timer starts at kStart, so the first free spin is two hours away. The discount timer is
// kStart - 3601, one second past its open hour, so a new player finds the offer closed until the
// week is over.
constexpr const char* kNewPlayer =
    "[pub_money1]0[pub_money1]\r\n"
    "[pub_money2]100[pub_money2]\r\n"
    "[pub_life]5[pub_life]\r\n"
    "[last_life_second]0[last_life_second]\r\n"
    "[last_tiger_second]1425556800[last_tiger_second]\r\n"
    "[last_discount_second]1425553199[last_discount_second]\r\n"
    "[life_free_second]0[life_free_second]\r\n"
    "[pub_can_goon_times]0[pub_can_goon_times]\r\n"
    "[cross]1[cross][cross_count_total_checked]0[cross_count_total_checked]"
    "[exchange]1[exchange][exchange_count_total_checked]0[exchange_count_total_checked]"
    "[hammer]1[hammer][hammer_count_total_checked]0[hammer_count_total_checked]"
    "[reset]1[reset][reset_count_total_checked]0[reset_count_total_checked]"
    "[same]1[same][same_count_total_checked]0[same_count_total_checked]";

}  // namespace

TEST_F(Wallet, AMissingOrShortFileIsANewPlayer) {
    EXPECT_EQ(saves.read(kFile), kNewPlayer);

    // This text has 19 characters and counts as no save at all. With one digit more, in
    // WhatALongerFileLacksIsZero, it is read record by record.
    saves.write(kFile, "[hammer]123[hammer]");
    EXPECT_EQ(reloaded().pub_life, 5);
    EXPECT_EQ(saves.read(kFile), kNewPlayer);
}

TEST_F(Wallet, AFileThatDoesNotParseIsReadRecordByRecordAndKeptAside) {
    wallet.pub_money1 = 40;
    wallet.pub_life = 2;
    wallet.of_get_magic("hammer").pub_count = 7;
    wallet.of_save();
    const std::string played = saves.read(kFile);
    std::string misspelt = played;
    // The 11 characters are the tag and its single digit; the closing tag stays in place.
    misspelt.replace(misspelt.find("[pub_life]2"), 11, "[pub_life]two");
    std::string twice = played;
    // The added records land after the original pub_money1 but before the original hammer. As the
    // first of two counts, the coins stay 40 while the hammers become 3.
    twice.insert(twice.find("[cross]"), "[pub_money1]0[pub_money1]\r\n[hammer]3[hammer]");

    const struct {
        std::string text;
        int coins, coins2, lives, hammers, crosses;
    } cases[] = {
        {played + "\r\nx", 40, 100, 2, 7, 1},
        {misspelt, 40, 100, 0, 7, 1},
        // The first of two records counts.
        {twice, 40, 100, 2, 3, 1},
        {played.substr(0, played.find("[pub_life]") + 5), 40, 100, 0, 0, 0},
        {std::string(100, '\0'), 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        saves.write(kFile, c.text);
        CandyMagic read = reloaded();
        EXPECT_EQ(std::tuple(read.pub_money1, read.pub_money2, read.pub_life),
                  std::tuple(c.coins, c.coins2, c.lives));
        EXPECT_EQ(read.of_get_magic("hammer").pub_count, c.hammers);
        EXPECT_EQ(read.of_get_magic("cross").pub_count, c.crosses);
        read.of_save();
        // The text as it was found must still be in the copy after the wallet has been saved over
        // the file.
        EXPECT_EQ(saves.read(std::string(kFile) + ".damaged"), c.text);
        std::filesystem::remove(saves.path() + kFile + ".damaged");
    }
}

// With a timer of 0, the time since 1970 is worth far more than five lives, so one refresh fills
// them up, moves the timer to the present and saves. Before that the countdown stands at 0:00 and
// is not negative.
TEST_F(Wallet, AWalletThatReadsAsZerosFillsItsLivesAtTheFirstRefresh) {
    saves.write(kFile, std::string(100, '\0'));
    CandyMagic read = reloaded();
    ASSERT_EQ(std::tuple(read.pub_life, read.last_life_second), std::tuple(0, 0));
    EXPECT_EQ(read.of_get_life_second_string(), "0:00");

    EXPECT_TRUE(read.of_cal_life());
    EXPECT_EQ(read.pub_life, 5);
    EXPECT_EQ(read.last_life_second, kStart);
    EXPECT_EQ(read.of_get_life_second_string(), "");
    EXPECT_EQ(reloaded().pub_life, 5);
}

TEST_F(Wallet, WhatALongerFileLacksIsZero) {
    saves.write(kFile, "[hammer]1234[hammer]");
    CandyMagic read = reloaded();
    EXPECT_EQ(read.of_get_magic("hammer").pub_count, 1234);
    EXPECT_EQ(read.of_get_magic("cross").pub_count, 0);
    EXPECT_EQ(read.pub_life, 0);
}

TEST_F(Wallet, ARestartReadsEverythingBack) {
    wallet.pub_money1 = 11;
    wallet.pub_money2 = 12;
    wallet.pub_life = 13;
    // These times do not fit in 32 bits, so a narrower type anywhere on the way to the file and
    // back would change them.
    wallet.last_life_second = 5'000'000'001;
    wallet.last_tiger_second = 5'000'000'002;
    wallet.last_discount_second = 5'000'000'003;
    wallet.life_free_second = 5'000'000'004;
    wallet.pub_can_goon_times = 2;
    wallet.of_get_magic("reset").pub_count = 14;
    wallet.of_get_magic("same").pub_count_total_checked = 15;
    wallet.of_save();
    const std::string file = saves.read(kFile);

    CandyMagic read = reloaded();
    EXPECT_EQ(read.last_tiger_second, 5'000'000'002);
    EXPECT_EQ(read.of_get_magic("reset").pub_count, 14);
    read.of_save();
    EXPECT_EQ(saves.read(kFile), file);
}

// Counts are capped at 1,000,000,000, which leaves room below the limit of a 32-bit int for
// further additions. Continues may be negative and are capped on that side as well, while negative
// coins and lives read as 0.
TEST_F(Wallet, ExtremeNumbersLeaveRoomToCount) {
    for (const std::string sign : {"", "-"}) {
        std::string text = PF::create_key("pub_can_goon_times", sign + "1e99");
        for (const char* name : {"pub_money1", "pub_life", "last_life_second", "last_tiger_second",
                                 "last_discount_second", "life_free_second", "hammer"}) {
            text += PF::create_key(name, sign + std::string(30, '9'));
        }
        saves.write(kFile, text);
        CandyMagic read = reloaded();
        const bool positive = sign.empty();

        EXPECT_EQ(read.pub_money1, positive ? 1'000'000'000 : 0);
        EXPECT_EQ(read.pub_can_goon_times, positive ? 1'000'000'000 : -1'000'000'000);
        EXPECT_EQ(read.is_tiger_enabeld(), !positive);
        // 596523:14:07 is 2,147,483,647 seconds, the largest 32-bit int: the remaining time is
        // capped before it is split into hours, minutes and seconds.
        EXPECT_EQ(read.of_get_tiger_second_string(), positive ? "596523:14:07" : "0:00");
        EXPECT_EQ(read.of_use_magic("hammer"), positive);
        // In the positive case unlimited lives are running, so nothing is spent. In the negative
        // one the lives read as 0 but the timer lies far back, so they have filled up to 5 before
        // one is taken, leaving 4.
        read.of_use_life_do();
        EXPECT_EQ(read.pub_life, positive ? 1'000'000'000 : 4);
    }
}

TEST_F(Wallet, ACountThatPlayNeverMakesReadsAsZeroAndIsLogged) {
    saves.write(kFile, PF::create_key("pub_money1", -11) + PF::create_key("pub_life", -2) +
                           PF::create_key("pub_money2", -1) + "[hammer]-3[hammer]" +
                           "[same_count_total_checked]-4[same_count_total_checked]");
    // The capture has to exist before the load, which is when the messages are logged.
    const LogCapture log;
    const CandyMagic read = reloaded();

    EXPECT_EQ(read.pub_money1, 0);
    EXPECT_EQ(read.pub_money2, 0);
    EXPECT_EQ(read.pub_life, 0);
    EXPECT_EQ(read.pub_magics.at("hammer").pub_count, 0);
    // A tally of boosters taken into levels is nothing the player spends: it reads as it stands.
    EXPECT_EQ(read.pub_magics.at("same").pub_count_total_checked, -4);
    EXPECT_TRUE(log.contains("a saved pub_money1 of -11 reads as 0")) << log.text();
    EXPECT_TRUE(log.contains("a saved pub_life of -2 reads as 0"));
    EXPECT_FALSE(log.contains("same_count_total_checked"));
}

// This count is read as a real number and then cut, so 1e+03 gives 1000, and -1.9 gives -1 where
// rounding down would give -2. Something that is not a number gives 0.
TEST_F(Wallet, AGrantedContinueIsTruncatedTowardZero) {
    for (const auto& [text, times] :
         {std::pair{"1.9", 1}, {"2", 2}, {"-0.5", 0}, {"-1.9", -1}, {"1e+03", 1000}, {"nan", 0}}) {
        saves.write(kFile, PF::create_key("pub_can_goon_times", text));
        EXPECT_EQ(reloaded().pub_can_goon_times, times) << text;
    }
}

TEST_F(Wallet, LivesRegenerateAndKeepThePartAlreadyEarned) {
    // A life takes 600 seconds. After 650 seconds 3 lives become 4, and the remaining 50 count
    // towards the next, so 550 seconds or 9:10 are left. Once the lives reach five, the remainder
    // is dropped. Seven lives are not cut back to five, though their timer still moves to the
    // present. A timer 700 seconds in the future is left alone and shows 600 + 700 seconds, or
    // 21:40.
    const struct {
        int lives, waited, livesAfter, waitedAfter;
        const char* countdown;
    } cases[] = {
        {3, 1250, 5, 0, ""},         {3, 650, 4, 50, "9:10"}, {4, 599, 4, 599, "0:01"},
        {0, 600, 1, 0, "10:00"},     {0, kDay, 5, 0, ""},     {7, 1250, 7, 0, ""},
        {2, -700, 2, -700, "21:40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lives << " lives after " << c.waited << " s");
        wallet.pub_life = c.lives;
        wallet.last_life_second = kStart - c.waited;
        wallet.of_save();

        EXPECT_EQ(wallet.of_cal_life(), c.livesAfter != c.lives);
        EXPECT_EQ(reloaded().pub_life, c.livesAfter);
        EXPECT_EQ(kStart - wallet.last_life_second, c.waitedAfter);
        EXPECT_EQ(wallet.of_get_life_second_string(), c.countdown);
    }
}

TEST_F(Wallet, ASpentLifeComesBackTenMinutesLaterAndNoneGoesBelowZero) {
    // A day with full lives must not count towards the next one: the ten minutes start when the
    // life is spent.
    wait(kDay);
    wallet.of_use_life_do();
    wait(599);
    CandyMagic read = reloaded();
    EXPECT_FALSE(read.of_cal_life());
    EXPECT_EQ(read.pub_life, 4);
    wait(1);
    EXPECT_TRUE(read.of_cal_life());

    // Six losses from five lives, one more than there are to lose.
    for (int loss = 0; loss < 6; ++loss) read.of_use_life_do();
    EXPECT_EQ(reloaded().pub_life, 0);
}

// The last second still belongs to the unlimited time: a loss at exactly life_free_second is free,
// and one second later it costs a life.
TEST_F(Wallet, UnlimitedLivesAreNotSpent) {
    wallet.life_free_second = kStart + 3661;
    EXPECT_EQ(wallet.of_get_life_second_string(), "1:01:01");
    wait(3661);
    wallet.of_use_life_do();
    EXPECT_EQ(wallet.pub_life, 5);
    wait(1);
    wallet.of_use_life_do();
    EXPECT_EQ(wallet.pub_life, 4);
}

TEST_F(Wallet, AFreeSpinComesEveryTwoHours) {
    wait(7199);
    EXPECT_FALSE(wallet.is_tiger_enabeld());
    EXPECT_EQ(wallet.of_get_tiger_second_string(), "0:01");
    wait(1);
    EXPECT_TRUE(wallet.is_tiger_enabeld());
    EXPECT_EQ(wallet.of_get_tiger_second_string(), "0:00");

    // The first flag restarts the two hours from now and saves, which the freshly loaded wallet
    // confirms.
    wallet.of_cal_other_second(true, false, false);
    EXPECT_EQ(reloaded().of_get_tiger_second_string(), "2:00:00");
}

// A new player's timer is 3601 seconds old, so the week of 604,800 seconds is complete after
// another 601,199. The offer then stays open for 3600 seconds, the last one included.
TEST_F(Wallet, TheDiscountOpensForAnHourEachWeek) {
    // The waits add up, as each call goes on from where the clock stood. With all flags false, the
    // call just brings the timers up to date.
    const auto openAfter = [&](int seconds) {
        wait(seconds);
        wallet.of_cal_other_second(false, false, false);
        return reloaded().is_discount_enabled();
    };
    EXPECT_FALSE(openAfter(601'198));
    EXPECT_TRUE(openAfter(1));
    EXPECT_EQ(wallet.of_get_discount_second_string(), "1:00:00");
    EXPECT_TRUE(openAfter(3600));
    EXPECT_FALSE(openAfter(1));

    // With the third flag set, the second decides: true opens the offer now, false closes it.
    // Going back one second puts the clock before the opening, which also counts as closed.
    wallet.of_cal_other_second(false, true, true);
    EXPECT_TRUE(openAfter(0));
    EXPECT_FALSE(openAfter(-1));
    wallet.of_cal_other_second(false, false, true);
    EXPECT_FALSE(openAfter(1));
}

TEST_F(Wallet, RemindersComeWhenLivesAreFullAndOffersAreDue) {
    // Full lives give a fixed half day, since there is nothing to wait for.
    EXPECT_THAT(wallet.of_get_push_seconds(), testing::FieldsAre(43'200, 7200, 601'199));

    for (int loss = 0; loss < 3; ++loss) wallet.of_use_life_do();
    wait(100);
    // Three lives are missing: 500 seconds remain for the first and 600 for each of the other two.
    EXPECT_EQ(wallet.of_get_push_seconds().lives, 2 * 600 + 500);
    wait(1400);
    EXPECT_EQ(wallet.of_get_push_seconds().lives, 300);
    wait(6000);
    // After 7500 seconds the lives are overdue and stop at 0, whereas the spin goes on to 7200 -
    // 7500 = -300. Callers have to expect a negative value there.
    EXPECT_THAT(wallet.of_get_push_seconds(), testing::FieldsAre(0, -300, 593'699));
}

// The totals add up from no coins and 5 lives. Day 4, for example, adds 3 coins and 6 lives, and
// rewards go past the five lives at which regeneration stops. The eighth sign-in is day 1 again
// and adds 2 lives and no coins. A second sign-in on the same day returns -1 and pays nothing.
TEST_F(Wallet, AWeekOfSignInsPaysEachDayOnceAndStartsOver) {
    const struct {
        int day, coins, lives;
    } totals[] = {{1, 0, 7},   {2, 2, 9},   {3, 5, 12},  {4, 8, 18},
                  {5, 11, 27}, {6, 15, 39}, {7, 20, 54}, {1, 20, 56}};
    for (const auto& total : totals) {
        EXPECT_EQ(wallet.of_everyday_signed_do(), total.day);
        EXPECT_EQ(wallet.of_everyday_signed_do(), -1);
        EXPECT_EQ(reloaded().pub_money1, total.coins);
        EXPECT_EQ(reloaded().pub_life, total.lives);
        wait(kDay);
    }
    EXPECT_EQ(saves.read("signed_days_count"), "[date]20150312[date]\r\n[count]1[count]\r\n");
}

// The clock stands at 5 March, so just the record of 4 March with a sound count continues, from 3
// to 4. A gap, a date in the future, a negative or huge count and a cut file lead back to day 1.
TEST_F(Wallet, AMissedDayOrABrokenFileRestartsTheStreak) {
    const std::pair<const char*, int> cases[] = {
        {"[date]20150304[date][count]3[count]", 4},
        {"[date]20150303[date][count]3[count]", 1},
        {"[date]20150306[date][count]3[count]", 1},
        {"[date]20150304[date][count]-2[count]", 1},
        {"[date]20150304[date][count]99999999999999999999[count]", 1},
        {"[date]20150304[date][cou", 1},
        {"[date]", 1},
    };
    for (const auto& [text, day] : cases) {
        // Writing the file anew also removes the sign-in of the case before, which would otherwise
        // make this one return -1.
        saves.write("signed_days_count", text);
        EXPECT_EQ(wallet.of_everyday_signed_do(), day) << text;
    }
}

TEST_F(Wallet, ALevelChoosesItsBoostersAndForgetsTheLastLevel) {
    // Lists the boosters whose given flag is set, in the order of pub_magics, with a space after
    // each name.
    const auto offered = [&](bool CandyMagicOne::*flag) {
        std::string names;
        for (const auto& [name, magic] : wallet.pub_magics) names += magic.*flag ? name + " " : "";
        return names;
    };
    wallet.of_set_level_config(
        "[magic_gaming]hammer, same[magic_gaming][magic_select]cross[magic_select]");
    EXPECT_EQ(offered(&CandyMagicOne::ib_gaming), "hammer same ");
    EXPECT_EQ(offered(&CandyMagicOne::ib_select), "cross ");

    // The reference is used again after the next configuration, so the entries have to be reset in
    // place and not replaced.
    CandyMagicOne& hammer = wallet.of_get_magic("hammer");
    hammer.ib_doing = hammer.ib_checked = true;
    hammer.pub_count_gaming = hammer.pub_used_gaming = 3;
    EXPECT_TRUE(wallet.is_have_doing_tool_wait_touch());

    // An empty configuration offers all five boosters during play and none for selection. It also
    // clears the grant of 3, so what is usable falls back to the one hammer owned.
    wallet.of_set_level_config("");
    EXPECT_EQ(offered(&CandyMagicOne::ib_gaming), "cross exchange hammer reset same ");
    EXPECT_EQ(offered(&CandyMagicOne::ib_select) + offered(&CandyMagicOne::ib_checked), "");
    EXPECT_FALSE(wallet.is_have_doing_tool_wait_touch());
    EXPECT_EQ(hammer.of_get_count_usable(), 1);
    EXPECT_EQ(hammer.pub_used_gaming, 0);
}

// The first use takes the grant, so 2 owned remain, then 1, then none, which shows as an empty
// text. The grant is not among the saved records, so the reloaded wallet shows what is owned.
TEST_F(Wallet, TheLevelsGrantIsSpentBeforeWhatIsOwned) {
    CandyMagicOne& cross = wallet.of_get_magic("cross");
    cross.pub_count = 2;
    cross.pub_count_gaming = 1;
    EXPECT_EQ(cross.of_get_text_count_gaming(), "1");

    for (const char* ownedAfter : {"2", "1", ""}) {
        EXPECT_TRUE(wallet.of_use_magic("cross"));
        EXPECT_EQ(reloaded().of_get_magic("cross").of_get_text_count_gaming(), ownedAfter);
    }
    EXPECT_FALSE(wallet.of_use_magic("cross"));
    EXPECT_FALSE(wallet.of_use_magic("no such booster"));
}

// From 998 uses, the next is number 999 and still allowed. The one after is refused before
// anything is paid, so the count stays at 4.
TEST_F(Wallet, TheThousandthUseInALevelIsRefused) {
    CandyMagicOne& same = wallet.of_get_magic("same");
    same.pub_count = 5;
    same.pub_used_gaming = 998;
    EXPECT_TRUE(wallet.of_use_magic("same"));
    EXPECT_FALSE(wallet.of_use_magic("same"));
    EXPECT_EQ(same.pub_count, 4);
}

TEST_F(Wallet, ANameThatIsNoBoosterStaysOutOfTheFile) {
    // An unknown name still yields an entry that can be written to, so it is the save that has to
    // leave it out.
    wallet.of_get_magic("5move").pub_count_total_checked = 1;
    wallet.of_save();
    EXPECT_EQ(saves.read(kFile), kNewPlayer);
}
