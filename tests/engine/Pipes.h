#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

/// Runs `body` on a thread of its own, and tells whether it ended within `patience`. One that has
/// not is taken to wait at the named pipe `pipe` for a partner: the pipe is then opened at both
/// ends and closed again, which lets whoever waits at either end go on, so that the test ends.
inline bool endsWithoutWaitingOn(const std::string& pipe, const std::function<void()>& body,
                                 std::chrono::seconds patience = std::chrono::seconds(10)) {
    // Whoever wrote into the pipe writes to nobody once it has been let go.
    const sighandler_t previous = std::signal(SIGPIPE, SIG_IGN);
    std::promise<void> done;
    std::future<void> ended = done.get_future();
    std::thread worker([&] {
        body();
        done.set_value();
    });
    const bool inTime = ended.wait_for(patience) == std::future_status::ready;
    while (ended.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        const int both = open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (both >= 0) close(both);
    }
    worker.join();
    std::signal(SIGPIPE, previous);
    return inTime;
}
