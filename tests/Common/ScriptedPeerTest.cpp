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
        // The sanitizers check an object's type through a pipe the first time they meet it as one
        // type: they meet the error as it is made here, while descriptors are free, and the
        // peer's error is read only once they are free again.
        try {
            throw std::system_error(EMFILE, std::generic_category(), "before");
        } catch (const std::system_error& error) {
            if (error.code().value() != EMFILE) return 2;
        }
        // Every descriptor is taken, so that the peer's socket cannot be made.
        std::vector<int> taken;
        for (int copy; (copy = fcntl(0, F_DUPFD_CLOEXEC, 0)) >= 0;) taken.push_back(copy);
        if (errno != EMFILE) return 2;
        try {
            const ScriptedPeer peer({"220 hi\r\n"});
        } catch (const std::system_error& error) {
            for (const int copy : taken) close(copy);
            std::fprintf(stderr, "%s\n", error.what());
            return error.code().value() == EMFILE ? 0 : 1;
        }
        return 1;
    });
    EXPECT_TRUE(ChildProcess::succeeded(child.wait()));
}
