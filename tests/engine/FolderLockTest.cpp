#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/base/Files.h"
#include "harness/TempDir.h"
#include "support/LockHolder.h"
#include "support/LogCapture.h"
#include "support/Unprivileged.h"

namespace files = engine::files;
namespace fs = std::filesystem;

namespace {

/// A data folder that this process locks, and what the lock told of losing it.
class HeldFolder {
public:
    HeldFolder()
        : lock_(files::FolderLock::take(
              folder(), {.onLost = [this](const std::string& shown) { lost_.push_back(shown); }},
              refusal_)) {
        EXPECT_TRUE(lock_) << refusal_.reason;
    }

    /// Inside a folder of the test's, so that it can be deleted and made again by others.
    std::string folder() const { return base_.path() + "data/"; }
    std::string shown() const { return base_.path() + "data"; }
    std::string save() const { return folder() + "save"; }
    const std::vector<std::string>& lost() const { return lost_; }

private:
    TempDir base_;
    std::vector<std::string> lost_;
    files::Refusal refusal_;
    std::optional<files::FolderLock> lock_;
};

}  // namespace

TEST(FolderLock, AFolderDeletedUnderTheGameIsLockedAgainAtTheNextSave) {
    const HeldFolder held;
    ASSERT_TRUE(files::replace(held.save(), "before"));

    for (const char* deleted : {"", ".lock"}) {
        SCOPED_TRACE(deleted);
        fs::remove_all(held.folder() + deleted);
        const LogCapture log;
        EXPECT_TRUE(files::replace(held.save(), "after"));
        EXPECT_TRUE(log.contains("the lock of the data folder " + held.shown() +
                                 " had gone, and is taken again"))
            << log.text();

        // It is this game's again: another cannot have it.
        LockHolder other(held.folder());
        EXPECT_FALSE(other.holds());
        EXPECT_EQ(files::read(held.save()), "after");
    }
    EXPECT_TRUE(held.lost().empty());
}

TEST(FolderLock, AFolderThatAnotherGameMadeAnewGetsNothingMore) {
    const HeldFolder held;
    ASSERT_TRUE(files::replace(held.save(), "before"));
    fs::remove_all(held.folder());
    LockHolder other(held.folder());
    ASSERT_TRUE(other.holds());

    const LogCapture log;
    EXPECT_FALSE(files::replace(held.save(), "after"));
    EXPECT_FALSE(files::replace(held.folder() + "another", "after"));
    EXPECT_EQ(held.lost(), std::vector<std::string>{held.shown()});
    EXPECT_FALSE(fs::exists(held.save()));

    // Not even once the other has gone, when a third may have come.
    other.kill();
    EXPECT_FALSE(files::replace(held.save(), "after"));
    EXPECT_EQ(held.lost().size(), 1u);
    EXPECT_EQ(log.text(), "");

    // Files elsewhere are written as ever.
    EXPECT_TRUE(files::replace(held.shown() + ".elsewhere", "after"));
}

TEST(FolderLock, WithoutBeingToldTheEngineLogsOnceThatTheFolderIsLost) {
    const TempDir base;
    const std::string folder = base.path() + "data/";
    std::string error;
    const auto lock = files::FolderLock::take(folder, error);
    ASSERT_TRUE(lock) << error;
    fs::remove_all(folder);
    LockHolder other(folder);
    ASSERT_TRUE(other.holds());

    const LogCapture log;
    EXPECT_FALSE(files::replace(folder + "save", "after"));
    EXPECT_FALSE(files::replace(folder + "save", "after"));
    EXPECT_EQ(log.text(), "the data folder " + base.path() +
                              "data was made anew, and another process holds it: nothing more "
                              "is written in it\n");
}

TEST(FolderLock, ALockFileThatCannotBeOpenedIsNamedAsTheTrouble) {
    const TempDir base;
    const std::string folder = base.path() + "data";
    const std::string lockFile = folder + "/.lock";
    const std::string cannotLock = "cannot lock the data folder " + folder + ": its lock file ";
    std::string error;

    fs::create_directories(lockFile);
    EXPECT_FALSE(files::FolderLock::take(folder, error));
    EXPECT_EQ(error, cannotLock + lockFile + " is a folder");

    fs::remove(lockFile);
    ASSERT_TRUE(files::FolderLock::take(folder, error)) << error;
    chmod(lockFile.c_str(), 0);
    runUnprivileged(
        [&] {
            EXPECT_FALSE(files::FolderLock::take(folder, error));
            EXPECT_EQ(error, cannotLock + lockFile + " cannot be opened (Permission denied)");
        },
        {base.path()});
}
