/*
 * Turns the command line into Options and then does one of three jobs: a single damaged run, a
 * survey of the tour, or the whole series of trials. The words are all read before any work
 * starts, and one mistake among them leads to the usage text instead. A single run takes
 * precedence when a survey is asked for as well. A standard exception from any of the jobs ends as
 * one line on standard error and a failing status.
 */
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "breakage/Trial.h"
#include "breakage/Trials.h"

namespace {

// Leaves out --one, --stop, --damage and --survey, which parse also takes: they select and
// describe a single run or the survey.
constexpr const char* kUsage =
    "usage: breakage [--jobs N] [--seconds N] [--level N] [--everywhere] [--logs DIR] [FILE...]\n"
    "Takes each file of the asset package away in turn, and then cuts each to half its length,\n"
    "and each time goes from the home screen to the map and into a level, swaps, uses every\n"
    "booster of the bar and goes back to the map, in a process of its own. Fails when a run\n"
    "cannot start, crashes, hangs or gets stuck, or reads the damaged file and logs no asset\n"
    "error naming it.\n"
    "  FILE        a file of the package, as \"pic/pic_128.png\" (default: every file)\n"
    "  --jobs N    runs at a time (default: half the processors)\n"
    "  --seconds N a run that takes longer hangs (default: 180, at most 86400)\n"
    "  --level N   the level to play where no level's text names the file (default: 1)\n"
    "  --everywhere  where that level does not read the file, goes on to the first screen of\n"
    "              the tour that reads it\n"
    "  --logs DIR  keeps each run's log there\n";
// Differs from EXIT_FAILURE, so that a refused command line can be told from trials that failed.
constexpr int kBadUsage = 2;
/// A day. The survey of the tour may take several times a run's limit, counted in nanoseconds.
constexpr int kMostSeconds = 24 * 60 * 60;

struct Options {
    TrialsOptions trials;
    /// Set in the process of a single run.
    std::optional<Trial> one;
    /// Set in the process that surveys the tour.
    bool survey = false;
};

std::optional<Options> parse(std::span<char*> arguments) {
    Options options;
    // The processor count may be reported as 0, and half of 1 is 0 too, so at least one job is
    // kept; 8 processors give 4.
    options.trials.jobs = std::max(1U, std::thread::hardware_concurrency() / 2);
    std::optional<std::string> one;
    Damage damage = Damage::missing;
    std::string stop;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (!name.starts_with("--")) {
            options.trials.files.emplace_back(name);
        } else if (name == "--everywhere") {
            options.trials.everywhere = true;
        } else if (name == "--survey") {
            options.survey = true;
        } else if (!hasValue) {
            // Every option from here on takes a value, so none of them can be the last word. An
            // unknown option in last place is refused here too.
            return {};
        } else if (name == "--one") {
            one = arguments[++i];
        } else if (name == "--stop") {
            stop = arguments[++i];
        } else if (name == "--damage") {
            if (!parseDamage(arguments[++i], damage)) return {};
        } else if (name == "--logs") {
            options.trials.logs = arguments[++i];
        } else if (name == "--jobs" || name == "--seconds" || name == "--level") {
            const std::string_view text = arguments[++i];
            int value = 0;
            const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
            // Refuses trailing text such as "5x", numbers too large for an int, and zero or less.
            if (error != std::errc() || end != text.end() || value < 1) return {};
            if (name == "--seconds" && value > kMostSeconds) return {};
            (name == "--jobs"      ? options.trials.jobs
             : name == "--seconds" ? options.trials.seconds
                                   : options.trials.level) = value;
        } else {
            return {};
        }
    }
    // Put together only after the loop, so that --damage, --level and --stop count wherever they
    // stand relative to --one.
    if (one) options.one = Trial{*one, damage, options.trials.level, stop};
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse({argv + 1, argv + argc});
    if (!options) {
        std::fputs(kUsage, stderr);
        return kBadUsage;
    }
    try {
        if (options->one) return runTrial(*options->one, stdout);
        if (options->survey) return runSurvey(options->trials.level, stdout);
        // The link leads to the running executable itself, whatever name or directory it was
        // called by.
        const std::string program = std::filesystem::read_symlink("/proc/self/exe");
        return runTrials(options->trials, program) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "breakage: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
