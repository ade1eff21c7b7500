#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

/// Where a child's standard streams go. Each is this process's own unless it is set.
struct ChildStreams {
    /// Descriptors that become its standard input and output.
    int input = -1;
    int output = -1;
    /// Files made afresh for its standard output, in place of `output`, and for its standard error.
    std::string outputFile;
    std::string errorFile;
    /// Its standard error goes where its standard output goes.
    bool errorToOutput = false;
};

/// A process that this one started. It is the only thing that signals or waits for it, and only
/// until it has been waited for, so that no other process, nor a group of them, is ever touched.
/// When it goes, a child that still runs is killed and waited for. One that has been moved from
/// holds no process, and reports one that was killed.
class ChildProcess {
public:
    /// Runs a program, named by its path, with these arguments, the first being its name. Throws
    /// std::system_error, saying what did not start and why, when the program cannot run.
    explicit ChildProcess(const std::vector<std::string>& arguments,
                          const ChildStreams& streams = {});
    /// Runs `body` in a copy of this process, which ends with what it returns. Throws
    /// std::system_error when no process can start. Only while this process has one thread: the
    /// copy has only the thread that made it, so a lock that another thread held stays taken in
    /// it, and work left to another thread is never done. A program may be started at any time,
    /// by the constructor above.
    explicit ChildProcess(const std::function<int()>& body, const ChildStreams& streams = {});
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return id_; }

    /// Its wait status once it has ended, as `waitpid` gives it, without waiting.
    std::optional<int> poll();
    /// Waits until it ends, and gives its wait status.
    int wait();
    /// Ends it at once, unless it has already been waited for.
    void kill();

    /// It ended of itself with status 0.
    static bool succeeded(int status);

private:
    /// Waits for it with these `waitpid` options; false while it runs.
    bool reap(int options);

    pid_t id_ = 0;
    /// Kept once it has been waited for, when its id may already be another process's.
    std::optional<int> status_;
};
