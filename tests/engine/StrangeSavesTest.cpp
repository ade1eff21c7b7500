/*
 * Checks what saving does when a link, a pipe or a folder stands at the save's path or at the
 * temporary name it is written under. Each case makes a data folder and a folder outside it, puts
 * the stranger in place, and reads or replaces the save under `endsWithoutWaitingOn`. Then it
 * compares the log, the save and the names in both folders; the outside folder shows whether
 * anything was written through a link.
 */
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PeakMemory.h"
#include "Pipes.h"
#include "SystemFaults.h"
#include "engine/base/Files.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace files = engine::files;
namespace fs = std::filesystem;

namespace {

/// Writes a file as another program would, not through the engine.
void putFile(const std::string& path, const char* text) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    // A failed assertion leaves only this helper, so the calling test goes on without the file.
    ASSERT_TRUE(file) << path;
    std::fputs(text, file);
    std::fclose(file);
}

/// What stands at a path, itself: a link is not followed.
fs::file_type typeAt(const std::string& path) {
    // With an error code the call does not throw: where nothing stands, the type is `not_found`,
    // and the comparison in the test fails with it.
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type();
}

/// Something other than a regular file that stands where a save should be.
struct Stranger {
    const char* what;
    /// Puts it at the path; `outside` is a folder that is not the data folder.
    std::function<void(const std::string& path, const std::string& outside)> make;
    /// What the log says of it, after the path.
    std::function<std::string(const std::string& outside)> reason;
    // What `typeAt` must find under the kept name, so a link has to be kept as a link and not as a
    // copy of what it leads to.
    fs::file_type type;
};

// Folder and file names are joined as they are, so `outside` must end in a slash.
const Stranger kStrangers[] = {
    {"a link to a device", [](auto& path, auto&) { fs::create_symlink("/dev/zero", path); },
     [](auto&) { return std::string("is a link to /dev/zero"); }, fs::file_type::symlink},
    {"a link to a file outside",
     [](auto& path, auto& outside) { fs::create_symlink(outside + "coins", path); },
     [](auto& outside) { return "is a link to " + outside + "coins"; }, fs::file_type::symlink},
    {"a link to nothing",
     [](auto& path, auto& outside) { fs::create_symlink(outside + "nowhere", path); },
     [](auto& outside) { return "is a link to " + outside + "nowhere, which is not there"; },
     fs::file_type::symlink},
    {"a pipe", [](auto& path, auto&) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
     [](auto&) { return std::string("is not a regular file"); }, fs::file_type::fifo},
};

/// Each stranger, read before it is replaced or not, and kept aside by another name or, as on file
/// systems that know no such thing, by a copy.
std::vector<std::tuple<const Stranger&, bool, bool>> cases() {
    // The tuples refer to the elements of `kStrangers`, which outlive the vector. Four strangers,
    // read or not, linked or copied, make 16 cases.
    std::vector<std::tuple<const Stranger&, bool, bool>> all;
    for (const Stranger& stranger : kStrangers) {
        for (const bool readFirst : {true, false}) {
            for (const bool links : {true, false}) all.emplace_back(stranger, readFirst, links);
        }
    }
    return all;
}

}  // namespace

TEST(StrangeSaves, WhatIsNotARegularFileIsNeverReadAndIsKeptAsideOnceItself) {
    for (const auto& [stranger, readFirst, links] : cases()) {
        SCOPED_TRACE(std::string(stranger.what) + (readFirst ? ", read" : ", not read") +
                     (links ? "" : ", copied"));
        // Without links, both `link` and a rename that must not overwrite fail, which leaves
        // copying as the way to keep the stranger.
        const SystemFaults faults({.noLinksNorSparingRenames = !links});
        const TempDataDir folder;
        const TempDir outside;
        const std::string path = folder.path() + "save";
        putFile(outside.path() + "coins", "40 coins");
        stranger.make(path, outside.path());
        std::error_code none;
        // For a pipe this sets the error and gives an empty path, and it does the same for the
        // kept pipe below, so one comparison serves links and pipes.
        const fs::path target = fs::read_symlink(path, none);
        const LogCapture log;

        if (readFirst) {
            // Starts with a text, so that the null expected below can only come from `readSave`.
            std::optional<std::string> read = "not read";
            const long before = peakMemory();
            EXPECT_TRUE(endsWithoutWaitingOn(path, [&] { read = files::readSave(path, 100); }));
            EXPECT_EQ(read, std::nullopt);
            // /dev/zero has no end, so a read that followed the link and gathered all it got would
            // show up in the peak.
            EXPECT_LT(peakMemory() - before, 64L << 20);
            EXPECT_EQ(files::readSave(path, 100), std::nullopt);
            // Reading refuses in silence. The stranger is reported by the replacement that moves
            // it aside.
            EXPECT_EQ(log.text(), "");
        }

        EXPECT_TRUE(endsWithoutWaitingOn(path, [&] { EXPECT_TRUE(files::replace(path, "new")); }));
        // By now a regular file stands there. The exact comparison of the log below shows that
        // this second replacement reports and keeps nothing more.
        EXPECT_TRUE(files::replace(path, "newer"));
        EXPECT_EQ(typeAt(path), fs::file_type::regular);
        EXPECT_EQ(files::readSave(path, 100), "newer");
        EXPECT_EQ(typeAt(path + ".unreadable"), stranger.type);
        EXPECT_EQ(fs::read_symlink(path + ".unreadable", none), target);
        const std::string said = path + " " + stranger.reason(outside.path());
        EXPECT_EQ(log.text(), said + "; it is kept as " + path + ".unreadable\n");

        // The same again is not kept twice.
        fs::remove(path);
        stranger.make(path, outside.path());
        EXPECT_TRUE(files::replace(path, "newest"));
        EXPECT_TRUE(
            log.contains(said + "; one like it is already kept as " + path + ".unreadable\n"))
            << log.text();
        // The exact set also shows that no temporary file and no second kept name is left behind.
        EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"save", "save.unreadable"}));
        // Writing through the link to nothing would have created `nowhere` here.
        EXPECT_EQ(namesIn(outside.path()), std::set<std::string>{"coins"});
        EXPECT_EQ(files::read(outside.path() + "coins"), "40 coins");
    }
}

TEST(StrangeSaves, NothingIsWrittenThroughWhatStandsAtATemporaryName) {
    struct Case {
        const char* what;
        std::function<void(const std::string& temporary, const std::string& outside)> make;
        // Whether the replacement succeeds: a link, a pipe or a file at the temporary name gives
        // way, but a folder does not.
        bool saved;
    };
    const Case cases[] = {
        {"a link to a file outside",
         [](auto& temporary, auto& outside) { fs::create_symlink(outside + "coins", temporary); },
         true},
        {"a link to nothing",
         [](auto& temporary, auto& outside) { fs::create_symlink(outside + "nowhere", temporary); },
         true},
        {"a pipe", [](auto& temporary, auto&) { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); },
         true},
        {"a file", [](auto& temporary, auto&) { putFile(temporary, "left by a game before"); },
         true},
        {"a folder", [](auto& temporary, auto&) { fs::create_directory(temporary + "/"); }, false},
    };
    for (const Case& stranger : cases) {
        SCOPED_TRACE(stranger.what);
        const TempDataDir folder;
        const TempDir outside;
        const std::string path = folder.path() + "save";
        // The name has to match the one `replace` uses, such as save.1234.tmp in process 1234.
        // Under another name the stranger would be left lying, and the check of the folder's names
        // would fail.
        const std::string temporary = path + "." + std::to_string(getpid()) + ".tmp";
        folder.write("save", "old");
        putFile(outside.path() + "coins", "40 coins");
        stranger.make(temporary, outside.path());
        const LogCapture log;

        // Starts as the opposite of the expected result, so the comparison fails if the call never
        // gets to assign it.
        bool saved = !stranger.saved;
        EXPECT_TRUE(endsWithoutWaitingOn(temporary, [&] { saved = files::replace(path, "new"); }));
        EXPECT_EQ(saved, stranger.saved) << log.text();
        EXPECT_EQ(typeAt(path), fs::file_type::regular);
        // When nothing can be written, the old save must still be there whole.
        EXPECT_EQ(files::readSave(path, 100), stranger.saved ? "new" : "old");
        EXPECT_EQ(namesIn(outside.path()), std::set<std::string>{"coins"});
        EXPECT_EQ(files::read(outside.path() + "coins"), "40 coins");
        if (stranger.saved) {
            EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"save"});
        } else {
            EXPECT_TRUE(log.contains("cannot write " + path + ": " + temporary)) << log.text();
        }
    }
}
