/*
 * Checks what happens to a game whose data folder is deleted, locked or used by others while it
 * plays. HeldFolder holds the lock in this process, and child processes play the other games. The
 * loss is noticed at the next replace, which either takes the lock again or gives the folder up
 * for good. Which of the two depends on whether another process holds the folder and on whether
 * anything belonging to a save lies in it. The last tests cover lock files that cannot be opened
 * and a second take by the same process.
 */
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Pipes.h"
#include "engine/base/Files.h"
#include "harness/ChildProcess.h"
#include "harness/TempDir.h"
#include "support/LockHolder.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"
#include "support/Unprivileged.h"

namespace files = engine::files;
namespace fs = std::filesystem;

namespace {

/// The saves of the games in these tests.
bool isSave(std::string_view name) {
    return name == "save" || name == "other";
}

/// A data folder that this process locks, and what the lock told of losing it.
class HeldFolder {
public:
    // The callback keeps a pointer to this object, so the object must stay where it is for as long
    // as the lock lives.
    HeldFolder()
        : lock_(files::FolderLock::take(
              folder(),
              {.isSave = isSave,
               .onLost = [this](const std::string& shown) { lost_.push_back(shown); }},
              refusal_)) {
        EXPECT_TRUE(lock_) << refusal_.reason;
    }

    /// Inside a folder of the test's, so that it can be deleted and made again by others.
    std::string folder() const { return base_.path() + "data/"; }
    // The form without a slash, as it appears in messages and in what onLost is given.
    std::string shown() const { return base_.path() + "data"; }
    std::string save() const { return folder() + "save"; }
    const std::vector<std::string>& lost() const { return lost_; }

private:
    // The order of these members matters. The lock comes last, so the folder, the list and the
    // refusal exist before it is taken and are still there when it is let go.
    TempDir base_;
    std::vector<std::string> lost_;
    files::Refusal refusal_;
    std::optional<files::FolderLock> lock_;
};

/// Another game on the folder, which takes it, writes these files there and ends.
void playAnotherGame(const std::string& folder, const std::set<std::string>& names) {
    // A real second process is needed, since this one is refused a folder that it holds already.
    // The exit code tells a folder not taken (1) from a file not written (2).
    ChildProcess other([&] {
        files::Refusal refusal;
        const auto lock = files::FolderLock::take(folder, {.isSave = isSave}, refusal);
        if (!lock) return 1;
        for (const std::string& name : names) {
            if (!files::replace(folder + name, "the other's")) return 2;
        }
        return 0;
    });
    // An ASSERT in a helper returns from the helper alone; the calling test goes on, though it is
    // marked as failed.
    ASSERT_TRUE(ChildProcess::succeeded(other.wait()));
}

}  // namespace

TEST(FolderLock, AFolderDeletedUnderTheGameIsLockedAgainWhileNoOtherGameHasSavedThere) {
    const HeldFolder held;
    ASSERT_TRUE(files::replace(held.save(), "before"));

    // Deleted, or deleted and then used by another game that saved nothing of the game's.
    for (const std::set<std::string>& left : {std::set<std::string>{}, {"notes", "save.txt"}}) {
        SCOPED_TRACE(testing::PrintToString(left));
        // This deletes the .lock file as well. This process still has the old file open, but no
        // one else can find it by name.
        fs::remove_all(held.folder());
        // With an empty set the folder stays missing, so the replace below has to make it again.
        // The name save.txt begins like a save but is not one by isSave, so it does not stand in
        // the way.
        if (!left.empty()) playAnotherGame(held.folder(), left);
        const LogCapture log;
        EXPECT_TRUE(files::replace(held.save(), "after"));
        EXPECT_EQ(log.text(), "the lock of the data folder " + held.shown() +
                                  " had gone, and is taken again\n");

        // It is this game's again: another cannot have it.
        LockHolder other(held.folder());
        // This fails if the game merely wrote its file and did not lock the new .lock.
        EXPECT_FALSE(other.holds());
        EXPECT_EQ(files::read(held.save()), "after");
        for (const std::string& name : left)
            EXPECT_EQ(files::read(held.folder() + name), "the other's");
    }
    EXPECT_TRUE(held.lost().empty());
}

TEST(FolderLock, AFolderThatAnotherGameSavedInSinceItWasDeletedIsLeftToIt) {
    // What the other game left: a save, what a kill left of one, a copy kept of a damaged one.
    for (const char* left : {"save", "other", "other.4242.tmp", "save.damaged", "save.damaged.2"}) {
        SCOPED_TRACE(left);
        // A fresh one for each name, because a folder once lost stays lost for its holder.
        const HeldFolder held;
        ASSERT_TRUE(files::replace(held.save(), "before"));
        fs::remove_all(held.folder());
        playAnotherGame(held.folder(), {left});

        const LogCapture log;
        EXPECT_FALSE(files::replace(held.save(), "after"));
        EXPECT_FALSE(files::replace(held.folder() + "other", "after"));
        // Two writes were refused, but the loss is told once.
        EXPECT_EQ(held.lost(), std::vector<std::string>{held.shown()});
        // The log stays empty because onLost was given; without it the engine logs the loss
        // itself.
        EXPECT_EQ(log.text(), "");
        // The refused writes left no temporary file, and .lock is there from the other game.
        EXPECT_EQ(namesIn(held.folder()), (std::set<std::string>{".lock", left}));
        EXPECT_EQ(files::read(held.folder() + left), "the other's");

        // The folder is free for the next game.
        LockHolder next(held.folder());
        // The game that gave up must not have kept a lock on the new .lock file, or this would
        // fail.
        EXPECT_TRUE(next.holds());
    }
}

TEST(FolderLock, AGameWhoseLockAloneWasDeletedCannotTellItsSavesFromAnothersAndStops) {
    const HeldFolder held;
    ASSERT_TRUE(files::replace(held.save(), "before"));
    // The save still there is the game's own, yet nothing in the folder proves it. It counts as
    // another's, and the write is refused rather than risk overwriting it.
    fs::remove(held.folder() + ".lock");

    EXPECT_FALSE(files::replace(held.save(), "after"));
    EXPECT_EQ(held.lost(), std::vector<std::string>{held.shown()});
    EXPECT_EQ(files::read(held.save()), "before");
}

TEST(FolderLock, AFolderThatAnotherGameMadeAnewGetsNothingMore) {
    const HeldFolder held;
    ASSERT_TRUE(files::replace(held.save(), "before"));
    fs::remove_all(held.folder());
    LockHolder other(held.folder());
    ASSERT_TRUE(other.holds());

    const LogCapture log;
    EXPECT_FALSE(files::replace(held.save(), "after"));
    // This name is no save by isSave, which shows that the refusal covers the whole folder.
    EXPECT_FALSE(files::replace(held.folder() + "another", "after"));
    EXPECT_EQ(held.lost(), std::vector<std::string>{held.shown()});
    EXPECT_FALSE(fs::exists(held.save()));

    // Not even once the other has gone, when a third may have come.
    other.kill();
    // Giving up is final: the folder is not tried again although its lock is free now.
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
    // This form of take has no onLost, so the loss goes to the log, in one line for the two
    // refused writes.
    const auto lock = files::FolderLock::take(folder, error);
    ASSERT_TRUE(lock) << error;
    fs::remove_all(folder);
    LockHolder other(folder);
    ASSERT_TRUE(other.holds());

    const LogCapture log;
    EXPECT_FALSE(files::replace(folder + "save", "after"));
    EXPECT_FALSE(files::replace(folder + "save", "after"));
    EXPECT_EQ(log.text(), "the lock of the data folder " + base.path() +
                              "data had gone, and another process holds it or may have written "
                              "in it since: nothing more is written in it\n");
}

TEST(FolderLock, ALockFileThatCannotBeOpenedIsNamedAsTheTrouble) {
    const TempDir base;
    const std::string folder = base.path() + "data";
    const std::string lockFile = folder + "/.lock";
    const std::string cannotLock = "cannot lock the data folder " + folder + ": its lock file ";
    std::string error;
    const struct {
        const char* what;
        std::function<void()> make;
        const char* trouble;
    } cases[] = {
        {"a folder", [&] { fs::create_directories(lockFile); }, " is a folder"},
        {"a link to nothing", [&] { fs::create_symlink(base.path() + "elsewhere", lockFile); },
         " is a link"},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", lockFile); }, " is a link"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(lockFile.c_str(), 0600), 0); }, " is not a regular file"},
    };
    for (const auto& stranger : cases) {
        SCOPED_TRACE(stranger.what);
        fs::create_directories(folder);
        stranger.make();
        // A pipe in the place of .lock could keep an ordinary open waiting, so the take runs under
        // a watch.
        EXPECT_TRUE(endsWithoutWaitingOn(
            lockFile, [&] { EXPECT_FALSE(files::FolderLock::take(folder, error)); }));
        EXPECT_EQ(error, cannotLock + lockFile + stranger.trouble);
        // A link to nothing must not be followed, or the open could create "elsewhere" next to the
        // folder.
        EXPECT_EQ(namesIn(base.path()), std::set<std::string>{"data"});
        fs::remove_all(folder);
    }

    // Makes a regular .lock and lets go of the lock at once, so that its mode is the only obstacle
    // left.
    ASSERT_TRUE(files::FolderLock::take(folder, error)) << error;
    chmod(lockFile.c_str(), 0);
    runUnprivileged(
        [&] {
            EXPECT_FALSE(files::FolderLock::take(folder, error));
            EXPECT_EQ(error, cannotLock + lockFile + " cannot be opened (Permission denied)");
        },
        {base.path()});
}

TEST(FolderLock, AFolderThatThisProcessHoldsIsNotLockedASecondTime) {
    const HeldFolder held;
    files::Refusal refusal;
    // Another spelling of the same folder, so comparing the paths as plain text would miss that it
    // is held.
    const std::string again = held.shown() + "/./";
    EXPECT_FALSE(files::FolderLock::take(again, {}, refusal));
    // The flag stands for another process, and here the holder is this one.
    EXPECT_FALSE(refusal.inUse);
    EXPECT_EQ(refusal.reason, "this process holds the data folder " + held.shown() + " already");

    // Nor once it has been lost to another process, which has gone since.
    fs::remove_all(held.folder());
    std::optional<LockHolder> other(held.folder());
    ASSERT_TRUE(other->holds());
    EXPECT_FALSE(files::replace(held.save(), "lost"));
    // Ends the other process, so the refusal that follows can come only from this process's own
    // claim, which outlasts the loss.
    other.reset();
    EXPECT_FALSE(files::FolderLock::take(held.folder(), {}, refusal));
    EXPECT_EQ(refusal.reason, "this process holds the data folder " + held.shown() + " already");

    // What it holds is still kept from others, and from writes.
    EXPECT_FALSE(files::replace(held.save(), "lost"));
    EXPECT_FALSE(fs::exists(held.save()));
}
