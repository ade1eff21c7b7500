/*
 * Checks how judge_records sorts saved text into whole, incomplete or damaged against a table of
 * known records. One test runs through a table of literal texts, and a second passes texts with
 * NUL bytes, which need an explicit length. Both share the same record table, and neither touches
 * a file or changes shared state, so they can run in any order.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/progress/SavedValues.h"

namespace {

using saved::Holds;
using saved::Verdict;

// The name coins is also the beginning of coins_total, so a reader that compared just the start of
// a tag would confuse the two. The kinds matter as well: 1.5 is refused for coins, while .5 is
// accepted for rate.
const saved::KnownRecord kRecords[] = {
    {"coins", Holds::whole_number},
    {"coins_total", Holds::whole_number},
    {"rate", Holds::real_number},
    {"taken", Holds::flag},
};

struct Case {
    const char* text;
    Verdict verdict;
};

constexpr Verdict kWhole = Verdict::whole;
constexpr Verdict kIncomplete = Verdict::incomplete;
constexpr Verdict kDamaged = Verdict::damaged;

}  // namespace

// Damage outranks absence: [coins]twelve[coins] also lacks three records, yet it is damaged and
// not incomplete. At least one known record has to be present, so [other]1[other] is damaged too.
// A repeated name is tolerated if the table does not know it.
TEST(SavedRecords, AreWholeWhenEachKnownOneIsThereHoldingWhatItsWriterWrites) {
    const Case cases[] = {
        // As the writers write them: with "\r\n", "\r\n\n" or nothing after each record.
        {"[coins]12[coins]\r\n[coins_total]3[coins_total]\r\n[rate]1.5[rate]\r\n"
         "[taken]true[taken]\r\n",
         kWhole},
        {"[coins]-3[coins]\r\n\n[coins_total]0[coins_total]\r\n\n[rate]1e+06[rate]\r\n\n"
         "[taken]false[taken]\r\n\n",
         kWhole},
        {"[coins]0[coins][coins_total]7[coins_total][rate]-2.5e-07[rate][taken]true[taken]",
         kWhole},
        // In any order, and with records of no owner, some twice.
        {"\n\n[rate].5[rate][taken]true[taken][newer]1[newer][coins_total]1[coins_total]\n"
         "[newer]x y\nz[newer][coins]1[coins]",
         kWhole},
        // Older or cut at the end of a record: some are missing.
        {"[coins]12[coins]\r\n[coins_total]3[coins_total]\r\n[rate]1.5[rate]\r\n", kIncomplete},
        {"[taken]true[taken]", kIncomplete},
        {"[newer]x y\nz[newer]\r\n[coins]4[coins]", kIncomplete},
        {"\n\n[rate]1e+06[rate]\r\n", kIncomplete},

        {"", kDamaged},
        {"\r\n\n", kDamaged},
        {"[other]1[other]", kDamaged},
        // What no writer of these records writes.
        {"[coins]twelve[coins]", kDamaged},
        {"[coins]1.5[coins]", kDamaged},
        {"[coins][coins]", kDamaged},
        {"[coins] 12[coins]", kDamaged},
        {"[coins]-[coins]", kDamaged},
        {"[rate]1e[rate]", kDamaged},
        {"[rate]e5[rate]", kDamaged},
        {"[rate]-.[rate]", kDamaged},
        {"[taken]True[taken]", kDamaged},
        {"[taken]true\r\n[taken]", kDamaged},
        // A record of the owner twice.
        {"[coins]1[coins]\n[coins]2[coins]", kDamaged},
        {"[coins]1[coins][coins_total]3[coins_total][rate]3.[rate][taken]true[taken][rate]3.[rate]",
         kDamaged},
        // Broken, unclosed or nested tags, or something between records.
        {"[coins12[coins]", kDamaged},
        {"[coins]12[coins", kDamaged},
        {"[coins]12", kDamaged},
        {"[coins]12[coin]", kDamaged},
        {"coins]12[coins]", kDamaged},
        {"[coins]12[coins]x", kDamaged},
        {"[coins]12[coins] [taken]true[taken]", kDamaged},
        {"[]1[]", kDamaged},
        {"[co\nins]1[co\nins]", kDamaged},
        {"[coins]1]2[coins]", kDamaged},
        {"[outer][coins]1[coins][outer]", kDamaged},
        {"[coins]12[coins]\r\n[taken]true[tak", kDamaged},
    };
    for (const Case& one : cases) {
        // The quotes make an empty or blank text visible in a failure message.
        EXPECT_EQ(saved::judge_records(one.text, kRecords), one.verdict) << '"' << one.text << '"';
    }
}

TEST(SavedRecords, NeverHoldANulByte) {
    const std::string records("[coins]1[coins]\r\n", 17);
    EXPECT_EQ(saved::judge_records(records, kRecords), kIncomplete);
    // The lengths keep the bytes after the NUL. Built from the bare literal, the first string
    // would end at [coins]1 and be damaged merely for its missing closing tag.
    for (const std::string& damaged :
         {std::string("[coins]1\0[coins]", 16), std::string("[co\0ins]1[co\0ins]", 17),
          records + std::string(1, '\0'), std::string(40, '\0')}) {
        EXPECT_EQ(saved::judge_records(damaged, kRecords), kDamaged);
    }
}
