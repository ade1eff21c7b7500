#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <sys/types.h>

#include "harness/ChildProcess.h"

/// A user that no other process of the machine has, for a test to see what code does when no
/// process can start, and whom it signals then: only processes of this user are within its reach.
/// Taking on a user needs root.
class LoneUser {
public:
    /// Whether this process may make a process of another user.
    static bool isPossible();

    /// A user of its own for each process that makes one.
    LoneUser();

    /// Makes the calling process, a copy that a test started, this user's. Without `mayStart`,
    /// every start of a process fails in it from then on, with the reason that the user has as
    /// many as it may. `reach` is a folder that it must read, such as the build's: a closed folder
    /// above it is opened to the user first. Throws when it cannot.
    void become(bool mayStart, const std::string& reach = "") const;

private:
    uid_t id_;
};

/// The child's wait status, or nothing when it was still running after `limit` and was killed.
std::optional<int> waitAtMost(ChildProcess& child, std::chrono::seconds limit);
