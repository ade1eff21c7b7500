/*
 * Plays the games in several child processes and prints their lines as if one process had played
 * them in order. startJobs gives each child a pipe and a share of the games, and relayLines takes
 * one line per game from the pipes in turn. The order holds because both sides use the same
 * stride, the number of jobs. At the end each job is waited for, and one failure makes the whole
 * program fail.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "autoplay/Games.h"
#include "harness/ChildProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBadUsage = 2;
constexpr auto kProgressInterval = std::chrono::seconds(5);

/// A process that plays every n-th game. The game keeps its state in globals, so threads won't do.
struct Job {
    ChildProcess process;
    // The read end of the job's pipe. It has no owner that closes it: endsWell does so.
    std::FILE* lines;
};

// Runs in the child. Exceptions become an exit status here.
int playShare(const Games& games, long first, long stride, int pipe) try {
    return games.play(first, stride, fdopen(pipe, "w")) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "autoplay: %s\n", error.what());
    return EXIT_FAILURE;
}

// With 3 jobs, job 1 plays the games 1, 4, 7 and so on.
std::vector<Job> startJobs(const Games& games, long count) {
    // The jobs that have started are ended with the vector when the next cannot start.
    std::vector<Job> jobs;
    for (long first = 0; first < count; ++first) {
        int ends[2];
        if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "no pipe");
        std::optional<ChildProcess> process;
        try {
            process.emplace([&] {
                // Without a reader a job ends at its next line, so none outlives the program.
                close(ends[0]);
                // The child inherits the earlier jobs' read ends, and would count as their reader
                // if it kept them.
                for (const Job& other : jobs) std::fclose(other.lines);
                return playShare(games, first, count, ends[1]);
            });
        } catch (...) {
            close(ends[0]);
            close(ends[1]);
            throw;
        }
        // While the parent held the write end, a dead job's pipe would never reach its end.
        close(ends[1]);
        jobs.push_back({std::move(*process), fdopen(ends[0], "r")});
    }
    return jobs;
}

/// Prints the jobs' lines in the order of the games. A job that has died is reported once.
void relayLines(const Games& games, const std::vector<Job>& jobs) {
    const Clock::time_point start = Clock::now();
    Clock::time_point lastProgress = start;
    long played = 0;
    double gameSeconds = 0;
    const auto showProgress = [&] {
        lastProgress = Clock::now();
        const std::chrono::duration<double> taken = lastProgress - start;
        std::fprintf(stderr, "%ld of %ld games in %.1f s, %.0f game seconds a second\n", played,
                     games.count(), taken.count(), gameSeconds / taken.count());
    };

    for (long game = 0; game < games.count(); ++game) {
        // With 3 jobs, game 7 is the third line of job 1. The read blocks until that line comes.
        std::FILE* const lines = jobs[game % jobs.size()].lines;
        char line[256];
        if (std::feof(lines)) continue;
        if (!std::fgets(line, sizeof line, lines)) {
            std::fprintf(stderr, "game %s ended its job\n", games.label(game).c_str());
            continue;
        }
        std::fputs(line, stdout);
        ++played;
        // The game seconds are the last column, so they follow the last comma.
        gameSeconds += std::atof(std::strrchr(line, ',') + 1);
        if (Clock::now() - lastProgress >= kProgressInterval) showProgress();
    }
    showProgress();
}

// The pipe is closed before the wait, so that a job still writing cannot block on a full pipe.
bool endsWell(Job& job) {
    std::fclose(job.lines);
    job.lines = nullptr;
    return ChildProcess::succeeded(job.process.wait());
}

}  // namespace

int main(int argc, char** argv) try {
    const std::optional<Options> options = Options::parse({argv + 1, argv + argc});
    if (!options) {
        std::fputs(Options::kUsage, stderr);
        return kBadUsage;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const Games games(*options);
    std::vector<Job> jobs = startJobs(games, std::min<long>(options->jobs, games.count()));
    relayLines(games, jobs);
    // Counting visits each job, where a test that stops at the first failure would leave some
    // unwaited for.
    return std::ranges::count_if(jobs, endsWell) == std::ssize(jobs) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "autoplay: %s\n", error.what());
    return EXIT_FAILURE;
}
