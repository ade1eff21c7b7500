/*
 * Checks which names count as the game's saves, which leftovers the folder's lock sweeps away, and
 * what a running game does once its folder has been deleted. The first test drives a game and
 * looks at the files it leaves; the others take the lock on a temporary folder and compare what
 * remains. Leftovers have to be written before the lock is taken, because taking it does the
 * sweeping.
 */
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/DataFolder.h"
#include "engine/base/Files.h"
#include "harness/Journey.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"
#include "support/LockHolder.h"
#include "support/LogCapture.h"
#include "support/SavingVisits.h"
#include "support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

TEST(GameDataFolder, EveryFileThatTheGameWritesIsOneOfItsSaves) {
    const TempDir folder;
    saving_visits::comePastTheFirstDoor(folder);
    Journey game(saving_visits::options(folder, 1));
    saving_visits::doEverythingThatSaves(game);
    g->of_facebook_save_data();

    const std::set<std::string> names = namesIn(folder.path());
    // Without this floor the loop would also pass on a nearly empty folder, where it has little to
    // check.
    EXPECT_GE(names.size(), 13u) << testing::PrintToString(names);
    for (const std::string& name : names) {
        EXPECT_TRUE(DataFolder::isSave(name)) << name << " is missing from the game's saves";
    }
    EXPECT_FALSE(DataFolder::isSave("notes.txt"));
}

TEST(GameDataFolder, OnlyTheGamesOwnCutSavesAreRemoved) {
    const TempDataDir folder;
    // Each of these misses the swept form in its own way: no save's name in front, a save's name
    // that starts too late, or a whole save with no number and .tmp behind it.
    const std::set<std::string> kept = {"notes.2026.tmp", "my_candy_magic_save.100.2.tmp",
                                        "candy_magic_save.100"};
    // A save's name, a dot, a number and .tmp: without .1234.tmp the last one is user_data_kv.txt,
    // a save.
    const std::set<std::string> cut = {"candy_magic_save.100.77.tmp", "today_task_20260615.5.tmp",
                                       "user_data_kv.txt.1234.tmp"};
    for (const std::set<std::string>& names : {kept, cut}) {
        for (const std::string& name : names) folder.write(name, "x");
    }

    std::string trouble;
    const auto lock = DataFolder::lock(trouble);
    ASSERT_TRUE(lock) << trouble;
    std::set<std::string> expected = kept;
    expected.insert(".lock");
    EXPECT_EQ(namesIn(folder.path()), expected);
}

TEST(GameDataFolder, AGameWhoseFolderAnotherMadeAnewSaysSoOnceAndSavesNothingMore) {
    const TempDataDir folder;
    std::string trouble;
    const auto lock = DataFolder::lock(trouble);
    ASSERT_TRUE(lock) << trouble;
    PF::save_string("ib_music", "true");
    // The player deleted the folder to start again, and started the game again.
    fs::remove_all(folder.path());
    // The lock can be taken again although the first lock object is still alive, because its file
    // went with the folder.
    LockHolder other(folder.path());
    ASSERT_TRUE(other.holds());

    const LogCapture log;
    PF::save_string("ib_music", "false");
    PF::save_string("ib_sound", "false");
    // Two saves are refused but the text holds one message, so a second report would break the
    // comparison.
    EXPECT_EQ(log.text(), "the data folder " + folder.path().substr(0, folder.path().size() - 1) +
                              ", or its lock, was deleted while this copy of the game ran, and "
                              "another copy may have saved there since: this one saves nothing "
                              "more\n");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{".lock"});
}

TEST(GameDataFolder, ASaveNamedByADayAModelOrAGroupIsKnownByThatFormAlone) {
    // A day has exactly eight digits, so seven and nine both fail. The other two numbered forms
    // need at least one digit and allow nothing after the digits.
    const struct {
        const char* name;
        bool isSave;
    } names[] = {
        {"today_task_20260615", true},      {"today_task_19700101", true},
        {"today_task_mine.2026", false},    {"today_task_2026061", false},
        {"today_task_202606150", false},    {"today_task_", false},
        {"tolva_candy_save2_001", true},    {"tolva_candy_save2_7", true},
        {"tolva_candy_save2_", false},      {"tolva_candy_save2_001.bak", false},
        {"group_played_0", true},           {"group_played_12", true},
        {"group_played_", false},           {"group_played_1a", false},
        {"candy_magic_save.100", true},     {"candy_magic_save.1000", false},
        {"my_candy_magic_save.100", false}, {"user_data_kv.txt", true},
    };
    const TempDataDir folder;
    for (const auto& [name, isSave] : names) {
        EXPECT_EQ(DataFolder::isSave(name), isSave) << name;
        // The sweep has to follow the same table: today_task_2026061.12.tmp stays, as its day is
        // one digit short.
        folder.write(std::string(name) + ".12.tmp", "cut");
    }

    std::string trouble;
    const auto lock = DataFolder::lock(trouble);
    ASSERT_TRUE(lock) << trouble;
    std::set<std::string> expected{".lock"};
    for (const auto& [name, isSave] : names) {
        if (!isSave) expected.insert(std::string(name) + ".12.tmp");
    }
    EXPECT_EQ(namesIn(folder.path()), expected);
}

TEST(GameDataFolder, AGameWhoseFolderWasDeletedLeavesTheSavesOfTheNextGameAsTheyAre) {
    const TempDataDir folder;
    std::string trouble;
    const auto lock = DataFolder::lock(trouble);
    ASSERT_TRUE(lock) << trouble;
    PF::save_string("candy_magic_save.100", "the first game's wallet");
    // The player deleted the folder to start again, and played another copy of the game, which
    // has ended.
    fs::remove_all(folder.path());
    // A process of its own gives up the lock when it ends. The first game therefore can't rely on
    // finding the lock in use to learn that the folder has changed hands.
    ChildProcess next([] {
        std::string refused;
        const auto taken = DataFolder::lock(refused);
        if (!taken) return 1;
        PF::save_string("candy_magic_save.100", "the next game's wallet");
        PF::save_string("ib_music", "false");
        return 0;
    });
    ASSERT_TRUE(ChildProcess::succeeded(next.wait()));

    const LogCapture log;
    PF::save_string("candy_magic_save.100", "the first game's later wallet");
    PF::save_string("ib_music", "true");
    // Both games write the same file names, so only the contents show whose save survived.
    EXPECT_EQ(folder.read("candy_magic_save.100"), "the next game's wallet");
    EXPECT_EQ(folder.read("ib_music"), "false");
    EXPECT_EQ(log.text(), "the data folder " + folder.path().substr(0, folder.path().size() - 1) +
                              ", or its lock, was deleted while this copy of the game ran, and "
                              "another copy may have saved there since: this one saves nothing "
                              "more\n");
}
