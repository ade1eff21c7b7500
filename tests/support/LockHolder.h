#pragma once

#include <string>

#include <sys/types.h>

/// Another process that holds a data folder's lock until it is killed, as a running game would.
class LockHolder {
public:
    explicit LockHolder(const std::string& folder);
    ~LockHolder() { kill(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool holds() const { return holds_; }

    void kill();

private:
    pid_t process_ = -1;
    bool holds_ = false;
};
