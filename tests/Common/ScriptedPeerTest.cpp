#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ScriptedPeer.h"
#include "harness/ChildProcess.h"

// A test that cannot make its peer is told why, by the call that failed.
TEST(ScriptedPeer, APeerThatCannotStartGivesTheReasonOfTheCallThatFailed) {
    ChildProcess child([] {
        const rlimit few{.rlim_cur = 32, .rlim_max = 32};
        if (setrlimit(RLIMIT_NOFILE, &few) != 0) return 2;
        // Every descriptor is taken, so that the peer's socket cannot be made.
        while (fcntl(0, F_DUPFD_CLOEXEC, 0) >= 0) {
        }
        if (errno != EMFILE) return 2;
        try {
            const ScriptedPeer peer({"220 hi\r\n"});
        } catch (const std::system_error& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return error.code().value() == EMFILE ? 0 : 1;
        }
        return 1;
    });
    EXPECT_TRUE(ChildProcess::succeeded(child.wait()));
}
