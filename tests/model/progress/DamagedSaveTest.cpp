/*
 * Checks what becomes of a save file that the game cannot fully read: its bytes are kept in a copy
 * beside it, the log names that copy, and a fresh save takes its place. A table pairs save files
 * with functions that act as one start of the game, and another table lists ways to spoil a file.
 * A test saves, spoils the file, starts again and looks at the folder. The last tests turn this
 * round and show that the game's own output, short or long, is not set aside. The clock is fixed
 * because some of the saves depend on the date.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <random>
#include <tuple>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/base/Clock.h"
#include "model/progress/CandyMagic.h"
#include "model/progress/CandyManager.h"
#include "model/progress/CandyTask.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;

/// A kind of save with what a player does to it: save it once, then start again and save.
struct Owner {
    const char* file;
    std::function<void()> save;
    std::function<void()> restartAndSave;
};

CandyStage threeLevels() {
    CandyStage stage;
    stage.of_init("[stage]true,screen/a\nfalse,screen/b\nfalse,screen/c[stage]");
    return stage;
}

// The stage is built anew and loaded on each call, so a second call behaves like a restart that
// finds the first call's file. That is why the same function can serve as both save and
// restartAndSave.
void winFirstLevel() {
    CandyStage stage = threeLevels();
    stage.of_load_stage();
    stage.pub_points[0].pub_stars = 3;
    stage.pub_points[1].ib_opened = true;
    stage.of_save_stage();
}

void earnCoins() {
    CandyMagic wallet;
    wallet.of_load();
    wallet.pub_money1 += 11;
    wallet.of_save();
}

// One call covers two files, the daily task and the star gifts, so the table below lists it twice.
void playLevel() {
    CandyTask task;
    task.of_load();
    ++task.today_real_play;
    task.pub_star_gifts[0].ib_have_award = true;
    task.of_save();
}

// Signing in writes its own file, which is why no of_save follows here.
void signIn() {
    CandyMagic wallet;
    wallet.of_load();
    wallet.of_everyday_signed_do();
}

// The date in the daily task's name is the day that the fixture sets on the clock. If one changes,
// the other must follow.
const Owner kOwners[] = {
    {"candy_magic_save.100", earnCoins, earnCoins},
    {"tolva_candy_save2_001", winFirstLevel, winFirstLevel},
    {"today_task_20150305", playLevel, playLevel},
    {"star_gift_award", playLevel, playLevel},
    {"signed_days_count", signIn, signIn},
};

std::string randomBytes(const std::string&) {
    // The generator keeps its default seed, so each run gets the same 4096 bytes and a failure can
    // be repeated.
    std::mt19937 random;
    std::string bytes(4096, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

/// The first tag, or the first field of a line, loses a character.
std::string brokenRecord(const std::string& bytes) {
    std::string broken = bytes;
    // In a tagged save this is the end of the first tag, so "[date]2015" becomes "[date2015". In
    // the progress save it is the first comma, so "1,true" becomes "1true".
    const size_t end = broken.find_first_of("],");
    if (end != std::string::npos) broken.erase(end, 1);
    return broken;
}

/// Cut inside the record that holds the middle byte, as a crash may leave it.
std::string cutInARecord(const std::string& bytes) {
    const size_t middle = bytes.size() / 2;
    // The search runs backwards from the middle and the cut falls just after the bracket it finds,
    // so the text ends in a tag that has no name. In "[a]1[a]" the middle is 3, the bracket is at
    // 0, and "[" is left. Progress lines have no brackets and are cut at the middle byte itself.
    const size_t tag = bytes.rfind('[', middle);
    return bytes.substr(0, tag == std::string::npos ? middle : tag + 1);
}

/// What a save holds once damaged, and what the log says of it.
struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> bytes;
    // The words that follow the path in the log. Most kinds of damage share this default, while an
    // empty and an oversized file each have their own.
    const char* says = "does not parse";
};

const Damage kDamages[] = {
    {"random bytes", randomBytes},
    {"NUL bytes", [](const std::string& bytes) { return std::string(bytes.size(), '\0'); }},
    {"nothing", [](const std::string&) { return std::string(); }, "is empty"},
    {"a broken record", brokenRecord},
    {"its first half cut inside a record", cutInARecord},
    // Line ends that would read as nothing, were it read.
    {"more bytes than any save",
     [](const std::string& bytes) { return bytes + std::string(2 << 20, '\n'); }, "is larger than"},
};

class DamagedSave : public testing::Test {
protected:
    DamagedSave() {
        // The date is part of a file name and of the sign-in record, so the time zone must not
        // depend on the machine.
        setenv("TZ", "UTC0", 1);
        engine::clock::set(1'425'556'800);  // Noon UTC on 5 March 2015.
        g->is_model = "001";
    }

    static std::vector<std::string> namesBeside(const TempDir& folder, const std::string& file) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            // The dot after the name leaves out the save itself and lets through just the copies,
            // such as "star_gift_award.damaged".
            if (name.starts_with(file + ".")) names.push_back(name);
        }
        return names;
    }

    /// Lets the owner read `text` as `readsAsItStands` checks, and then every owner save twice:
    /// one copy of it is kept, named for `kind`, and the log says `why` once.
    static void expectReadAndKeptOnce(const std::string& file, const std::string& text,
                                      const std::function<void()>& readsAsItStands,
                                      const std::string& kind, const std::string& why) {
        const TempDataDir folder;
        folder.write(file, text);
        const LogCapture log;

        // This check must run first, while the file still holds the given text. The saves below
        // replace it.
        readsAsItStands();
        // Every owner runs, not just the one whose file was written, so an unrelated save that
        // complains would spoil the exact log match. The second round starts from the files of the
        // first and would reveal a second copy or a repeated message.
        for (const Owner& owner : kOwners) owner.restartAndSave();
        for (const Owner& owner : kOwners) owner.restartAndSave();
        const std::string path = folder.path() + file;
        EXPECT_THAT(namesBeside(folder, file), testing::ElementsAre(file + "." + kind));
        EXPECT_EQ(folder.read(file + "." + kind), text);
        EXPECT_EQ(log.text(), path + " " + why + "; it is kept as " + path + "." + kind + "\n");
    }
};

}  // namespace

// Runs 5 owners against 6 kinds of damage, each pair in a folder of its own, so no copy from an
// earlier case can be mistaken for this one.
TEST_F(DamagedSave, IsKeptBesideItselfBeforeTheNextSave) {
    for (const Owner& owner : kOwners) {
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(std::string(owner.file) + " holding " + damage.name);
            const TempDataDir folder;
            owner.save();
            // The damage is made from a real save, so a broken record differs from a good one by a
            // single character.
            const std::string damaged = damage.bytes(folder.read(owner.file));
            folder.write(owner.file, damaged);
            // Capturing starts after the first save, so the log holds just what the restart says.
            const LogCapture log;

            owner.restartAndSave();
            EXPECT_THAT(namesBeside(folder, owner.file),
                        testing::ElementsAre(std::string(owner.file) + ".damaged"));
            EXPECT_EQ(folder.read(std::string(owner.file) + ".damaged"), damaged);
            // The restart must also have put a new save in place of the damaged one, not merely
            // copied it.
            EXPECT_NE(folder.read(owner.file), damaged);
            const std::string path = folder.path() + owner.file;
            // The table holds only the beginning of some messages, such as "is larger than", so
            // the log is searched for it.
            EXPECT_TRUE(log.contains(path + " " + damage.says)) << log.text();
            EXPECT_TRUE(log.contains("; it is kept as " + path + ".damaged\n"));
        }
    }
}

TEST_F(DamagedSave, IsKeptWhenAFolderStandsInItsPlace) {
    for (const Owner& owner : kOwners) {
        SCOPED_TRACE(owner.file);
        const TempDataDir folder;
        owner.save();
        const std::string path = folder.path() + owner.file;
        // The file has to go first, because a folder cannot be created under a name that is taken.
        fs::remove(path);
        fs::create_directory(path);
        // A file inside shows that the folder was moved with its contents, since an emptied or
        // recreated folder would lack it.
        folder.write(std::string(owner.file) + "/inside", "kept");

        owner.restartAndSave();
        EXPECT_TRUE(fs::is_regular_file(path));
        EXPECT_EQ(folder.read(std::string(owner.file) + ".unreadable/inside"), "kept");
    }
}

TEST_F(DamagedSave, IsKeptWhenItCannotBeRead) {
    for (const Owner& owner : kOwners) {
        SCOPED_TRACE(owner.file);
        const TempDataDir folder;
        owner.save();
        const std::string earlier = folder.read(owner.file);
        const std::string path = folder.path() + owner.file;
        // Mode 0 takes away the read permission. A process run by root would read the file all the
        // same, which is why the restart goes through runUnprivileged.
        chmod(path.c_str(), 0);

        runUnprivileged(owner.restartAndSave, {folder.path()});
        // The renamed file still has mode 0, so the test must give itself access before it can
        // compare the contents.
        chmod((path + ".unreadable").c_str(), 0600);
        EXPECT_EQ(folder.read(std::string(owner.file) + ".unreadable"), earlier);
        // A new save has been written under the old name.
        EXPECT_NE(folder.read(owner.file), "");
    }
}

TEST_F(DamagedSave, AnOlderOrShorterSaveIsReadAsItStandsAndKeptAsideOnce) {
    struct Older {
        const char* file;
        const char* text;
        std::function<void()> readsAsItStands;
    };
    const Older saves[] = {
        {"candy_magic_save.100", "[pub_money1]25[pub_money1]\r\n[pub_life]3[pub_life]\r\n",
         [] {
             CandyMagic wallet;
             wallet.of_load();
             EXPECT_EQ(wallet.pub_money1, 25);
             EXPECT_EQ(wallet.pub_life, 3);
             // Records that are absent count as 0 here. They do not get a new player's 100 and 1,
             // which the test of the short wallet expects.
             EXPECT_EQ(wallet.pub_money2, 0);
             EXPECT_EQ(wallet.of_get_magic("hammer").pub_count, 0);
         }},
        {"candy_magic_save.100",
         "[pub_money1]7[pub_money1]\r\n[pub_money2]100[pub_money2]\r\n[pub_life]5[pub_life]\r\n"
         "[last_life_second]0[last_life_second]\r\n[pub_can_goon_times]1.5[pub_can_goon_times]\r\n"
         "[cross]2[cross][exchange]4[exchange][exchange_count_total_checked]1"
         "[exchange_count_total_checked]",
         [] {
             CandyMagic wallet;
             wallet.of_load();
             EXPECT_EQ(wallet.pub_money1, 7);
             // The text says 1.5, and the whole number in front of the point is what counts.
             EXPECT_EQ(wallet.pub_can_goon_times, 1);
             EXPECT_EQ(wallet.of_get_magic("cross").pub_count, 2);
             // The cross has a stock but no checked total, so the total is 0, while the exchange
             // beside it has both and reads as 1.
             EXPECT_EQ(wallet.of_get_magic("cross").pub_count_total_checked, 0);
             EXPECT_EQ(wallet.of_get_magic("exchange").pub_count_total_checked, 1);
             EXPECT_EQ(wallet.of_get_magic("same").pub_count, 0);
         }},
        {"today_task_20150305",
         "[today_target_play]10[today_target_play]\r\n\n[today_real_play]4[today_real_play]\r\n\n",
         [] {
             CandyTask task;
             task.of_load();
             EXPECT_EQ(task.today_target_play, 10);
             EXPECT_EQ(task.today_target_succ + task.today_target_3star, 0);
             EXPECT_EQ(task.today_real_play, 4);
             EXPECT_FALSE(task.today_have_award);
         }},
        {"star_gift_award", "[have_award_5]true[have_award_5]\r\n\n",
         [] {
             CandyTask task;
             task.of_load();
             // The gift named 5 is already taken, so the index moves past 0 to the next one.
             EXPECT_EQ(task.of_get_star_gift_index(0), 1);
         }},
        {"signed_days_count", "[date]20150304[date]\r\n",
         [] {
             CandyMagic wallet;
             // The saved date is the day before the fixture's, so the streak goes on. With no
             // count in the file it goes on from 0, which makes today day 1.
             EXPECT_EQ(wallet.of_everyday_signed_count(), 1);
             EXPECT_EQ(wallet.of_everyday_signed_do(), 1);
         }},
        // From a list of two levels.
        {"tolva_candy_save2_001", "1,true,3,500,0,false\n2,true,1,20,0,false",
         [] {
             CandyStage stage = threeLevels();
             stage.of_load_stage();
             // The two saved lines give 3 + 1 = 4 stars. The third level has no line and stays
             // closed, as the list has it.
             EXPECT_EQ(stage.of_get_star_count_all(), 4);
             EXPECT_TRUE(stage.pub_points[1].ib_opened);
             EXPECT_FALSE(stage.pub_points[2].ib_opened);
         }},
    };
    for (const Older& save : saves) {
        SCOPED_TRACE(save.text);
        expectReadAndKeptOnce(save.file, save.text, save.readsAsItStands, "incomplete",
                              "lacks some of what the game always writes");
    }
}

TEST_F(DamagedSave, AWalletTooShortToCountIsANewPlayersAndKeptAsideOnce) {
    const TempDataDir folder;
    // These 19 characters are too few to be taken as a wallet, so the 123 is ignored and the
    // player starts with 100, 5 lives and 1 hammer.
    const std::string shortWallet = "[hammer]123[hammer]";
    folder.write("candy_magic_save.100", shortWallet);
    CandyMagic wallet;
    wallet.of_load();
    EXPECT_EQ(std::tuple(wallet.pub_money2, wallet.pub_life), std::tuple(100, 5));
    EXPECT_EQ(wallet.of_get_magic("hammer").pub_count, 1);

    // The first call sets the short file aside. The second finds a full wallet and must not add
    // another copy.
    earnCoins();
    earnCoins();
    EXPECT_THAT(namesBeside(folder, "candy_magic_save.100"),
                testing::ElementsAre("candy_magic_save.100.incomplete"));
    EXPECT_EQ(folder.read("candy_magic_save.100.incomplete"), shortWallet);
}

TEST_F(DamagedSave, WhatItsWriterNeverWritesIsReadAsItStandsAndKeptAsideOnce) {
    // Writes each level as its stars and then + for open or - for closed, so "3+1+0-" is three
    // levels with the last one closed.
    const auto stars = [] {
        CandyStage stage = threeLevels();
        stage.of_load_stage();
        std::string stars;
        for (const CandyStagePoint& level : stage.pub_points) {
            stars += std::to_string(level.pub_stars) + (level.ib_opened ? "+" : "-");
        }
        return stars;
    };
    const auto levelsRead = [stars](std::string expected) {
        // Both values are captured by copy, because the check runs long after levelsRead has
        // returned.
        return [stars, expected] { EXPECT_EQ(stars(), expected); };
    };
    // One good line for each level of the list, so whatever a case adds to it is the only thing
    // wrong.
    const std::string levels = "1,true,3,500,0,false\n2,true,1,20,0,false\n3,false,0,0,0,false";
    // These files are set aside, yet their values still count. Stars are brought into the range 0
    // to 3, so a saved 4 reads as 3 and a saved -1 as 0. Lines numbered 0 or 4 match no level and
    // change nothing. When level 1 has two lines and the others none, the result is "2+0-0-".
    const struct {
        const char* file;
        std::string text;
        std::function<void()> readsAsItStands;
    } saves[] = {
        // A level twice: the later line counts.
        {"tolva_candy_save2_001", levels + "\n1,true,0,0,0,false", levelsRead("0+1+0-")},
        {"tolva_candy_save2_001", "1,true,3,500,0,false\n1,true,2,500,0,false",
         levelsRead("2+0-0-")},
        // A level beyond the list, as a longer list's progress has.
        {"tolva_candy_save2_001", levels + "\n4,true,2,70,0,false", levelsRead("3+1+0-")},
        {"tolva_candy_save2_001", levels + "\n0,true,2,70,0,false", levelsRead("3+1+0-")},
        // More stars than a level gives.
        {"tolva_candy_save2_001", "1,true,4,500,0,false\n2,true,1,20,0,false\n3,false,0,0,0,false",
         levelsRead("3+1+0-")},
        {"tolva_candy_save2_001", "1,true,3,500,0,false\n2,true,-1,20,0,false\n3,true,0,0,0,false",
         levelsRead("3+0+0+")},
        // A record twice: the first counts.
        {"candy_magic_save.100",
         "[pub_money1]40[pub_money1]\r\n[pub_life]2[pub_life]\r\n[pub_money1]0[pub_money1]\r\n",
         [] {
             CandyMagic wallet;
             wallet.of_load();
             EXPECT_EQ(std::tuple(wallet.pub_money1, wallet.pub_life), std::tuple(40, 2));
         }},
        {"signed_days_count", "[date]20150304[date]\r\n[count]3[count]\r\n[count]6[count]\r\n",
         [] { EXPECT_EQ(CandyMagic().of_everyday_signed_count(), 4); }},
        {"today_task_20150305",
         "[today_target_succ]7[today_target_succ]\r\n\n[today_have_award]true[today_have_award]"
         "\r\n\n[today_have_award]false[today_have_award]\r\n\n",
         [] {
             CandyTask task;
             task.of_load();
             EXPECT_EQ(task.today_target_succ, 7);
             EXPECT_TRUE(task.today_have_award);
         }},
        {"star_gift_award",
         "[have_award_5]true[have_award_5]\r\n\n[have_award_5]false[have_award_5]",
         [] {
             CandyTask task;
             task.of_load();
             EXPECT_EQ(task.of_get_star_gift_index(0), 1);
         }},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.text);
        // The copy is called damaged here, not incomplete, because the text holds something its
        // writer would not write, even though it can be read.
        expectReadAndKeptOnce(save.file, save.text, save.readsAsItStands, "damaged",
                              "does not parse");
    }
}

TEST_F(DamagedSave, WhatTheGameSavesIsNeverTakenForDamage) {
    for (const Owner& owner : kOwners) {
        SCOPED_TRACE(owner.file);
        const TempDataDir folder;
        owner.save();
        // The first restart reads what the save wrote, and the second reads what the first restart
        // wrote.
        owner.restartAndSave();
        owner.restartAndSave();
        EXPECT_THAT(namesBeside(folder, owner.file), testing::IsEmpty());
    }
    // The shortest texts that a new player's saves hold.
    const TempDataDir folder;
    // A list of one level gives a progress file of a single line.
    CandyStage one;
    one.of_init("[stage]true,screen/a[stage]");
    one.of_save_stage();
    CandyStage again;
    again.of_init("[stage]true,screen/a[stage]");
    again.of_load_stage();
    again.of_save_stage();
    CandyTask task;
    task.of_load();
    task.of_load();
    task.of_save();
    // The progress file and the two files of the daily task make 3. A copy set aside would raise
    // the number.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 3);
}

TEST_F(DamagedSave, NoFormOfWhatTheGameSavesIsTakenForDamage) {
    const TempDataDir folder;
    const LogCapture log;
    // A list of 125 levels in which only the first starts open.
    std::string stages = "[stage]true,screen/level_001";
    for (int level = 2; level <= 125; ++level)
        stages += "\nfalse,screen/level_" + std::to_string(level);
    stages += "[stage]";
    // Loads and saves the three owners in turn. It runs after each change below, so every form is
    // read back by a new object and written once more.
    const auto readAndSaveEach = [&] {
        CandyMagic wallet;
        wallet.of_load();
        wallet.of_everyday_signed_count();
        wallet.of_save();
        CandyTask task;
        task.of_load();
        task.of_save();
        CandyStage stage;
        stage.of_init(stages);
        stage.of_load_stage();
        stage.of_save_stage();
    };

    // A wallet after many levels, with each booster used up in turn.
    for (const auto& [name, unused] : CandyMagic().pub_magics) {
        CandyMagic wallet;
        wallet.of_load();
        wallet.pub_money1 = 987'654;
        wallet.pub_life = 42;
        wallet.pub_can_goon_times = 1;
        wallet.life_free_second = 2'000'000'000;
        for (auto& [other, booster] : wallet.pub_magics) {
            booster.pub_count = 99;
            booster.pub_count_total_checked = 12;
        }
        // This must follow the loop above, which sets every booster to 99, so that exactly one is
        // used up while the rest keep two digits.
        wallet.of_get_magic(name).pub_count = 0;
        wallet.of_save();
        readAndSaveEach();
    }
    // Each day of a sign-in streak.
    for (int day = 1; day <= 7; ++day) {
        CandyMagic wallet;
        wallet.of_load();
        // The streak grows only if the clock moves on by one day, 86,400 seconds, at the end of
        // each round. After seven rounds the days 1 to 7 have all been saved and read.
        EXPECT_EQ(wallet.of_everyday_signed_do(), day);
        readAndSaveEach();
        engine::clock::advance(86'400);
    }
    // Each kind of daily task done and paid, and the star gifts taken one after another.
    for (int kind = 0; kind < 17; ++kind) {
        CandyTask task;
        task.of_load();
        task.today_real_play = task.today_real_succ = 100 + kind;
        task.today_real_use_magic = task.today_real_3star = 1000 * kind;
        // Even rounds save true and odd rounds false, so both spellings are read back.
        task.today_have_award = kind % 2 == 0;
        task.pub_star_gifts[kind].ib_have_award = true;
        task.of_save();
        readAndSaveEach();
        engine::clock::advance(86'400);
    }
    // Progress through every level.
    CandyStage stage;
    // The stage is filled without loading, so the save below replaces the progress that earlier
    // rounds left.
    stage.of_init(stages);
    for (CandyStagePoint& level : stage.pub_points) {
        level.ib_opened = true;
        level.pub_stars = 3;
        level.pub_score_max = 1'234'567;
    }
    stage.of_save_stage();
    readAndSaveEach();

    // The clock has moved through many days and left several daily files, so the whole folder is
    // searched instead of a list of names.
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename();
        EXPECT_FALSE(name.ends_with(".damaged") || name.ends_with(".unreadable") ||
                     name.ends_with(".incomplete"))
            << name;
    }
    // A copy would also have been logged, so this catches one that has a different ending.
    EXPECT_FALSE(log.contains("kept as")) << log.text();
}
