/*
 * Checks reading and replacing files, the lock on a data folder, and the count of assets that
 * cannot be read. The tests work in a temporary folder and judge by what is left there: the bytes,
 * the set of names and the log. A failed read or a call to distrust is remembered for the path
 * until the next replace, which keeps the old file under a free name. Faults and missing
 * permissions are brought about on purpose, some through SystemFaults and some by chmod with
 * runUnprivileged.
 */
#include <filesystem>
#include <optional>
#include <set>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Pipes.h"
#include "SystemFaults.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "support/LockHolder.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"
#include "support/Unprivileged.h"

namespace files = engine::files;
namespace fs = std::filesystem;

TEST(Files, ReplaceMakesTheFolderAndLeavesOnlyTheNewBytes) {
    const TempDataDir folder;
    const std::string path = files::dataDir() + "new/save";
    // The length is given because a string made from the literal alone would end at the zero byte
    // and hold just "a".
    const std::string binary("a\0b", 3);

    EXPECT_TRUE(files::replace(path, "a longer text"));
    EXPECT_TRUE(files::replace(path, binary));
    EXPECT_EQ(files::read(path), binary);
    // The set holds one name, so neither a temporary file nor a copy of the longer text stays
    // behind.
    EXPECT_EQ(namesIn(folder.path() + "new"), std::set<std::string>{"save"});
}

TEST(Files, AWriteThatFailsIsReportedAndLogged) {
    const TempDataDir folder;
    const LogCapture log;
    folder.write("file", "");

    // A regular file stands where the parent folder would have to be, so no folder can be made
    // there.
    EXPECT_FALSE(files::replace(folder.path() + "file/below", "text"));
    EXPECT_TRUE(log.contains("file/below"));
}

TEST(Files, AFolderThatCannotBeMadeIsNamedWithTheRealReason) {
    const TempDataDir folder;
    // A link to nowhere stands where the folder should be made, which not even root can do; the
    // system says only that a file exists.
    fs::create_symlink(folder.path() + "nowhere", folder.path() + "link");
    const std::string why = "is a link to " + folder.path() + "nowhere, which is not there";
    const LogCapture log;

    // The folder wanted is link/below, but the blame must fall on link, the part of the path that
    // stands in the way.
    EXPECT_FALSE(files::replace(folder.path() + "link/below/save", "text"));
    EXPECT_TRUE(log.contains("cannot make the folder " + folder.path() + "link/below (" +
                             folder.path() + "link " + why + ")"))
        << log.text();

    std::string error;
    EXPECT_FALSE(files::FolderLock::take(folder.path() + "link/data", error));
    EXPECT_EQ(error, "cannot make the data folder " + folder.path() +
                         "link/data: " + folder.path() + "link " + why);
    // Here the folder asked for is itself the link: the message drops the trailing slash and says
    // "it" instead of naming the same path twice.
    EXPECT_FALSE(files::FolderLock::take(folder.path() + "link/", error));
    EXPECT_EQ(error, "cannot make the data folder " + folder.path() + "link: it " + why);
}

TEST(Files, AFolderWithoutPermissionIsNamedWithThatReason) {
    const TempDataDir folder;
    const std::string closed = folder.path() + "closed";
    fs::create_directory(closed);
    // Mode 0500 lets the owner list and enter the folder but make nothing in it. Root is not bound
    // by this, hence the unprivileged run below.
    chmod(closed.c_str(), 0500);

    runUnprivileged(
        [&] {
            const LogCapture log;
            EXPECT_FALSE(files::replace(closed + "/below/save", "text"));
            EXPECT_TRUE(
                log.contains("cannot make the folder " + closed + "/below (Permission denied)"))
                << log.text();
        },
        {folder.path()});
    chmod(closed.c_str(), 0700);
}

TEST(Files, AFolderThatCannotBeWrittenInIsNoFolderToPlayIn) {
    const TempDataDir folder;
    const std::string fresh = folder.path() + "fresh";
    // Played in before, so that its lock opens although nothing can be written there now.
    const std::string played = folder.path() + "played";
    fs::create_directory(fresh);
    std::string error;
    // The lock is a temporary that ends with this statement, while its .lock file stays. The later
    // refusal is therefore about writing and not about a folder already held.
    ASSERT_TRUE(files::FolderLock::take(played, error)) << error;
    chmod(fresh.c_str(), 0500);
    chmod(played.c_str(), 0500);

    runUnprivileged(
        [&] {
            for (const std::string& data : {fresh, played}) {
                EXPECT_FALSE(files::FolderLock::take(data, error));
                EXPECT_EQ(error, "cannot write in the data folder " + data + ": Permission denied");
            }
        },
        {folder.path()});
    // A refused take must leave no trace, so no .lock appears in the folder that had none.
    EXPECT_EQ(namesIn(fresh), std::set<std::string>{});
    EXPECT_EQ(namesIn(played), std::set<std::string>{".lock"});
    chmod(fresh.c_str(), 0700);
    // Without write permission on the folder, nobody but root could delete the .lock inside it.
    chmod(played.c_str(), 0700);
}

TEST(Files, ADistrustedFileIsKeptAsideOnceBeforeItIsReplaced) {
    const TempDataDir folder;
    const std::string path = folder.path() + "save";
    folder.write("save", "first garbage");
    const LogCapture log;

    files::distrust(path, "does not parse");
    EXPECT_TRUE(files::replace(path, "new"));
    // The distrust is spent by the replace before this one, so "new" is overwritten and gets no
    // copy.
    EXPECT_TRUE(files::replace(path, "newer"));
    EXPECT_EQ(folder.read("save"), "newer");
    EXPECT_EQ(folder.read("save.damaged"), "first garbage");
    EXPECT_TRUE(log.contains(path + " does not parse; it is kept as " + path + ".damaged"));

    // A later damage never takes the place of an earlier one.
    folder.write("save", "second garbage");
    files::distrust(path, "does not parse");
    // The name is taken after distrust and before replace, which shows that the free name is
    // looked for during replace. With .damaged and .damaged.2 in use, the second garbage goes to
    // .damaged.3.
    folder.write("save.damaged.2", "taken");
    EXPECT_TRUE(files::replace(path, "newest"));
    EXPECT_EQ(folder.read("save.damaged"), "first garbage");
    EXPECT_EQ(folder.read("save.damaged.2"), "taken");
    EXPECT_EQ(folder.read("save.damaged.3"), "second garbage");
    // The four are save, its first copy, the file that took .2, and the copy under .3.
    EXPECT_EQ(namesIn(folder.path()).size(), 4u);
}

TEST(Files, AFolderInThePlaceOfAFileIsUnreadableAndKeptAside) {
    const TempDataDir folder;
    const std::string path = folder.path() + "save";
    fs::create_directory(path);
    folder.write("save/inside", "kept");

    EXPECT_EQ(files::read(path), std::nullopt);
    // A file cannot be renamed over a folder, so the folder has to be moved away first, together
    // with what is in it.
    EXPECT_TRUE(files::replace(path, "new"));
    EXPECT_EQ(folder.read("save"), "new");
    EXPECT_EQ(folder.read("save.unreadable/inside"), "kept");

    // Even one that nobody tried to read.
    fs::create_directory(folder.path() + "other");
    EXPECT_TRUE(files::replace(folder.path() + "other", "new"));
    EXPECT_TRUE(fs::is_directory(folder.path() + "other.unreadable"));
}

TEST(Files, AFileWithoutPermissionIsUnreadableAndKeptAside) {
    const TempDataDir folder;
    const std::string path = folder.path() + "save";
    folder.write("save", "coins");
    chmod(path.c_str(), 0);

    runUnprivileged(
        [&] {
            const LogCapture log;
            EXPECT_EQ(files::read(path), std::nullopt);
            // Renaming asks for permission on the folder and not on the file, so even a file that
            // cannot be opened can be kept.
            EXPECT_TRUE(files::replace(path, "new"));
            EXPECT_EQ(folder.read("save"), "new");
            EXPECT_TRUE(log.contains(path + " cannot be read (Permission denied)")) << log.text();
        },
        {folder.path()});
    // The file that was moved still has mode 0 and must be made readable before its bytes can be
    // compared.
    chmod((path + ".unreadable").c_str(), 0600);
    EXPECT_EQ(folder.read("save.unreadable"), "coins");
}

TEST(Files, AReadThatFailsWithoutAReasonIsNoWholeFile) {
    const TempDataDir folder;
    const std::string path = folder.path() + "save";
    folder.write("save", "coins");
    const LogCapture log;
    std::optional<std::string> read;
    {
        // The fault ends with this block, before the replace. What makes replace keep the old file
        // is thus the memory of the failed read, not a fresh failure.
        const SystemFaults faults({.readsFailWithoutReason = true});
        read = files::read(path);
    }
    EXPECT_EQ(read, std::nullopt);
    EXPECT_TRUE(files::replace(path, "new"));
    EXPECT_EQ(folder.read("save.unreadable"), "coins");
    // When the system gives no reason, the log falls back on the general input/output error
    // instead of an empty or misleading one.
    EXPECT_TRUE(log.contains(path + " cannot be read (Input/output error)")) << log.text();
}

TEST(Files, WithoutLinksOrSparingRenamesADistrustedFileIsCopiedAside) {
    const TempDataDir folder;
    const std::string path = folder.path() + "save";
    folder.write("save", "garbage");
    folder.write("save.damaged", "earlier garbage");
    // The leading zero byte would turn a copy made through C strings into an empty file.
    const std::string binary("\0\1\2", 3);
    {
        const SystemFaults faults({.noLinksNorSparingRenames = true});
        files::distrust(path, "does not parse");
        EXPECT_TRUE(files::replace(path, "new"));
        // The first garbage has been kept by now, so this writes the binary save without making a
        // copy. The next distrust and replace then put that save under .damaged.3.
        files::replace(path, binary);
        files::distrust(path, "does not parse");
        EXPECT_TRUE(files::replace(path, "newer"));
    }
    EXPECT_EQ(folder.read("save"), "newer");
    EXPECT_EQ(folder.read("save.damaged"), "earlier garbage");
    EXPECT_EQ(folder.read("save.damaged.2"), "garbage");
    EXPECT_EQ(folder.read("save.damaged.3"), binary);
    // Save and three copies make four, so copying leaves no temporary file of its own.
    EXPECT_EQ(namesIn(folder.path()).size(), 4u);
}

// Files that the game reads but never writes, such as a setting in the data folder, follow links;
// but what is no regular file is neither waited on nor read without end.
TEST(Files, APipeOrADeviceIsNotReadEvenThroughALink) {
    const TempDataDir folder;
    const std::string pipe = folder.path() + "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(pipe, folder.path() + "link to a pipe");
    fs::create_symlink("/dev/zero", folder.path() + "link to a device");
    folder.write("file", "bytes");
    fs::create_symlink(folder.path() + "file", folder.path() + "link to a file");

    for (const char* name : {"pipe", "link to a pipe", "link to a device"}) {
        // It starts with a value, so that nullopt afterwards can only have come from the read.
        std::optional<std::string> read = "not read";
        // Opening a pipe to read normally waits for a writer, and /dev/zero has no end, so a plain
        // open and read would hang here or fill the memory.
        EXPECT_TRUE(endsWithoutWaitingOn(pipe, [&] { read = files::read(folder.path() + name); }))
            << name;
        EXPECT_EQ(read, std::nullopt) << name;
    }
    EXPECT_EQ(files::read(folder.path() + "link to a file"), "bytes");
}

TEST(Files, AMissingOrReadableFileIsTrusted) {
    const TempDataDir folder;
    const std::string path = folder.path() + "save";

    EXPECT_EQ(files::read(path), std::nullopt);
    // A missing file gives nullopt just as an unreadable one does, but it must not count as
    // distrusted, as there is nothing to keep.
    EXPECT_TRUE(files::replace(path, ""));
    // An empty file is a successful read: an empty string, not nullopt.
    EXPECT_EQ(files::read(path), "");
    EXPECT_TRUE(files::replace(path, "new"));
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"save"});
}

TEST(Files, AFolderHasOneRunningGameAtATimeAndAKilledOneLeavesNoLock) {
    const TempDir folder;
    LockHolder holder(folder.path());
    ASSERT_TRUE(holder.holds());

    files::Refusal refusal;
    EXPECT_FALSE(files::FolderLock::take(folder.path(), {}, refusal));
    // Refusals show the folder without its trailing slash.
    const std::string shown = folder.path().substr(0, folder.path().size() - 1);
    EXPECT_TRUE(refusal.inUse);
    EXPECT_EQ(refusal.folder, shown);
    EXPECT_EQ(refusal.reason, "another process holds the data folder " + shown);

    // The system lets go of a process's lock when the process dies, so a game that was killed does
    // not shut out the next one.
    holder.kill();
    std::string error;
    EXPECT_TRUE(files::FolderLock::take(folder.path(), error)) << error;
}

TEST(Files, TakingAFolderRemovesOnlyTheTemporariesOfItsCutSaves) {
    const TempDir folder;
    LockHolder holder(folder.path());
    ASSERT_TRUE(holder.holds());

    // A temporary is named after a save, then a dot, digits and .tmp. These miss in one way each:
    // no number, a letter in it, no save name, something after .tmp, an empty number, or a name
    // that is no save. The last kind, folder.5.tmp and save.link.8.tmp, have the right name but
    // are made a folder and a link below.
    const std::set<std::string> kept = {
        "save",         "save.tmp",  "save.12a.tmp", ".123.tmp",       "save.123.tmp.1",
        "save.damaged", "save..tmp", "folder.5.tmp", "notes.2026.tmp", "save.link.8.tmp"};
    for (const std::string& name : kept) files::replace(folder.path() + name, "x");
    fs::remove(folder.path() + "folder.5.tmp");
    fs::create_directory(folder.path() + "folder.5.tmp");
    fs::remove(folder.path() + "save.link.8.tmp");
    fs::create_symlink(folder.path() + "save", folder.path() + "save.link.8.tmp");
    files::replace(folder.path() + "save.4242.tmp", "cut");
    // The save's own name holds a dot, so the number has to be found from the end of the name.
    files::replace(folder.path() + "user_data_kv.txt.7.tmp", "cut");
    // It accepts "folder" and "save.link" too, so those two entries can be spared only for not
    // being regular files.
    const files::FolderUse use{.isSave = [](std::string_view name) {
        return name == "save" || name == "user_data_kv.txt" || name == "folder" ||
               name == "save.link";
    }};

    // Not while another game holds the folder: they may be its own.
    files::Refusal refusal;
    EXPECT_FALSE(files::FolderLock::take(folder.path(), use, refusal));
    EXPECT_TRUE(fs::exists(folder.path() + "save.4242.tmp"));

    holder.kill();
    const auto lock = files::FolderLock::take(folder.path(), use, refusal);
    ASSERT_TRUE(lock) << refusal.reason;
    std::set<std::string> expected = kept;
    expected.insert(".lock");
    EXPECT_EQ(namesIn(folder.path()), expected);
}

TEST(Files, AMissingAssetIsCountedAndNamed) {
    const LogCapture log;
    // Other tests in the same process may have raised the count, so the difference is compared.
    const int before = engine::assetErrorCount();

    EXPECT_FALSE(engine::readAsset("no/such.png"));
    EXPECT_EQ(engine::assetErrorCount() - before, 1);
    EXPECT_TRUE(log.contains("no/such.png"));
}
