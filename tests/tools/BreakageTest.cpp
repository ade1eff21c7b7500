#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "harness/ChildProcess.h"
#include "support/LoneUser.h"
#include "support/TempDataDir.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// A trial plays the game up to a level, twice.
constexpr auto kPatience = std::chrono::seconds(900);
constexpr int kCannotMount = 77;
constexpr int kBadUsage = 2;

}  // namespace

// The damaged package lies in memory, where access times may never change: a file that was read is
// known to be read all the same.
TEST(Breakage, KnowsWhatWasReadWhereAccessTimesStandStill) {
    if (!LoneUser::isPossible()) GTEST_SKIP() << "mounting needs root";
    const TempDataDir folder;
    ChildProcess breakage(
        [] {
            // A memory folder of this process's own that never updates access times.
            if (unshare(CLONE_NEWNS) != 0 ||
                mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("tmpfs", "/dev/shm", "tmpfs", MS_NOATIME, nullptr) != 0) {
                std::perror("cannot mount");
                return kCannotMount;
            }
            execl(PELMORANK_BREAKAGE, "breakage", "--jobs", "2", "pic/pic_128.png", nullptr);
            std::perror("cannot run breakage");
            return EXIT_FAILURE;
        },
        {.outputFile = folder.path() + "output", .errorToOutput = true});
    const std::optional<int> status = waitAtMost(breakage, kPatience);
    const std::string output = folder.read("output");
    ASSERT_TRUE(status) << "it did not end: " << output;
    if (WIFEXITED(*status) && WEXITSTATUS(*status) == kCannotMount) GTEST_SKIP() << output;
    EXPECT_TRUE(ChildProcess::succeeded(*status)) << output;
    EXPECT_THAT(output, Not(HasSubstr("never read")));
    EXPECT_THAT(output, HasSubstr("1 files, 2 runs, 2 passed, 0 failed, 0 files not read"));
}

// The survey of the tour may take ten times a run's limit, which must still be a time that the
// clock can count.
TEST(Breakage, RefusesATimeLimitThatItCannotKeep) {
    const TempDataDir folder;
    for (const char* seconds : {"0", "12x", "86401", "1000000000", "4294967297"}) {
        ChildProcess breakage(
            {PELMORANK_BREAKAGE, "--everywhere", "--seconds", seconds, "pic/pic_128.png"},
            {.outputFile = folder.path() + "output", .errorToOutput = true});
        const std::optional<int> status = waitAtMost(breakage, kPatience);
        ASSERT_TRUE(status) << seconds;
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == kBadUsage)
            << seconds << ": " << folder.read("output");
        EXPECT_THAT(folder.read("output"), HasSubstr("usage: breakage")) << seconds;
    }
}
