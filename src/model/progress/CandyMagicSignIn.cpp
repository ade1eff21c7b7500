/*
 * Keeps the sign-in streak in a small file of its own, apart from the wallet, holding the date and
 * the day number of the last reward. `of_everyday_signed_count` only reads it;
 * `of_everyday_signed_do` relies on that answer, records the day and then pays into the wallet.
 */
#include "model/progress/CandyMagic.h"
#include "model/progress/SavedValues.h"
#include "services/PF.h"
#include "services/PFJava.h"

namespace {

constexpr const char* kSignInFile = "signed_days_count";
constexpr size_t kShortestSignInFile = 10;
constexpr int kTakenToday = -1;

saved::Verdict judge_sign_in(std::string_view text) {
    static const saved::KnownRecord records[] = {{"date", saved::Holds::whole_number},
                                                 {"count", saved::Holds::whole_number}};
    return saved::judge_records(text, records);
}

struct Reward {
    int coins;
    int lives;
};

/// One for each day of a streak; after the last it starts over.
constexpr Reward kRewards[] = {{0, 2}, {2, 2}, {3, 3}, {3, 6}, {3, 9}, {4, 12}, {5, 15}};

}  // namespace

int CandyMagic::of_everyday_signed_count() const {
    const std::string text = saved::read(kSignInFile, {.judge = judge_sign_in});
    if (text.size() < kShortestSignInFile) return 1;

    const long date = PF::keylong(text, "date");
    if (date == PFJava::of_get_today_number()) return kTakenToday;
    // A missed day breaks the streak, so it starts again at day 1.
    if (date != PFJava::of_get_yesterday_number()) return 1;

    const int last_day = PF::keyint(text, "count");
    // Day 3 yesterday makes today day 4; day 7, or a stored number out of range, leads back to day
    // 1.
    return last_day >= 1 && last_day < std::ssize(kRewards) ? last_day + 1 : 1;
}

int CandyMagic::of_everyday_signed_do() {
    const int day = of_everyday_signed_count();
    if (day == kTakenToday) return kTakenToday;

    // Written before the payout, so a stop in between cannot lead to the same reward being paid
    // twice.
    PF::save_string(kSignInFile, PF::create_key("date", PFJava::of_get_today_number()) +
                                     PF::create_key("count", day));
    // The day is 1 to 7 here, so the index is 0 to 6. The lives may exceed `pub_life_max`.
    pub_money1 += kRewards[day - 1].coins;
    pub_life += kRewards[day - 1].lives;
    of_save();
    return day;
}
