#include <algorithm>
#include <fstream>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "TimedJourney.h"
#include "engine/platform/SoundDevice.h"
#include "harness/GreedyPlayer.h"
#include "harness/Playthrough.h"
#include "harness/Profile.h"
#include "model/progress/CandyManager.h"
#include "support/LevelPicture.h"

namespace {

constexpr int kLevels = 125;

double percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(static_cast<double>(values.size() - 1) * percent / 100));
}

double residentMegabytes() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Makes the greedy player's next move and waits for the board.
void move(LevelSession& game) {
    const Turn turn = GreedyPlayer().choose(game.board(), game.goals()).value();
    game.swap(turn.cells[0], turn.cells[1]);
    game.waitForBoard();
}

/// Four colours on jelly, where cascades are long and full of specials, begun by two same pieces.
void heaviestCascade(benchmark::State& state) {
    std::string picture;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) picture += row == 4 && col / 2 == 2 ? "@jj " : "*jjjjj ";
        picture += '\n';
    }
    TimedJourney game;
    game.goToMap();
    game.play(LevelPicture(picture).set("color_count", 4).set("target_s0", 9999).text());

    std::vector<double> own;
    game.onFrame = [&](const TimedJourney::Frame& frame) { own.push_back(frame.ownMilliseconds); };
    for (auto _ : state) move(game);
    state.counters = {{"frames", static_cast<double>(own.size())},
                      {"own_median_ms", percentile(own, 50)},
                      {"own_p99_ms", percentile(own, 99)}};
}
BENCHMARK(heaviestCascade)->Iterations(12)->Unit(benchmark::kMillisecond);

/// One run of the game through levels of every land, so that first uses of effects are among them.
void longestFrameInPlay(benchmark::State& state) {
    TimedJourney game;
    game.goToMap();
    std::vector<double> whole;
    // Those in which a lesson or a dialog is laid over the board.
    std::vector<double> covered;
    int mostPatches = 0;
    std::size_t patchedBytes = 0;
    for (auto _ : state) {
        for (int level = 1; level <= kLevels; level += 17) {
            game.open(level);
            GreedyPlayer player;
            Playthrough playthrough(game, player);
            game.onFrame = [&](const TimedJourney::Frame& frame) {
                mostPatches = std::max(mostPatches, frame.drawn.patches);
                patchedBytes += frame.drawn.patchedBytes;
                if (!game.layer().ib_playing) return;
                const bool isCovered = game.board().ib_help || g->pub_dialog_count > 0;
                (isCovered ? covered : whole).push_back(frame.wholeMilliseconds);
            };
            playthrough.playOpened();
            game.onFrame = nullptr;
        }
    }
    state.counters = {{"frames", static_cast<double>(whole.size())},
                      {"median_ms", percentile(whole, 50)},
                      {"longest_ms", percentile(whole, 100)},
                      {"longest_covered_ms", percentile(covered, 100)},
                      {"most_patches_in_frame", mostPatches},
                      {"patched_mb", static_cast<double>(patchedBytes) / (1 << 20)}};
}
BENCHMARK(longestFrameInPlay)->Iterations(1)->Unit(benchmark::kSecond);

/// Every level as it waits for its first move, with its lesson if it has one.
void drawCallsOfLevelsAtRest(benchmark::State& state) {
    LevelSession game;
    std::pair most(0, 0);
    for (auto _ : state) {
        for (int level = 1; level <= kLevels; ++level) {
            game.open(level);
            game.skipIntro();
            game.waitForBoard();
            game.run(3);
            most = std::max(most, {game.draw().drawCalls, level});
        }
    }
    state.counters = {{"most", most.first}, {"in_level", most.second}};
}
BENCHMARK(drawCallsOfLevelsAtRest)->Iterations(1)->Unit(benchmark::kSecond);

void drawCallsAlongTheMap(benchmark::State& state) {
    Journey game;
    profile::reach(kLevels - 10);
    game.goToMap();
    int most = 0;
    for (auto _ : state) {
        for (int level = 1; level <= kLevels; ++level) {
            game.scrollTo(level);
            most = std::max(most, game.draw().drawCalls);
        }
    }
    state.counters["most"] = most;
}
BENCHMARK(drawCallsAlongTheMap)->Iterations(1)->Unit(benchmark::kSecond);

/// Run it alone: what other benchmarks have freed would be counted as the empty window's.
void memoryOverRounds(benchmark::State& state) {
    // Two of each land, and none with a lesson, which would not let the level be left.
    static constexpr int kVisited[] = {14, 25, 30, 50, 55, 75, 85, 100, 110, 125};
    constexpr int kRoundsToSeeAll = 20;
    double emptyWindow = 0;
    {
        Session empty({.drawing = true});
        empty.run(0.1);
        emptyWindow = residentMegabytes();
    }

    const engine::SoundDevice sound;
    TimedJourney game;
    profile::reach(kLevels);
    game.goToMap();
    int round = 0;
    const auto playRound = [&] {
        g->pub_magic->pub_life = g->pub_magic->pub_life_max;
        const int level = kVisited[round++ % std::ssize(kVisited)];
        game.scrollTo(level);
        game.draw();
        game.enterLevel(level);
        move(game);
        game.draw();
        glFinish();
        const double inLevel = residentMegabytes();
        game.quitLevel();
        game.run(1);
        game.draw();
        glFinish();
        return std::max(inLevel, residentMegabytes());
    };
    while (round < kRoundsToSeeAll) playRound();

    std::vector<double> resident;
    for (auto _ : state) resident.push_back(playRound());
    const auto [least, most] = std::ranges::minmax(resident);
    state.counters = {{"above_window_mb", most - emptyWindow}, {"spread_mb", most - least}};
}
BENCHMARK(memoryOverRounds)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
