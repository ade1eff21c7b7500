/*
 * Counts opens through inotify: the constructor sets a watch for each path, and counts() drains
 * the queued events into running totals.
 */
#include "support/FileOpens.h"

#include <stdexcept>

#include <sys/inotify.h>
#include <unistd.h>

FileOpens::FileOpens(const std::vector<std::string>& paths)
    : inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (inotify_ < 0) throw std::runtime_error("no inotify");
    for (const std::string& path : paths) {
        // Closes are watched too: the queue merges an event with an equal one just before it.
        const int watch = inotify_add_watch(inotify_, path.c_str(), IN_OPEN | IN_CLOSE);
        if (watch < 0) throw std::runtime_error("cannot watch " + path);
        paths_[watch] = path;
        // A path that is never opened still appears in the result, with 0.
        counts_[path] = 0;
    }
}

FileOpens::~FileOpens() {
    close(inotify_);
}

std::map<std::string, int> FileOpens::counts() {
    alignas(inotify_event) char events[16384];
    // The descriptor does not block, so read() gives -1 once the queue is empty, which ends the
    // loop.
    for (ssize_t length; (length = read(inotify_, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto* const event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->mask & IN_Q_OVERFLOW) throw std::runtime_error("too many opens to count");
            if (event->mask & IN_OPEN) ++counts_[paths_.at(event->wd)];
            // Records vary in length: `len` bytes of name follow the fixed part.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return counts_;
}
