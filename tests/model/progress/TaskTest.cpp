/*
 * Checks the daily task and the star gifts, mostly by saving with one CandyTask and loading with a
 * fresh one, so that nothing but the files can carry state across. The day's task lives in a file
 * named after the date, the gifts in one without a date. A controlled clock moves the tests from
 * day to day, and the seeded random generator makes the drawn task predictable. The last test
 * needs neither files nor clock and works on a CandyTask in memory.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "model/progress/CandyTask.h"
#include "services/PF.h"
#include "support/TempDataDir.h"

namespace {

constexpr int kDay = 86'400;

class Tasks : public testing::Test {
protected:
    Tasks() {
        // The date in the file name depends on the time zone, so it is fixed to UTC. Noon leaves
        // twelve hours to midnight on either side.
        setenv("TZ", "UTC0", 1);
        engine::clock::set(1'425'556'800);  // Noon on 5 March 2015.
    }

    static CandyTask loaded() {
        CandyTask task;
        task.of_load();
        return task;
    }

    const TempDataDir saves;
};

// The order is that of the kinds table below, where one entry of four is above zero.
std::vector<int> targets(const CandyTask& task) {
    return {task.today_target_play, task.today_target_succ, task.today_target_3star,
            task.today_target_use_magic};
}

}  // namespace

TEST_F(Tasks, EachDayDrawsOneTaskAndKeepsIt) {
    const std::vector<int> kinds[] = {{10, 0, 0, 0}, {0, 7, 0, 0}, {0, 0, 5, 0}, {0, 0, 0, 1}};
    for (int day = 0; day < 20; ++day) {
        // Seeding twice replays the same number: the first draw looks up which kind is due, the
        // second happens inside of_load. The test therefore relies on of_load taking its choice
        // from the first number.
        PF::seed_random(day);
        const std::vector<int>& drawn = kinds[PF::rand_long(4)];
        PF::seed_random(day);
        EXPECT_EQ(targets(loaded()), drawn);
        // Loading again without a new seed has to give the same task, which shows that the first
        // load already stored what it drew.
        EXPECT_EQ(targets(loaded()), drawn);
        engine::clock::advance(kDay);
    }
}

TEST_F(Tasks, CountsLastForTheDayAndGiftsForGood) {
    CandyTask task;
    task.today_target_succ = 7;
    task.today_real_play = 4;
    task.today_real_succ = 3;
    task.today_real_use_magic = 2;
    task.today_real_3star = 1;
    task.today_have_award = true;
    task.pub_star_gifts[0].ib_have_award = true;
    task.of_save();
    // A load followed by a save must leave both files as they were, which the exact texts below
    // confirm.
    loaded().of_save();

    EXPECT_EQ(saves.read("today_task_20150305"),
              "[today_target_play]0[today_target_play]\r\n\n"
              "[today_target_succ]7[today_target_succ]\r\n\n"
              "[today_target_use_magic]0[today_target_use_magic]\r\n\n"
              "[today_target_3star]0[today_target_3star]\r\n\n"
              "[today_real_play]4[today_real_play]\r\n\n"
              "[today_real_succ]3[today_real_succ]\r\n\n"
              "[today_real_use_magic]2[today_real_use_magic]\r\n\n"
              "[today_real_3star]1[today_real_3star]\r\n\n"
              "[today_have_award]true[today_have_award]\r\n\n");
    std::string gifts = "[have_award_5]true[have_award_5]\r\n\n";
    for (const int stars :
         {10, 15, 20, 25, 30, 40, 50, 60, 80, 100, 120, 150, 180, 210, 250, 300}) {
        const std::string tag = "[have_award_" + std::to_string(stars) + "]";
        gifts.append(tag).append("false").append(tag).append("\r\n\n");
    }
    EXPECT_EQ(saves.read("star_gift_award"), gifts);

    // The new date has no file yet, so the counts start at 0. The gift file still says that gift 0
    // was taken, so the next one is 1.
    engine::clock::advance(kDay);
    const CandyTask tomorrow = loaded();
    EXPECT_EQ(tomorrow.today_real_play, 0);
    EXPECT_FALSE(tomorrow.today_have_award);
    EXPECT_EQ(tomorrow.of_get_star_gift_index(0), 1);
}

// The save goes to the file of the day on which it happens, not of the day on which the task was
// loaded. The next load on the new day then finds that file and draws nothing.
TEST_F(Tasks, AGameThatRunsPastMidnightCarriesItsTaskIntoTheNewDay) {
    CandyTask task = loaded();
    engine::clock::advance(kDay);
    task.today_real_play = 9;
    task.of_save();
    EXPECT_EQ(loaded().today_real_play, 9);
}

TEST_F(Tasks, ADamagedTaskIsReadRecordByRecordAndGiftsAsTheirRecordsSay) {
    // The first flag counts as true despite the space and the line break around it, while "True"
    // does not. Gift 0 is therefore taken and gift 1 is next.
    saves.write("star_gift_award",
                "[have_award_5] true\n[have_award_5][have_award_10]True[have_award_10]");
    const struct {
        const char* text;
        std::vector<int> targets;
        /// Levels played, levels won, and the reward taken.
        std::tuple<int, int, bool> done;
    } cases[] = {
        // A spelt-out count reads as 0; the task and its reward taken stand.
        {"[today_target_succ]7[today_target_succ][today_real_play]many[today_real_play]"
         "[today_real_succ]3[today_real_succ][today_have_award]true[today_have_award]",
         {0, 7, 0, 0},
         {0, 3, true}},
        // Twice the same record: the first counts.
        {"[today_target_3star]5[today_target_3star]\r\n\n[today_real_play]2[today_real_play]"
         "[today_real_play]9[today_real_play][today_have_award]false[today_have_award]",
         {0, 0, 5, 0},
         {2, 0, false}},
        // What is not there reads as 0, a target too: no task is drawn over it.
        {"[today_real_succ]3[today_real_succ][today_have_award]1[today_have_award]x",
         {0, 0, 0, 0},
         {0, 3, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        saves.write("today_task_20150305", c.text);
        const CandyTask task = loaded();
        EXPECT_EQ(task.of_get_star_gift_index(0), 1);
        EXPECT_EQ(targets(task), c.targets);
        EXPECT_EQ(std::tuple(task.today_real_play, task.today_real_succ, task.today_have_award),
                  c.done);

        // Saving replaces the task file with clean records, but the text as it was found must
        // survive in the copy. Loading again then shows that the values read from the damaged text
        // were saved and no new task was drawn.
        task.of_save();
        EXPECT_EQ(saves.read("today_task_20150305.damaged"), c.text);
        const CandyTask again = loaded();
        EXPECT_EQ(targets(again), c.targets);
        EXPECT_EQ(again.today_have_award, std::get<bool>(c.done));
        // Without this, the copy of one case would still be there when the next one looks for its
        // own.
        std::filesystem::remove(saves.path() + "today_task_20150305.damaged");
    }
}

// Unlike the damaged texts above, these are too small to be taken for a task, so a new one is
// drawn, with a single target above zero, and kept for the next load.
TEST_F(Tasks, ATaskTooShortToCountIsDrawnAgain) {
    for (const char* text : {"[a]1[a]\r\n", "x"}) {
        SCOPED_TRACE(text);
        saves.write("today_task_20150305", text);
        const std::vector<int> drawn = targets(loaded());
        EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](int target) { return target > 0; }),
                  1);
        EXPECT_EQ(targets(loaded()), drawn);
    }
}

// Twenty nines fit no 64-bit integer, so the count has to be capped and must not wrap around.
TEST_F(Tasks, AHugeCountStopsAtTheLimit) {
    saves.write("today_task_20150305", "[today_real_succ]99999999999999999999[today_real_succ]");
    EXPECT_EQ(loaded().today_real_succ, 1'000'000'000);
}

// Asking with 60 stars yields all 17 gifts in turn, even those named after 80 stars and more, and
// -1 once all are taken. The digits string together how many kinds of reward each gift holds: one
// for the first four, two for the next ten, six for the last three.
TEST(StarGifts, ComeOneAfterAnotherWhateverTheStars) {
    CandyTask task;
    std::string kindsOfReward;
    for (int index = 0; index < 17; ++index) {
        ASSERT_EQ(task.of_get_star_gift_index(60), index);
        task.pub_star_gifts[index].ib_have_award = true;
        kindsOfReward += std::to_string(task.pub_star_gifts[index].get_count_over_zero());
    }
    EXPECT_EQ(task.of_get_star_gift_index(375), -1);
    EXPECT_EQ(kindsOfReward, "11112222222222666");
}
