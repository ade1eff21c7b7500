#include "breakage/Trials.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "harness/TempDir.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr int kShownLogLines = 12;

enum class Outcome { passed, crashed, hung, stuck, unnoticed };

const char* nameOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::passed:
            return "passed";
        case Outcome::crashed:
            return "crashed";
        case Outcome::hung:
            return "hung";
        case Outcome::stuck:
            return "got stuck";
        case Outcome::unnoticed:
            return "read it and logged nothing about it";
    }
    return "";
}

struct Run {
    Trial trial;
    std::string log;
    pid_t process = -1;
    Clock::time_point start;
    int status = 0;
    bool timedOut = false;
    /// From the run's own lines.
    bool named = false;
    bool read = false;
    Outcome outcome = Outcome::passed;
};

/// The game looks for a layout beside each level, and most levels have none: its absence is no
/// fault, and the level is played from its text alone.
bool isOptional(const std::string& file) {
    return file.starts_with("screen/level_") && file.ends_with("_standard1.tmx");
}

std::vector<std::string> packageFiles() {
    std::vector<std::string> files;
    const fs::path package = engine::files::assetsDir();
    for (const auto& entry : fs::recursive_directory_iterator(package)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path().lexically_relative(package).string());
        }
    }
    std::ranges::sort(files);
    return files;
}

pid_t start(Run& run, const std::string& program) {
    const std::string level = std::to_string(run.trial.level);
    std::vector<const char*> arguments = {
        program.c_str(),          "--one",   run.trial.file.c_str(), "--damage",
        nameOf(run.trial.damage), "--level", level.c_str()};
    if (!run.trial.stop.empty()) {
        arguments.push_back("--stop");
        arguments.push_back(run.trial.stop.c_str());
    }
    arguments.push_back(nullptr);
    const pid_t process = fork();
    if (process == 0) {
        const int log = open(run.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        execv(program.c_str(), const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    return process;
}

void judge(Run& run) {
    const std::string log = engine::files::read(run.log).value_or("");
    run.named = log.find("\nnamed yes\n") != std::string::npos;
    run.read = log.find("\nread yes\n") != std::string::npos;
    if (run.timedOut) {
        run.outcome = Outcome::hung;
    } else if (!WIFEXITED(run.status)) {
        run.outcome = Outcome::crashed;
    } else if (WEXITSTATUS(run.status) != 0) {
        run.outcome = log.find("\nstuck ") != std::string::npos ? Outcome::stuck : Outcome::crashed;
    }
}

/// Runs them all, no more than `jobs` at a time.
void runAll(std::vector<Run>& runs, const TrialsOptions& options, const std::string& program) {
    std::map<pid_t, Run*> running;
    size_t next = 0;
    size_t finished = 0;
    while (finished < runs.size()) {
        while (next < runs.size() && std::ssize(running) < options.jobs) {
            Run& run = runs[next++];
            run.start = Clock::now();
            run.process = start(run, program);
            running[run.process] = &run;
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, WNOHANG);
        if (ended > 0 && running.contains(ended)) {
            Run& run = *running[ended];
            run.status = status;
            running.erase(ended);
            judge(run);
            ++finished;
            continue;
        }
        for (auto& [process, run] : running) {
            if (!run->timedOut &&
                Clock::now() - run->start > std::chrono::seconds(options.seconds)) {
                run->timedOut = true;
                kill(process, SIGKILL);
            }
        }
        std::this_thread::sleep_for(kPoll);
    }
}

void printLogEnd(const std::string& path) {
    const std::string log = engine::files::read(path).value_or("");
    size_t from = log.size();
    for (int lines = 0; lines <= kShownLogLines && from > 0; ++lines) {
        from = log.rfind('\n', from - 1);
        if (from == std::string::npos) {
            from = 0;
            break;
        }
    }
    std::printf("%s\n", log.substr(from).c_str());
}

/// Where on the tour each file that the level does not read is first read.
std::map<std::string, std::string> survey(const TrialsOptions& options, const std::string& program,
                                          const std::string& logs) {
    const std::string level = std::to_string(options.level);
    const std::string command =
        "'" + program + "' --survey --level " + level + " 2>'" + logs + "survey.log'";
    std::map<std::string, std::string> screens;
    std::FILE* const lines = popen(command.c_str(), "r");
    if (!lines) throw std::runtime_error("cannot survey the tour");
    char line[1024];
    while (std::fgets(line, sizeof line, lines)) {
        const std::string_view text(line);
        const size_t tab = text.find('\t');
        if (tab == std::string_view::npos || !text.ends_with('\n')) continue;
        screens[std::string(text.substr(0, tab))] =
            std::string(text.substr(tab + 1, text.size() - tab - 2));
    }
    if (pclose(lines) != 0) throw std::runtime_error("the survey of the tour failed");
    std::printf("the tour reads %zu files that the level does not\n", screens.size());
    return screens;
}

}  // namespace

bool runTrials(const TrialsOptions& options, const std::string& program) {
    const Clock::time_point began = Clock::now();
    const std::vector<std::string> files = options.files.empty() ? packageFiles() : options.files;
    const TempDir temporary;
    const std::string logs = options.logs.empty() ? temporary.path() : options.logs + "/";
    if (!options.logs.empty()) fs::create_directories(options.logs);

    std::map<std::string, std::string> screens;
    if (options.everywhere) screens = survey(options, program, logs);
    std::vector<Run> runs;
    for (const Damage damage : {Damage::missing, Damage::halved}) {
        for (const std::string& file : files) {
            std::string log = file;
            std::ranges::replace(log, '/', '_');
            runs.push_back({.trial = {file, damage, options.level, screens[file]},
                            .log = logs + log + "." + nameOf(damage) + ".log"});
        }
    }
    runAll(runs, options, program);

    std::map<std::string, bool> read;
    int passed = 0;
    for (Run& run : runs) {
        read[run.trial.file] = read[run.trial.file] || run.read;
        const bool mayLack = run.trial.damage == Damage::missing && isOptional(run.trial.file);
        if (run.outcome == Outcome::passed && run.read && !run.named && !mayLack) {
            run.outcome = Outcome::unnoticed;
        }
        if (run.outcome == Outcome::passed) {
            ++passed;
            continue;
        }
        std::printf("%s %s: %s\n", run.trial.file.c_str(), nameOf(run.trial.damage),
                    nameOf(run.outcome));
        printLogEnd(run.log);
    }

    const std::vector<std::string> unread = [&] {
        std::vector<std::string> names;
        for (const auto& [file, wasRead] : read) {
            if (!wasRead) names.push_back(file);
        }
        return names;
    }();
    for (const std::string& file : unread) std::printf("never read: %s\n", file.c_str());
    const std::chrono::duration<double> taken = Clock::now() - began;
    std::printf(
        "%zu files, %zu runs, %d passed, %zu failed, %zu files not read; %.0f s with %d jobs\n",
        files.size(), runs.size(), passed, runs.size() - passed, unread.size(), taken.count(),
        options.jobs);
    return passed == std::ssize(runs);
}
