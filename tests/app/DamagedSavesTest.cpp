#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/base/Files.h"
#include "harness/Journey.h"
#include "model/progress/CandyManager.h"
#include "services/AssetText.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/SavingVisits.h"
#include "support/TempDataDir.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;

/// The bytes of each save file, by its name.
using Saves = std::map<std::string, std::string>;

Saves savesIn(const TempDir& folder) {
    Saves saves;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        saves[entry.path().filename()] = engine::files::read(entry.path()).value_or("");
    }
    return saves;
}

/// Starts the game and does everything that saves. Gives the log from the home screen on.
std::string visit(const TempDir& folder, int number) {
    Journey game(saving_visits::options(folder, number));
    const LogCapture log;
    saving_visits::doEverythingThatSaves(game);
    return log.text();
}

/// The values that the owner of a save reads from it, once the game has loaded it. The game then
/// saves.
using LoadAndSave = std::string (*)();

std::string walletRead() {
    CandyMagic wallet;
    wallet.of_load();
    std::ostringstream values;
    values << wallet.pub_money1 << ' ' << wallet.pub_money2 << ' ' << wallet.pub_life << ' '
           << wallet.last_life_second << ' ' << wallet.last_tiger_second << ' '
           << wallet.last_discount_second << ' ' << wallet.life_free_second << ' '
           << wallet.pub_can_goon_times;
    for (const auto& [name, booster] : wallet.pub_magics) {
        values << ' ' << name << ' ' << booster.pub_count << ' ' << booster.pub_count_total_checked;
    }
    wallet.of_save();
    return values.str();
}

std::string progressRead() {
    g->is_model = "001";
    CandyStage stage;
    stage.of_init(asset_text::read("screen/stages_001"));
    stage.of_load_stage();
    std::ostringstream values;
    for (const CandyStagePoint& level : stage.pub_points) {
        values << level.ib_opened << level.pub_stars << ',' << level.pub_score_max << ','
               << level.pub_reserved << level.ib_reserved << ' ';
    }
    stage.of_save_stage();
    return values.str();
}

/// The saves that a player stands to lose most of.
const std::pair<const char*, LoadAndSave> kCutSaves[] = {{"candy_magic_save.100", walletRead},
                                                         {"tolva_candy_save2_001", progressRead}};

/// What the owner of a save reads from these bytes.
std::string valuesRead(const std::string& name, const std::string& bytes, LoadAndSave loadAndSave) {
    const TempDataDir folder;
    folder.write(name, bytes);
    return loadAndSave();
}

/// The names of the copies kept of a save, and their bytes.
Saves copiesOf(const TempDir& folder, const std::string& name) {
    Saves copies = savesIn(folder);
    std::erase_if(copies,
                  [&name](const auto& save) { return !save.first.starts_with(name + "."); });
    return copies;
}

/// Has the saves of a player who has played enough to own one of every kind.
class DamagedSaves : public testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        const TempDir folder;
        saving_visits::comePastTheFirstDoor(folder);
        visit(folder, 1);
        whole = savesIn(folder);

        using testing::Key;
        ASSERT_THAT(whole,
                    testing::IsSupersetOf({Key("TIGER_BUY_TIMES"), Key("candy_magic_save.100"),
                                           Key("group_played_1"), Key("ib_music"), Key("ib_sound"),
                                           Key("signed_days_count"), Key("star_gift_award"),
                                           Key("today_task_20260615"), Key("tolva_candy_save2_001"),
                                           Key("user_data_kv.txt")}));
        for (const auto& [name, bytes] : whole) {
            EXPECT_FALSE(name.ends_with(".damaged") || name.ends_with(".unreadable") ||
                         name.ends_with(".incomplete"))
                << "the game took its own save for damage: " << name;
        }
    }

    void restore(const TempDir& folder) const {
        for (const auto& [name, bytes] : whole) engine::files::replace(folder.path() + name, bytes);
    }

    /// Plays once for each file, with only that one damaged. The game then writes it anew, and
    /// keeps the damaged file beside it where it can tell the damage.
    void playWithEach(std::string (*damage)(const std::string& bytes)) const {
        for (const auto& [name, bytes] : whole) {
            SCOPED_TRACE(name);
            const TempDir folder;
            restore(folder);
            const std::string damaged = damage(bytes);
            ASSERT_TRUE(engine::files::replace(folder.path() + name, damaged));

            EXPECT_NO_THROW(visit(folder, 2));
            const Saves saves = savesIn(folder);
            EXPECT_NE(saves.at(name), damaged);
            // An empty store saves an empty file.
            if (damaged.empty() && name == "user_data_kv.txt") continue;
            EXPECT_TRUE(saves.contains(name + ".damaged") && saves.at(name + ".damaged") == damaged)
                << "the damaged file is lost";
        }
    }

    Saves whole;
};

TEST_F(DamagedSaves, APlayedWalletOrProgressCutAtAnyByteLosesNothingSilently) {
    for (const auto& [name, loadAndSave] : kCutSaves) {
        const std::string& bytes = whole.at(name);
        const std::string played = valuesRead(name, bytes, loadAndSave);
        int lost = 0;
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            SCOPED_TRACE(std::string(name) + " cut at " + std::to_string(cut));
            const TempDataDir folder;
            folder.write(name, bytes.substr(0, cut));
            if (loadAndSave() == played) continue;
            ++lost;
            EXPECT_THAT(copiesOf(folder, name),
                        testing::Contains(testing::Pair(testing::_, bytes.substr(0, cut))));
        }
        // Nearly every cut falls inside a record or a line, and some at their ends.
        EXPECT_GT(lost, 0);
    }
}

TEST_F(DamagedSaves, APlayedWalletOrProgressWithAnyByteFlippedLosesNothingSilently) {
    for (const auto& [name, loadAndSave] : kCutSaves) {
        const std::string& bytes = whole.at(name);
        const std::string played = valuesRead(name, bytes, loadAndSave);
        int kept = 0;
        for (size_t at = 0; at < bytes.size(); ++at) {
            // One bit of each byte, each bit in turn.
            std::string flipped = bytes;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << (at % 8)));
            SCOPED_TRACE(std::string(name) + " flipped at " + std::to_string(at));
            const TempDataDir folder;
            folder.write(name, flipped);
            if (loadAndSave() == played) continue;
            // A digit turned into another is a save that the game could have written: then every
            // value it holds is read, and saved again as it stood.
            if (folder.read(name) == flipped) continue;
            ++kept;
            EXPECT_THAT(copiesOf(folder, name),
                        testing::Contains(testing::Pair(testing::_, flipped)));
        }
        // Most flips break a tag, a line end or a field.
        EXPECT_GT(kept, 0);
    }
}

TEST_F(DamagedSaves, TheSameCutTwiceLeavesOneCopy) {
    for (const auto& [name, loadAndSave] : kCutSaves) {
        const std::string& bytes = whole.at(name);
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            SCOPED_TRACE(std::string(name) + " cut at " + std::to_string(cut));
            const TempDataDir folder;
            for (int time = 0; time < 2; ++time) {
                folder.write(name, bytes.substr(0, cut));
                loadAndSave();
            }
            EXPECT_LE(copiesOf(folder, name).size(), 1u);
        }
    }
}

TEST_F(DamagedSaves, TheGamePlaysWithAnyFileCutShort) {
    playWithEach([](const std::string& bytes) { return bytes.substr(0, bytes.size() / 3); });
}

TEST_F(DamagedSaves, TheGamePlaysWithAnyFileFullOfGarbage) {
    playWithEach([](const std::string&) {
        std::mt19937 random;
        std::string garbage(4096, '\0');
        for (char& byte : garbage) byte = static_cast<char>(random());
        return garbage;
    });
}

TEST_F(DamagedSaves, TheGamePlaysWithAnyFileZeroedOrEmptied) {
    playWithEach([](const std::string& bytes) { return std::string(bytes.size(), '\0'); });
    playWithEach([](const std::string&) { return std::string(); });
}

TEST_F(DamagedSaves, TheGamePlaysWithAnyFileWithABrokenRecord) {
    // The end of the first tag, or of the first field, or else the first character goes.
    playWithEach([](const std::string& bytes) {
        std::string broken = bytes;
        const size_t end = broken.find_first_of("],");
        broken.erase(end == std::string::npos ? 0 : end, 1);
        return broken;
    });
}

TEST_F(DamagedSaves, AFolderInThePlaceOfAnySaveIsKeptAside) {
    for (const auto& [name, bytes] : whole) {
        SCOPED_TRACE(name);
        const TempDir folder;
        restore(folder);
        // Not even root can read a folder as a file.
        const std::string path = folder.path() + name;
        fs::remove(path);
        fs::create_directory(path);
        ASSERT_TRUE(engine::files::replace(path + "/inside", "kept"));

        EXPECT_NO_THROW(visit(folder, 2));
        EXPECT_TRUE(fs::is_regular_file(path));
        EXPECT_EQ(engine::files::read(path + ".unreadable/inside"), "kept");
        EXPECT_EQ(savesIn(folder).size(), whole.size() + 1) << "a temporary file is left behind";
    }
}

TEST_F(DamagedSaves, AnUnreadableSaveIsKeptAside) {
    for (const auto& [name, bytes] : whole) {
        SCOPED_TRACE(name);
        const TempDir folder;
        restore(folder);
        const std::string path = folder.path() + name;
        chmod(path.c_str(), 0);

        const bool ran = runUnprivileged([&] { EXPECT_NO_THROW(visit(folder, 2)); },
                                         {folder.path()}, engine::files::assetsDir());
        if (!ran) return;
        chmod((path + ".unreadable").c_str(), 0600);
        EXPECT_EQ(engine::files::read(path + ".unreadable"), bytes);
        EXPECT_TRUE(engine::files::read(path));
    }
}

TEST_F(DamagedSaves, TheGamePlaysOnAFullDiskAndLosesNothingThatWasSaved) {
    const TempDir folder;
    restore(folder);
    std::string log;
    {
        const FullDisk disk(0);
        log = visit(folder, 2);
    }
    EXPECT_THAT(log, testing::HasSubstr("cannot write"));
    EXPECT_EQ(savesIn(folder), whole);
}

}  // namespace
