#include "harness/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_TRUNC;
constexpr mode_t kNewFileMode = 0644;
/// The exit status of a copy that could not set up its streams, as a shell has it.
constexpr int kCannotRun = 127;
/// The wait status of a child that is not this object's to wait for, since something else waited
/// for it or it went to another object: as if it had been killed, so never a success.
constexpr int kLostStatus = SIGKILL;

/// The streams as `posix_spawn` sets them up in the new process.
class SpawnActions {
public:
    explicit SpawnActions(const ChildStreams& streams) {
        posix_spawn_file_actions_init(&actions_);
        if (streams.input >= 0) posix_spawn_file_actions_adddup2(&actions_, streams.input, 0);
        if (!streams.outputFile.empty()) {
            posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, streams.outputFile.c_str(),
                                             kNewFileFlags, kNewFileMode);
        } else if (streams.output >= 0) {
            posix_spawn_file_actions_adddup2(&actions_, streams.output, STDOUT_FILENO);
        }
        if (!streams.errorFile.empty()) {
            posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, streams.errorFile.c_str(),
                                             kNewFileFlags, kNewFileMode);
        }
        if (streams.errorToOutput) {
            posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO);
        }
    }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

bool takeAs(int descriptor, int stream) {
    return descriptor < 0 || descriptor == stream || dup2(descriptor, stream) == stream;
}

bool openAs(const std::string& path, int stream) {
    if (path.empty()) return true;
    const int file = open(path.c_str(), kNewFileFlags, kNewFileMode);
    const bool taken = file >= 0 && takeAs(file, stream);
    if (file >= 0 && file != stream) close(file);
    return taken;
}

/// The same streams, set up in the copy of this process.
bool redirect(const ChildStreams& streams) {
    return takeAs(streams.input, STDIN_FILENO) &&
           (streams.outputFile.empty() ? takeAs(streams.output, STDOUT_FILENO)
                                       : openAs(streams.outputFile, STDOUT_FILENO)) &&
           openAs(streams.errorFile, STDERR_FILENO) &&
           (!streams.errorToOutput || takeAs(STDOUT_FILENO, STDERR_FILENO));
}

/// Runs in the copy, which never goes back into its parent's code, whatever `body` does.
[[noreturn]] void runCopy(const std::function<int()>& body, const ChildStreams& streams) {
    if (!redirect(streams)) {
        std::perror("cannot set up the streams of a new process");
        _exit(kCannotRun);
    }
    int status = EXIT_FAILURE;
    try {
        status = body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        std::fputs("the new process failed\n", stderr);
    }
    std::fflush(nullptr);
    _exit(status);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const ChildStreams& streams) {
    if (arguments.empty()) throw std::invalid_argument("no program to start");
    std::vector<char*> words;
    for (const std::string& argument : arguments)
        words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);
    const SpawnActions actions(streams);
    pid_t id = 0;
    // The new process reports back whether its streams were set up and the program runs.
    const int error = posix_spawn(&id, words[0], actions.get(), nullptr, words.data(), environ);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot start " + arguments[0]);
    }
    id_ = id;
}

ChildProcess::ChildProcess(const std::function<int()>& body, const ChildStreams& streams) {
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (id == 0) runCopy(body, streams);
    id_ = id;
}

ChildProcess::~ChildProcess() {
    if (status_) return;
    kill();
    reap(0);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : id_(std::exchange(other.id_, 0)), status_(std::exchange(other.status_, kLostStatus)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        ChildProcess gone(std::move(*this));
        id_ = std::exchange(other.id_, 0);
        status_ = std::exchange(other.status_, kLostStatus);
    }
    return *this;
}

std::optional<int> ChildProcess::poll() {
    if (!reap(WNOHANG)) return std::nullopt;
    return status_;
}

int ChildProcess::wait() {
    reap(0);
    return *status_;
}

void ChildProcess::kill() {
    // Until it is waited for, its id stays its own, even once it has ended.
    if (!status_) ::kill(id_, SIGKILL);
}

bool ChildProcess::succeeded(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ChildProcess::reap(int options) {
    if (status_) return true;
    int status = 0;
    pid_t ended = 0;
    do {
        ended = waitpid(id_, &status, options);
    } while (ended < 0 && errno == EINTR);
    if (ended == 0) return false;
    // Only when something else has waited for it: it is no longer ours.
    status_ = ended == id_ ? status : kLostStatus;
    return true;
}
