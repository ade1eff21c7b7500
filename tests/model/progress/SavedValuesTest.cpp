#include <string>

#include <gtest/gtest.h>

#include "model/progress/SavedValues.h"

namespace {

using saved::Holds;

const saved::KnownRecord kRecords[] = {
    {"coins", Holds::whole_number},
    {"coins_total", Holds::whole_number},
    {"rate", Holds::real_number},
    {"taken", Holds::flag},
};

struct Case {
    const char* text;
    bool sound;
};

}  // namespace

TEST(SavedRecords, AreSoundWhenEachKnownOneHoldsWhatItsWriterWrites) {
    const Case cases[] = {
        // As the writers write them: with "\r\n", "\r\n\n" or nothing after each record.
        {"[coins]12[coins]\r\n[rate]1.5[rate]\r\n[taken]true[taken]\r\n", true},
        {"[coins]-3[coins]\r\n\n[taken]false[taken]\r\n\n", true},
        {"[coins]0[coins][coins_total]7[coins_total]", true},
        {"\n\n[rate]1e+06[rate]\r\n", true},
        {"[rate]-2.5e-07[rate]", true},
        {"[rate].5[rate][rate]3.[rate]", true},
        // Older or shorter: a record is missing, or one of no owner is there too.
        {"[taken]true[taken]", true},
        {"[newer]x y\nz[newer]\r\n[coins]4[coins]", true},
        {"[coins]1[coins]\n[coins]2[coins]", true},

        {"", false},
        {"\r\n\n", false},
        {"[other]1[other]", false},
        // What no writer of these records writes.
        {"[coins]twelve[coins]", false},
        {"[coins]1.5[coins]", false},
        {"[coins][coins]", false},
        {"[coins] 12[coins]", false},
        {"[coins]-[coins]", false},
        {"[rate]1e[rate]", false},
        {"[rate]e5[rate]", false},
        {"[rate]-.[rate]", false},
        {"[taken]True[taken]", false},
        {"[taken]true\r\n[taken]", false},
        // Broken, unclosed or nested tags, or something between records.
        {"[coins12[coins]", false},
        {"[coins]12[coins", false},
        {"[coins]12", false},
        {"[coins]12[coin]", false},
        {"coins]12[coins]", false},
        {"[coins]12[coins]x", false},
        {"[coins]12[coins] [taken]true[taken]", false},
        {"[]1[]", false},
        {"[co\nins]1[co\nins]", false},
        {"[coins]1]2[coins]", false},
        {"[outer][coins]1[coins][outer]", false},
        {"[coins]12[coins]\r\n[taken]true[tak", false},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(saved::is_records_text(one.text, kRecords), one.sound) << '"' << one.text << '"';
    }
}

TEST(SavedRecords, NeverHoldANulByte) {
    const std::string records("[coins]1[coins]\r\n", 17);
    EXPECT_TRUE(saved::is_records_text(records, kRecords));
    for (const std::string& damaged :
         {std::string("[coins]1\0[coins]", 16), std::string("[co\0ins]1[co\0ins]", 17),
          records + std::string(1, '\0'), std::string(40, '\0')}) {
        EXPECT_FALSE(saved::is_records_text(damaged, kRecords));
    }
}
