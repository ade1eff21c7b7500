/*
 * Keeps the star gifts and the daily task in two save files, the second named after the day. The
 * constructor copies the built-in gifts, and `of_load` marks those already taken, then reads
 * today's task or, finding none, picks one and saves both files. The same tables drive loading,
 * saving and judging, so a record added to `kCountRecords` takes part in all three.
 */
#include "model/progress/CandyTask.h"

#include <vector>

#include "model/progress/SavedValues.h"
#include "services/PF.h"
#include "services/PFJava.h"

namespace {

constexpr const char* kGiftFile = "star_gift_award";
constexpr const char* kAwardRecord = "today_have_award";
// A shorter text counts as no task at all, which covers the "" that `saved::read` gives for a
// missing or empty file.
constexpr size_t kShortestTaskFile = 10;

// clang-format off
constexpr CandyTaskStarGiftOne kStarGifts[] = {
    // stars, coins, hammer, cross, same, exchange, reset
    {  5,   5, 0, 0, 0, 0, 0},
    { 10,   7, 0, 0, 0, 0, 0},
    { 15,   9, 0, 0, 0, 0, 0},
    { 20,  12, 0, 0, 0, 0, 0},
    { 25,  15, 1, 0, 0, 0, 0},
    { 30,  18, 0, 0, 0, 1, 0},
    { 40,  22, 0, 0, 0, 0, 1},
    { 50,  26, 0, 1, 0, 0, 0},
    { 60,  30, 0, 0, 1, 0, 0},
    { 80,  35, 2, 0, 0, 0, 0},
    {100,  40, 0, 0, 0, 2, 0},
    {120,  50, 0, 0, 0, 0, 2},
    {150,  70, 0, 2, 0, 0, 0},
    {180, 100, 0, 0, 2, 0, 0},
    {210, 150, 2, 2, 2, 2, 2},
    {250, 200, 3, 3, 3, 3, 3},
    {300, 500, 5, 5, 5, 5, 5},
};
// clang-format on

struct TaskKind {
    int CandyTask::*target;
    // Has to be above 0, since a target above 0 is what marks the task of the day.
    int amount;
};

constexpr TaskKind kTaskKinds[] = {
    {&CandyTask::today_target_play, 10},
    {&CandyTask::today_target_succ, 7},
    {&CandyTask::today_target_3star, 5},
    {&CandyTask::today_target_use_magic, 1},
};

struct CountRecord {
    const char* name;
    int CandyTask::*member;
};

// These names are the record names in the file: after a rename, the count saved under the old name
// is no longer found.
constexpr CountRecord kCountRecords[] = {
    {"today_target_play", &CandyTask::today_target_play},
    {"today_target_succ", &CandyTask::today_target_succ},
    {"today_target_use_magic", &CandyTask::today_target_use_magic},
    {"today_target_3star", &CandyTask::today_target_3star},
    {"today_real_play", &CandyTask::today_real_play},
    {"today_real_succ", &CandyTask::today_real_succ},
    {"today_real_use_magic", &CandyTask::today_real_use_magic},
    {"today_real_3star", &CandyTask::today_real_3star},
};

std::string today_file() {
    return "today_task_" + PF::tostring(PFJava::of_get_today_number());
}

std::string record_name(const CandyTaskStarGiftOne& gift) {
    // Named by stars, not by position, so gifts can be reordered without losing what was taken.
    // Two gifts with equal stars would share one record.
    return "have_award_" + PF::tostring(gift.pub_stars);
}

/// Both files keep an empty line after each record.
std::string record(const std::string& name, const auto& value) {
    return PF::create_key(name, value) + "\n";
}

saved::Verdict judge_gifts(std::string_view gifts) {
    // Built once, on the first call, as the gift table never changes while the game runs.
    static const std::vector<saved::KnownRecord> records = [] {
        std::vector<saved::KnownRecord> flags;
        for (const CandyTaskStarGiftOne& gift : kStarGifts) {
            flags.push_back({record_name(gift), saved::Holds::flag});
        }
        return flags;
    }();
    return saved::judge_records(gifts, records);
}

saved::Verdict judge_task(std::string_view task) {
    static const std::vector<saved::KnownRecord> records = [] {
        std::vector<saved::KnownRecord> counts;
        for (const CountRecord& record : kCountRecords) {
            counts.push_back({record.name, saved::Holds::whole_number});
        }
        // With the eight counts this makes nine records, and a file that lacks some of them is
        // judged incomplete.
        counts.push_back({kAwardRecord, saved::Holds::flag});
        return counts;
    }();
    return saved::judge_records(task, records);
}

}  // namespace

CandyTask::CandyTask() : pub_star_gifts(std::begin(kStarGifts), std::end(kStarGifts)) {}

void CandyTask::of_load() {
    // The gifts have to be read before the task: picking a task calls `of_save`, which writes both
    // files, and flags not yet read would be written as not taken.
    const std::string gifts = saved::read(kGiftFile, {.judge = judge_gifts});
    for (CandyTaskStarGiftOne& gift : pub_star_gifts) {
        // Flags are only ever raised here, so a gift already marked in memory stays taken whatever
        // the file holds.
        if (saved::flag(gifts, record_name(gift))) gift.ib_have_award = true;
    }

    // A damaged task is read as any other, so that a reward taken stays taken.
    const std::string task = saved::read(today_file(), {.judge = judge_task});
    if (task.size() < kShortestTaskFile) {
        of_pick_today_task();
        of_save();
        return;
    }
    // Replaces all eight counts, targets included, so nothing of an earlier task is left in them.
    for (const auto& [name, member] : kCountRecords) this->*member = saved::count(task, name);
    if (saved::flag(task, kAwardRecord)) today_have_award = true;
}

void CandyTask::of_save() const {
    std::string gifts;
    for (const CandyTaskStarGiftOne& gift : pub_star_gifts) {
        gifts += record(record_name(gift), saved::flag_text(gift.ib_have_award));
    }
    PF::save_string(kGiftFile, gifts);

    std::string task;
    for (const auto& [name, member] : kCountRecords) task += record(name, this->*member);
    task += record(kAwardRecord, saved::flag_text(today_have_award));
    PF::save_string(today_file(), task);
}

int CandyTask::of_get_star_gift_index(long /*stars*/) const {
    // With the gifts for 5 and 10 stars taken, this gives 2, the gift for 15. The result does not
    // tell whether the player has those 15 stars.
    for (int index = 0; index < std::ssize(pub_star_gifts); ++index) {
        if (!pub_star_gifts[index].ib_have_award) return index;
    }
    return -1;
}

void CandyTask::of_pick_today_task() {
    // Clears every target first, so that exactly one is above 0 afterwards even if a task was set
    // before.
    for (const TaskKind& kind : kTaskKinds) this->*kind.target = 0;
    // The draw is used directly as an index, so with four kinds it has to lie between 0 and 3.
    const TaskKind& picked = kTaskKinds[PF::rand_long(std::ssize(kTaskKinds))];
    this->*picked.target = picked.amount;
}
