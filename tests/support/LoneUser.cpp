#include "support/LoneUser.h"

#include <cerrno>
#include <system_error>
#include <thread>

#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include "support/OpenToAll.h"

namespace {

/// Far above the users and groups that systems hand out.
constexpr uid_t kFirstLoneUser = 1'500'000'000;

constexpr auto kPoll = std::chrono::milliseconds(10);

void require(bool done, const char* what) {
    if (!done) throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

bool LoneUser::isPossible() {
    return geteuid() == 0;
}

LoneUser::LoneUser() : id_(kFirstLoneUser + static_cast<uid_t>(getpid())) {}

void LoneUser::become(bool mayStart, const std::string& reach) const {
    require(reach.empty() || openToAll(reach), "cannot open the way to what it reads");
    require(setgroups(0, nullptr) == 0, "cannot leave the groups");
    require(setgid(id_) == 0, "cannot take on a group of its own");
    require(setuid(id_) == 0, "cannot take on a user of its own");
    // Lowered only now: a limit that a user exceeds as it is taken on fails the next program.
    const rlimit none{0, 0};
    require(mayStart || setrlimit(RLIMIT_NPROC, &none) == 0, "cannot forbid new processes");
}

std::optional<int> waitAtMost(ChildProcess& child, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const std::optional<int> status = child.poll()) return status;
        std::this_thread::sleep_for(kPoll);
    }
    child.kill();
    child.wait();
    return std::nullopt;
}
