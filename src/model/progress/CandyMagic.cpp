/*
 * Keeps the player's wallet of counts, moments and boosters, and carries it to and from one text
 * of named records. The tables at the top drive saving, loading and the judging of a file alike,
 * so the three agree on the names. The constructor fills the boosters first, because saving looks
 * each of them up. A level's text then decides which boosters are on offer, and each successful
 * use is saved at once.
 */
#include "model/progress/CandyMagic.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/progress/SavedValues.h"
#include "services/PF.h"
#include "services/PFJava.h"

namespace {

// In bytes. A shorter text, an empty one included, counts as no wallet.
constexpr size_t kShortestWalletFile = 20;
constexpr int kUsesPerLevel = 999;
constexpr int kContinuePrice = 30;
constexpr const char* kAllBoosters = "hammer,exchange,reset,cross,same";

struct Booster {
    const char* name;
    int price;
    int price2;
};

/// In name order, as the wallet's file holds them.
constexpr Booster kBoosters[] = {
    {"cross", 35, 15000}, {"exchange", 30, 15000}, {"hammer", 30, 8000},
    {"reset", 35, 15000}, {"same", 40, 15000},
};

// Ties a record's name to the member that holds it, so that one loop can save or load a whole
// table.
template <typename T>
struct Record {
    const char* name;
    T CandyMagic::*member;
};

constexpr Record<int> kCountRecords[] = {
    {"pub_money1", &CandyMagic::pub_money1},
    {"pub_money2", &CandyMagic::pub_money2},
    {"pub_life", &CandyMagic::pub_life},
};

constexpr Record<std::int64_t> kSecondRecords[] = {
    {"last_life_second", &CandyMagic::last_life_second},
    {"last_tiger_second", &CandyMagic::last_tiger_second},
    {"last_discount_second", &CandyMagic::last_discount_second},
    {"life_free_second", &CandyMagic::life_free_second},
};

constexpr const char* kContinueRecord = "pub_can_goon_times";

// Built from the tables that `of_save` and `of_load` walk, so an entry added to one of them is
// known to the judge too.
std::vector<saved::KnownRecord> wallet_records() {
    std::vector<saved::KnownRecord> records;
    for (const auto& record : kCountRecords)
        records.push_back({record.name, saved::Holds::whole_number});
    for (const auto& record : kSecondRecords)
        records.push_back({record.name, saved::Holds::whole_number});
    // Read as a real number, so it may have been written as one.
    records.push_back({kContinueRecord, saved::Holds::real_number});
    for (const Booster& booster : kBoosters) {
        for (std::string& name : CandyMagicOne::record_names(booster.name)) {
            records.push_back({std::move(name), saved::Holds::whole_number});
        }
    }
    return records;
}

saved::Verdict judge_wallet(std::string_view text) {
    // Built on the first call and kept, as the tables never change.
    static const std::vector<saved::KnownRecord> records = wallet_records();
    return saved::judge_records(text, records);
}

}  // namespace

CandyMagic::CandyMagic() {
    for (const auto& [name, price, price2] : kBoosters) {
        const std::string picture = std::string("magic_") + name + ".png";
        pub_magics[name] =
            CandyMagicOne(name, picture, picture, "magic_lock.png", price, price2, kUsesPerLevel);
    }
}

void CandyMagic::of_save() const {
    std::string text;
    for (const auto& [name, member] : kCountRecords) text += PF::create_key(name, this->*member);
    for (const auto& [name, member] : kSecondRecords) text += PF::create_key(name, this->*member);
    text += PF::create_key(kContinueRecord, pub_can_goon_times);
    for (const Booster& booster : kBoosters) {
        // `at` throws for a name that is not in the map, so every entry of `kBoosters` must have
        // been put there by the constructor.
        text += pub_magics.at(booster.name).of_get_save_string();
    }
    PF::save_string(is_save_file, text);
}

void CandyMagic::of_load() {
    // A damaged wallet is read as any other. Should its lives read as 0 with no moment of the last
    // one, they all come back at the first refresh.
    const std::string text = saved::read(is_save_file, {.judge = judge_wallet});
    // None of the records is read in this case.
    if (text.size() < kShortestWalletFile) {
        // This saves too.
        of_cal_other_second(/*tiger_spun=*/true, /*open_discount=*/false, /*close_discount=*/true);
        return;
    }
    for (const auto& [name, member] : kCountRecords) this->*member = saved::owned(text, name);
    for (const auto& [name, member] : kSecondRecords) this->*member = saved::second(text, name);
    pub_can_goon_times = saved::real_count(text, kContinueRecord);
    for (const Booster& booster : kBoosters) of_get_magic(booster.name).of_load(text);
}

// The two lists treat emptiness differently: an empty "magic_gaming" allows all five boosters
// during play, while an empty "magic_select" offers none before the level. `is_magic_select` has
// to be set before the loop, which reads it through `is_offered_before_level`.
void CandyMagic::of_set_level_config(const std::string& level_text) {
    is_magic_select = PF::key_format(level_text, "magic_select");
    std::string gaming = PF::key_format(level_text, "magic_gaming");
    if (gaming.empty()) gaming = kAllBoosters;

    for (auto& [name, magic] : pub_magics) {
        // Comes before the two flags are set, so that they hold whatever the reset does.
        magic.of_reset_level_state();
        magic.ib_select = is_offered_before_level(name);
        magic.ib_gaming = gaming.find(name) != std::string::npos;
    }
}

bool CandyMagic::is_offered_before_level(const std::string& name) const {
    // Matches any part of the text, so no booster's name may be contained in another's.
    return is_magic_select.find(name) != std::string::npos;
}

CandyMagicOne& CandyMagic::of_get_magic(const std::string& name) {
    // An unknown name adds a default entry to the map, which `of_save` would not write, as it goes
    // by `kBoosters`. `of_use_magic` uses `find` to avoid adding one.
    return pub_magics[name];
}

bool CandyMagic::of_use_magic(const std::string& name) {
    const auto found = pub_magics.find(name);
    if (found == pub_magics.end()) return false;
    CandyMagicOne& magic = found->second;

    // Checked before the stock, so a use refused here costs nothing.
    if (magic.pub_used_gaming >= magic.pub_max_gaming) {
        PFJava::of_toast("You can only use " + PF::tostring(magic.pub_max_gaming) +
                         " times per game .");
        return false;
    }
    // Bound by reference, so the decrement below reaches the chosen counter. The one for this game
    // is spent first: with 2 there and 5 in `pub_count`, two uses bring the first to 0 and the
    // third leaves 4 in the second.
    int& stock = magic.pub_count_gaming >= 1 ? magic.pub_count_gaming : magic.pub_count;
    // Unlike the limit above, an empty stock is refused without a message; the caller learns of it
    // from the result alone.
    if (stock < 1) return false;

    --stock;
    ++magic.pub_used_gaming;
    of_save();
    PFJava::of_static_call_umeng_use(name, 1, magic.pub_price);
    return true;
}

bool CandyMagic::is_have_doing_tool_wait_touch() const {
    return std::any_of(pub_magics.begin(), pub_magics.end(),
                       [](const auto& entry) { return entry.second.ib_doing; });
}

// The price is 30 however often the player has continued.
int CandyMagic::of_cal_price_for_goon(int /*times*/) const {
    return kContinuePrice;
}
