/*
 * Starts a child process that takes the folder's lock and reports through a pipe whether it got
 * it. The constructor waits for that one byte, so holds() is settled when it returns.
 */
#include "support/LockHolder.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Files.h"

LockHolder::LockHolder(const std::string& folder) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "no channel to the lock holder");
    }
    try {
        process_.emplace([&] {
            close(ends[0]);
            std::string error;
            const auto lock = engine::files::FolderLock::take(folder, error);
            const char held = lock ? 'y' : 'n';
            if (write(ends[1], &held, 1) != 1) return 1;
            // Never returning keeps `lock` in scope, and with it the lock.
            for (;;) pause();
        });
    } catch (...) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    // Once this copy of the writing end is closed, a child that dies without a word ends the read
    // below instead of blocking it.
    close(ends[1]);
    char held = 'n';
    holds_ = ::read(ends[0], &held, 1) == 1 && held == 'y';
    close(ends[0]);
}
