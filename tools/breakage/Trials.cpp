/*
 * Runs the trials in child processes of the given program and sums up how the game bore each
 * damage. runTrials may first have survey find a tour screen for files that the level leaves
 * unread, and then makes two runs for each file. runAll starts them, polls them and kills those
 * that take too long, while judge turns a run's exit status and log into an outcome. The verdict
 * on unnoticed damage comes last, in runTrials, since it also depends on which file was damaged.
 */
#include "breakage/Trials.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <thread>

#include <sys/wait.h>

#include "engine/base/Files.h"
#include "harness/ChildProcess.h"
#include "harness/TempDir.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The pause between two polls when no run has ended.
constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr int kShownLogLines = 12;
/// The survey goes to every screen of the tour, which takes as long as this many runs.
constexpr int kSurveyRuns = 10;

// A run counts as passed until something says otherwise: start sets unstarted, judge sets crashed,
// hung and stuck, and runTrials sets unnoticed.
enum class Outcome { passed, unstarted, crashed, hung, stuck, unnoticed };

const char* nameOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::passed:
            return "passed";
        case Outcome::unstarted:
            return "did not start";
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

// One trial with its process and what came of it. runAll keeps pointers to the runs, so their
// vector must not grow while it works.
struct Run {
    Trial trial;
    std::string log;
    /// Set while it runs.
    std::optional<ChildProcess> process;
    /// Why it could not start.
    std::string unstarted;
    Clock::time_point start;
    // The raw wait status, to be taken apart with WIFEXITED and WEXITSTATUS.
    int status = 0;
    // Set when the run is killed for its length, so that judge does not take the kill for a crash.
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

// Sorted, because a directory is walked in no particular order and the runs and reports follow
// this one.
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

/// False, with the reason kept, when the run's process cannot start.
bool start(Run& run, const std::string& program) {
    // These name the trial for the child, which shares nothing else with this process but the log
    // file.
    std::vector<std::string> arguments = {program,
                                          "--one",
                                          run.trial.file,
                                          "--damage",
                                          nameOf(run.trial.damage),
                                          "--level",
                                          std::to_string(run.trial.level)};
    if (!run.trial.stop.empty()) {
        arguments.emplace_back("--stop");
        arguments.push_back(run.trial.stop);
    }
    run.start = Clock::now();
    try {
        // Output and errors go to the same log, so that its end shows the game's messages beside
        // the trial's own lines.
        run.process.emplace(arguments, ChildStreams{.outputFile = run.log, .errorToOutput = true});
        return true;
    } catch (const std::system_error& error) {
        run.unstarted = error.what();
        run.outcome = Outcome::unstarted;
        return false;
    }
}

// Needs the process to have ended, as the log is complete only then. It leaves the outcome as
// passed when the exit status is zero.
void judge(Run& run) {
    const std::string log = engine::files::read(run.log).value_or("");
    // The line breaks on both sides make this match a whole line. One always comes before it,
    // since runTrial prints the count of asset errors first. A run that died before its summary
    // has neither line, and both flags stay false.
    run.named = log.find("\nnamed yes\n") != std::string::npos;
    run.read = log.find("\nread yes\n") != std::string::npos;
    // Asked first, because a killed run also looks like one ended by a signal.
    if (run.timedOut) {
        run.outcome = Outcome::hung;
    } else if (!WIFEXITED(run.status)) {
        run.outcome = Outcome::crashed;
    } else if (WEXITSTATUS(run.status) != 0) {
        // runTrial writes a "stuck" line whenever it returns failure, so a failure without one
        // came from elsewhere and counts as a crash.
        run.outcome = log.find("\nstuck ") != std::string::npos ? Outcome::stuck : Outcome::crashed;
    }
}

/// Runs them all, no more than `jobs` at a time.
void runAll(std::vector<Run>& runs, const TrialsOptions& options, const std::string& program) {
    const auto longest = std::chrono::seconds(options.seconds);
    std::vector<Run*> running;
    size_t next = 0;
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && std::ssize(running) < options.jobs) {
            Run& run = runs[next++];
            // A run that cannot start takes no place among the running, and the loop goes straight
            // on to the next.
            if (start(run, program)) running.push_back(&run);
        }
        // The predicate does the work as well as the choice: it polls each run, judges those that
        // have ended and drops them from the list.
        const size_t ended = std::erase_if(running, [&](Run* run) {
            const std::optional<int> status = run->process->poll();
            if (status) {
                run->status = *status;
                run->process.reset();
                judge(*run);
            } else if (!run->timedOut && Clock::now() - run->start > longest) {
                // The killed run stays in the list until a later poll reports its end. The flag
                // keeps it from being killed again.
                run->timedOut = true;
                run->process->kill();
            }
            return status.has_value();
        });
        // No pause when a run has ended, so that its place is filled at once.
        if (ended == 0 && !running.empty()) std::this_thread::sleep_for(kPoll);
    }
}

// Steps back from the end one line break at a time. The first step finds the break that ends the
// log, so 13 steps are needed to show 12 lines. A shorter log is shown whole, and an empty or
// unreadable one gives a blank line.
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
    const std::string found = logs + "survey.txt";
    // The table goes to a file of its own, since runSurvey reports unreached screens on the error
    // stream and those lines are not part of it.
    ChildProcess surveyor(
        std::vector<std::string>{program, "--survey", "--level", std::to_string(options.level)},
        ChildStreams{.outputFile = found, .errorFile = logs + "survey.log"});
    const Clock::time_point start = Clock::now();
    std::optional<int> status;
    while (!(status = surveyor.poll())) {
        // With the default of 180 seconds a run, the survey may take 1800.
        if (Clock::now() - start > kSurveyRuns * std::chrono::seconds(options.seconds)) {
            printLogEnd(logs + "survey.log");
            throw std::runtime_error("the survey of the tour hung");
        }
        std::this_thread::sleep_for(kPoll);
    }
    if (!ChildProcess::succeeded(*status)) {
        printLogEnd(logs + "survey.log");
        throw std::runtime_error("the survey of the tour failed");
    }

    std::map<std::string, std::string> screens;
    const std::string text = engine::files::read(found).value_or("");
    std::string_view lines = text;
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        // Drops the line and its break, but no more than is left, as the last line may have no
        // break. For "a.png\tshop\n" the line has 10 characters and 11 are dropped.
        lines.remove_prefix(std::min(lines.size(), line.size() + 1));
        const size_t tab = line.find('\t');
        if (tab != std::string_view::npos) {
            screens[std::string(line.substr(0, tab))] = std::string(line.substr(tab + 1));
        }
    }
    std::printf("the tour reads %zu files that the level does not\n", screens.size());
    return screens;
}

}  // namespace

bool runTrials(const TrialsOptions& options, const std::string& program) {
    const Clock::time_point began = Clock::now();
    const std::vector<std::string> files = options.files.empty() ? packageFiles() : options.files;
    const TempDir temporary;
    // Without a folder for them the logs lie in the temporary one, which has to last until the
    // ends of the failed ones are printed below.
    const std::string logs = options.logs.empty() ? temporary.path() : options.logs + "/";
    if (!options.logs.empty()) fs::create_directories(options.logs);

    std::map<std::string, std::string> screens;
    if (options.everywhere) screens = survey(options, program, logs);
    std::vector<Run> runs;
    for (const Damage damage : {Damage::missing, Damage::halved}) {
        for (const std::string& file : files) {
            // A log lies directly in the folder, so the slashes of the file's path are replaced:
            // "screen/level_001" halved logs to "screen_level_001.halved.log".
            std::string log = file;
            std::ranges::replace(log, '/', '_');
            // A file that the survey did not list gets an empty stop here, and start then passes
            // no "--stop".
            runs.push_back({.trial = {file, damage, options.level, screens[file]},
                            .log = logs + log + "." + nameOf(damage) + ".log"});
        }
    }
    runAll(runs, options, program);

    std::map<std::string, bool> read;
    int passed = 0;
    for (Run& run : runs) {
        // What a run that did not start would have read is not known.
        if (run.outcome != Outcome::unstarted) {
            // A file counts as read when either of its runs read it. The entry is made even when
            // the answer is no, since the list of unread files is drawn from this map; a file with
            // no started run has no entry.
            read[run.trial.file] = read[run.trial.file] || run.read;
        }
        const bool mayLack = run.trial.damage == Damage::missing && isOptional(run.trial.file);
        // Damage is unnoticed when the game met it and yet logged no asset error naming the file.
        // Crashed, hung and stuck runs keep the outcome they have.
        if (run.outcome == Outcome::passed && run.read && !run.named && !mayLack) {
            run.outcome = Outcome::unnoticed;
        }
        if (run.outcome == Outcome::passed) {
            ++passed;
            continue;
        }
        if (run.outcome == Outcome::unstarted) {
            std::printf("%s %s: %s: %s\n", run.trial.file.c_str(), nameOf(run.trial.damage),
                        nameOf(run.outcome), run.unstarted.c_str());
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
