/*
 * Runs a check under an account that file permissions bind, using a child process when the caller
 * is root. The parent first settles whether the way to `reach` can be opened; the child then opens
 * it, hands over the files, gives up its rights and runs the check. Only the child's exit status
 * comes back, and the parent turns it into test failures.
 */
#include "support/Unprivileged.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/ChildProcess.h"
#include "support/OpenToAll.h"

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

enum ChildEnd { kPassed = 0, kFailed = 1, kStillRoot = 2 };

// Links are handed over themselves and not followed, so what they point to keeps its owner.
bool handOver(const std::string& path) {
    namespace fs = std::filesystem;
    if (lchown(path.c_str(), kNobody, kNoGroup) != 0) return false;
    std::error_code failure;
    if (!fs::is_directory(fs::symlink_status(path, failure))) return true;
    for (auto entry = fs::recursive_directory_iterator(path, failure);
         !failure && entry != fs::recursive_directory_iterator(); entry.increment(failure)) {
        if (lchown(entry->path().c_str(), kNobody, kNoGroup) != 0) return false;
    }
    return !failure;
}

/// Runs in the child, and gives its exit status.
int runAsNobody(const std::function<void()>& check, const std::vector<std::string>& paths,
                const std::string& reach) {
    if (!reach.empty() && !openToAll(reach)) {
        std::perror("cannot open the way to what the check reads");
        return kStillRoot;
    }
    bool handed = true;
    // The call stands before `&& handed`, so the remaining paths are still tried after one has
    // failed.
    for (const std::string& path : paths) handed = handOver(path) && handed;
    // The groups go first and the user last: after setuid the process no longer has the right to
    // change its groups.
    if (!handed || setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0 ||
        geteuid() == 0) {
        std::perror("cannot leave root");
        return kStillRoot;
    }
    check();
    return testing::Test::HasFailure() ? kFailed : kPassed;
}

}  // namespace

bool runUnprivileged(const std::function<void()>& check, const std::vector<std::string>& handOver,
                     const std::string& reach) {
    if (geteuid() != 0) {
        check();
        return true;
    }
    if (!reach.empty() && !canOpenToAll(reach)) {
        // GTEST_SKIP returns without a value, which a function giving bool cannot do, so a lambda
        // takes that return.
        [&reach] { GTEST_SKIP() << "cannot open " << reach << " to the user who is to read it"; }();
        return false;
    }
    int status = 0;
    try {
        ChildProcess child([&] { return runAsNobody(check, handOver, reach); });
        status = child.wait();
    } catch (const std::system_error& error) {
        ADD_FAILURE() << error.what();
        return false;
    }
    EXPECT_TRUE(WIFEXITED(status)) << "the unprivileged check ended by signal " << WTERMSIG(status);
    EXPECT_NE(WEXITSTATUS(status), kStillRoot) << "the check could not leave root";
    EXPECT_EQ(WEXITSTATUS(status), kPassed) << "the unprivileged check failed, as printed above";
    return true;
}
