#include "support/Unprivileged.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

enum ChildEnd { kPassed = 0, kFailed = 1, kStillRoot = 2 };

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

[[noreturn]] void runAsNobody(const std::function<void()>& check,
                              const std::vector<std::string>& paths) {
    bool handed = true;
    for (const std::string& path : paths) handed = handOver(path) && handed;
    if (!handed || setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0 ||
        geteuid() == 0) {
        std::perror("cannot leave root");
        _exit(kStillRoot);
    }
    check();
    std::fflush(stdout);
    _exit(testing::Test::HasFailure() ? kFailed : kPassed);
}

}  // namespace

void runUnprivileged(const std::function<void()>& check, const std::vector<std::string>& handOver) {
    if (geteuid() != 0) {
        check();
        return;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    // A failed fork gives -1, which must never be waited for or signalled.
    ASSERT_GE(child, 0) << "cannot start a process";
    if (child == 0) runAsNobody(check, handOver);

    int status = 0;
    pid_t ended = -1;
    do {
        ended = waitpid(child, &status, 0);
    } while (ended < 0 && errno == EINTR);
    ASSERT_EQ(ended, child);
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged check ended by signal " << WTERMSIG(status);
    EXPECT_NE(WEXITSTATUS(status), kStillRoot) << "the check could not leave root";
    EXPECT_EQ(WEXITSTATUS(status), kPassed) << "the unprivileged check failed, as printed above";
}
