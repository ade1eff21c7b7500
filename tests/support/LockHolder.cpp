#include "support/LockHolder.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Files.h"

LockHolder::LockHolder(const std::string& folder) {
    int ends[2];
    if (pipe(ends) != 0) return;
    process_ = fork();
    if (process_ == 0) {
        close(ends[0]);
        std::string error;
        const auto lock = engine::files::FolderLock::take(folder, error);
        const char held = lock ? 'y' : 'n';
        if (write(ends[1], &held, 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(ends[1]);
    char held = 'n';
    holds_ = process_ > 0 && ::read(ends[0], &held, 1) == 1 && held == 'y';
    close(ends[0]);
}

void LockHolder::kill() {
    // A failed fork gives -1, which must never be signalled: that would reach every process.
    if (process_ <= 0) return;
    ::kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    process_ = -1;
}
