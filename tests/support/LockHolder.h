#pragma once

#include <optional>
#include <string>

#include "harness/ChildProcess.h"

/// Another process that holds a data folder's lock until it is killed, as a running game would.
class LockHolder {
public:
    /// Throws, saying why, when the process cannot start.
    explicit LockHolder(const std::string& folder);

    bool holds() const { return holds_; }

    void kill() { process_.reset(); }

private:
    std::optional<ChildProcess> process_;
    bool holds_ = false;
};
