/*
 * Checks ChildProcess with real programs and with bodies run in a copy of the test: how streams
 * are joined and split, what the wait status carries, what a failed start throws, and what becomes
 * of the process when its owner goes or is moved from. Most output goes to files in a temporary
 * folder, read once the child has been waited for. failureOf turns a failed start into text, both
 * in the test and inside a confined child, whose output file carries that text back.
 */
#include <csignal>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/ChildProcess.h"
#include "support/LoneUser.h"
#include "support/TempDataDir.h"

using testing::HasSubstr;

namespace {

constexpr auto kPatience = std::chrono::seconds(60);

/// The text of what a start threw; empty when it started.
template <class Start>
std::string failureOf(Start start) {
    try {
        start();
    } catch (const std::system_error& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(ChildProcess, SetsUpTheStreamsOfAProgram) {
    const TempDataDir folder;
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    ASSERT_EQ(write(ends[1], "in\n", 3), 3);
    // With the writing end closed, cat meets the end of its input after these three bytes; left
    // open, it would wait for more.
    close(ends[1]);
    {
        ChildProcess both(
            {"/bin/sh", "-c", "cat; echo out; echo error >&2"},
            {.input = ends[0], .outputFile = folder.path() + "both", .errorToOutput = true});
        ChildProcess apart(
            {"/bin/sh", "-c", "echo out; echo error >&2"},
            {.outputFile = folder.path() + "out", .errorFile = folder.path() + "error"});
        EXPECT_TRUE(ChildProcess::succeeded(both.wait()));
        EXPECT_TRUE(ChildProcess::succeeded(apart.wait()));
    }
    close(ends[0]);
    // Both streams have to share one position in the file: with a position each, the lines would
    // overwrite one another.
    EXPECT_EQ(folder.read("both"), "in\nout\nerror\n");
    EXPECT_EQ(folder.read("out"), "out\n");
    EXPECT_EQ(folder.read("error"), "error\n");
}

TEST(ChildProcess, ACopyRunsItsBodyAndEndsWithWhatItReturns) {
    const TempDataDir folder;
    ChildProcess copy(
        [] {
            // The text may still sit in the stdio buffer when the body returns, so the copy has to
            // flush it on its way out.
            std::puts("from the copy");
            return 3;
        },
        {.outputFile = folder.path() + "out"});
    const int status = copy.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(folder.read("out"), "from the copy\n");
}

TEST(ChildProcess, WhatCannotStartThrowsSayingWhy) {
    const TempDataDir folder;
    // This file exists but may not be executed, which has to be told apart from one that is
    // missing.
    folder.write("plain", "echo not a program");
    const struct {
        std::vector<std::string> arguments;
        ChildStreams streams;
        const char* reason;
    } cases[] = {
        {{folder.path() + "nowhere"}, {}, "No such file or directory"},
        {{folder.path() + "plain"}, {}, "Permission denied"},
        {{"/bin/true"}, {.outputFile = folder.path() + "no/folder"}, "No such file or directory"},
    };
    for (const auto& each : cases) {
        const std::string failure = failureOf([&] { ChildProcess(each.arguments, each.streams); });
        // The message names the program even when something else failed: in the last case
        // /bin/true exists and the output file's folder does not.
        EXPECT_THAT(failure, HasSubstr("cannot start " + each.arguments[0])) << each.reason;
        EXPECT_THAT(failure, HasSubstr(each.reason));
    }
}

TEST(ChildProcess, EndsAChildThatStillRunsWhenItGoes) {
    pid_t id = 0;
    {
        const ChildProcess sleeper({"/bin/sleep", "600"});
        id = sleeper.id();
        // Signal 0 delivers nothing and only asks whether the process exists. A zombie would still
        // answer, so ESRCH below shows that the child was reaped as well as killed.
        ASSERT_EQ(kill(id, 0), 0);
    }
    // Not even a zombie is left.
    EXPECT_NE(kill(id, 0), 0);
    EXPECT_EQ(errno, ESRCH);
}

// What has been moved from holds no process: it signals nothing and reports no success.
TEST(ChildProcess, OneMovedFromReportsNoSuccess) {
    // /bin/true passes from first to second and on to third, whose own sleeper must be ended by
    // that last assignment.
    ChildProcess first({"/bin/true"});
    ChildProcess second(std::move(first));
    ChildProcess third({"/bin/sleep", "600"});
    // Noted now, because the assignment below replaces the process that third holds.
    const pid_t sleeper = third.id();
    third = std::move(second);
    // The process it held went with it.
    EXPECT_NE(kill(sleeper, 0), 0);

    EXPECT_TRUE(ChildProcess::succeeded(third.wait()));
    // NOLINTBEGIN(bugprone-use-after-move): what is left of them is what is tested.
    for (ChildProcess* gone : {&first, &second}) {
        // To the system's kill, an id of 0 means the caller's whole process group and -1 every
        // process it may signal, so an emptied object must pass on neither.
        gone->kill();
        const std::optional<int> status = gone->poll();
        ASSERT_TRUE(status);
        EXPECT_FALSE(ChildProcess::succeeded(*status));
        EXPECT_FALSE(ChildProcess::succeeded(gone->wait()));
    }
    // NOLINTEND(bugprone-use-after-move)
}

TEST(ChildProcess, WhenNoProcessCanStartBothKindsThrowSayingWhy) {
    if (!LoneUser::isPossible()) GTEST_SKIP() << "taking on a user of its own needs root";
    const LoneUser user;
    const TempDataDir folder;
    ChildProcess confined(
        [&user] {
            // From here on this process can start no other; the failure's system text is the one
            // expected below.
            user.become(false);
            std::puts(failureOf([] { ChildProcess({"/bin/true"}); }).c_str());
            std::puts(failureOf([] { ChildProcess([] { return 0; }); }).c_str());
            return 0;
        },
        {.outputFile = folder.path() + "out"});
    const std::optional<int> status = waitAtMost(confined, kPatience);
    ASSERT_TRUE(status && ChildProcess::succeeded(*status)) << folder.read("out");
    EXPECT_EQ(folder.read("out"),
              "cannot start /bin/true: Resource temporarily unavailable\n"
              "cannot start a process: Resource temporarily unavailable\n");
}
