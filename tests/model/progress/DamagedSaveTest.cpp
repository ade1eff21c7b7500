#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <random>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Clock.h"
#include "model/progress/CandyMagic.h"
#include "model/progress/CandyManager.h"
#include "model/progress/CandyTask.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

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

void playLevel() {
    CandyTask task;
    task.of_load();
    ++task.today_real_play;
    task.pub_star_gifts[0].ib_have_award = true;
    task.of_save();
}

void signIn() {
    CandyMagic wallet;
    wallet.of_load();
    wallet.of_everyday_signed_do();
}

const Owner kOwners[] = {
    {"candy_magic_save.100", earnCoins, earnCoins},
    {"tolva_candy_save2_001", winFirstLevel, winFirstLevel},
    {"today_task_20150305", playLevel, playLevel},
    {"star_gift_award", playLevel, playLevel},
    {"signed_days_count", signIn, signIn},
};

std::string randomBytes(const std::string&) {
    std::mt19937 random;
    std::string bytes(4096, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

/// The first tag, or the first field of a line, loses a character.
std::string brokenRecord(const std::string& bytes) {
    std::string broken = bytes;
    const size_t end = broken.find_first_of("],");
    if (end != std::string::npos) broken.erase(end, 1);
    return broken;
}

/// What a save holds once damaged.
struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> bytes;
};

const Damage kDamages[] = {
    {"random bytes", randomBytes},
    {"NUL bytes", [](const std::string& bytes) { return std::string(bytes.size(), '\0'); }},
    {"nothing", [](const std::string&) { return std::string(); }},
    {"a broken record", brokenRecord},
    {"its first half", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
};

class DamagedSave : public testing::Test {
protected:
    DamagedSave() {
        setenv("TZ", "UTC0", 1);
        engine::clock::set(1'425'556'800);  // Noon UTC on 5 March 2015.
        g->is_model = "001";
    }

    static std::vector<std::string> namesBeside(const TempDir& folder, const std::string& file) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            if (name.starts_with(file + ".")) names.push_back(name);
        }
        return names;
    }
};

}  // namespace

TEST_F(DamagedSave, IsKeptBesideItselfBeforeTheNextSave) {
    for (const Owner& owner : kOwners) {
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(std::string(owner.file) + " holding " + damage.name);
            const TempDataDir folder;
            owner.save();
            const std::string damaged = damage.bytes(folder.read(owner.file));
            folder.write(owner.file, damaged);
            const LogCapture log;

            owner.restartAndSave();
            EXPECT_THAT(namesBeside(folder, owner.file),
                        testing::ElementsAre(std::string(owner.file) + ".damaged"));
            EXPECT_EQ(folder.read(std::string(owner.file) + ".damaged"), damaged);
            EXPECT_NE(folder.read(owner.file), damaged);
            EXPECT_TRUE(log.contains(folder.path() + owner.file + " does not parse"));
        }
    }
}

TEST_F(DamagedSave, IsKeptWhenAFolderStandsInItsPlace) {
    for (const Owner& owner : kOwners) {
        SCOPED_TRACE(owner.file);
        const TempDataDir folder;
        owner.save();
        const std::string path = folder.path() + owner.file;
        fs::remove(path);
        fs::create_directory(path);
        folder.write(std::string(owner.file) + "/inside", "kept");

        owner.restartAndSave();
        EXPECT_TRUE(fs::is_regular_file(path));
        EXPECT_EQ(folder.read(std::string(owner.file) + ".unreadable/inside"), "kept");
    }
}

TEST_F(DamagedSave, IsKeptWhenItCannotBeRead) {
    if (geteuid() == 0) GTEST_SKIP() << "root may read anything";
    for (const Owner& owner : kOwners) {
        SCOPED_TRACE(owner.file);
        const TempDataDir folder;
        owner.save();
        const std::string earlier = folder.read(owner.file);
        const std::string path = folder.path() + owner.file;
        chmod(path.c_str(), 0);

        owner.restartAndSave();
        chmod((path + ".unreadable").c_str(), 0600);
        EXPECT_EQ(folder.read(std::string(owner.file) + ".unreadable"), earlier);
        EXPECT_NE(folder.read(owner.file), "");
    }
}

TEST_F(DamagedSave, WhatTheGameSavesIsNeverTakenForDamage) {
    for (const Owner& owner : kOwners) {
        SCOPED_TRACE(owner.file);
        const TempDataDir folder;
        owner.save();
        owner.restartAndSave();
        owner.restartAndSave();
        EXPECT_THAT(namesBeside(folder, owner.file), testing::IsEmpty());
    }
    // The shortest texts that a new player's saves hold.
    const TempDataDir folder;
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
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 3);
}
