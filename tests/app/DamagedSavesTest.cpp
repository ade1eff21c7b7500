#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/base/Files.h"
#include "engine/ui/MenuItem.h"
#include "harness/GreedyPlayer.h"
#include "harness/Journey.h"
#include "harness/Playthrough.h"
#include "harness/Profile.h"
#include "services/PF.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;

/// The bytes of each save file, by its name.
using Saves = std::map<std::string, std::string>;

/// The first door and its cloud lie behind a player who has come this far.
constexpr int kLevelReached = 26;
/// Long enough for the next free spin, and still the same day.
constexpr double kHoursBetweenVisits = 3;
constexpr double kLongestPrizeSeconds = 15;

Saves savesIn(const TempDir& folder) {
    Saves saves;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        saves[entry.path().filename()] = engine::files::read(entry.path()).value_or("");
    }
    return saves;
}

SessionOptions visitOptions(const TempDir& folder, int visit) {
    return {.dataDir = folder.path(),
            .framesPerSecond = Playthrough::kFramesPerSecond,
            .startTime = SessionOptions().startTime + visit * kHoursBetweenVisits * 3600};
}

/// Opens a dialog of the map, and takes what it gives away if it has anything.
void takeOffer(Journey& game, std::string_view dialogButton, std::string_view takeButton) {
    game.click(dialogButton);
    if (game.shows(takeButton)) game.click(takeButton);
    game.run(kLongestPrizeSeconds);
    game.closeOffers();
}

void useTheMap(Journey& game) {
    game.enterMap();
    if (game.shows("button_get_it")) game.click("button_get_it");
    game.closeOffers();

    game.click(game.shows("button_music1") ? "button_music1" : "button_music2");
    game.click(game.shows("button_sound1") ? "button_sound1" : "button_sound2");
    takeOffer(game, "button_tiger", "button_spin");
    takeOffer(game, "button_star_gift", "button_get_it");
}

void winTheFirstLevel(Journey& game) {
    PF::seed_random(1);
    game.tapLevel(1);
    game.acceptLevel();
    GreedyPlayer player;
    EXPECT_EQ(Playthrough(game, player).playOpened().result, GameResult::won);
    game.run(3);
    game.closeOffers();
    EXPECT_TRUE(game.map().button_stages[1]->isEnabled());
}

/// Starts the game and does everything that saves. Gives the log from the home screen on.
std::string visit(const TempDir& folder, int number) {
    Journey game(visitOptions(folder, number));
    const LogCapture log;
    useTheMap(game);
    winTheFirstLevel(game);
    return log.text();
}

/// Has the saves of a player who has played enough to own one of every kind.
class DamagedSaves : public testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        const TempDir folder;
        {
            const Journey game(visitOptions(folder, 0));
            profile::reach(kLevelReached);
        }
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
            EXPECT_FALSE(name.ends_with(".damaged") || name.ends_with(".unreadable"))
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
