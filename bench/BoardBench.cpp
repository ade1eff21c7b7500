/*
 * Times the hint search and the scan for matches on boards where neither can find anything. Each
 * benchmark builds its board before the timed loop, and a result other than nothing found is
 * reported as an error, because the time would then be that of another case.
 */
#include <benchmark/benchmark.h>

#include "model/board/CandyScreen.h"
#include "support/LevelPicture.h"

namespace {

/// A square board without a match or a move, which makes both searches visit every cell.
std::string dead_level(int side) {
    std::string row;
    // A side of 2 gives two rows of ". . ", each closed by a line break.
    for (int col = 0; col < side; ++col) row += ". ";
    std::string picture;
    for (int line = 0; line < side; ++line) picture += row + "\n";
    return LevelPicture(picture).text();
}

void HintSearchWithoutAMove(benchmark::State& state) {
    const CandyScreen board(dead_level(state.range(0)), "");
    for (auto _ : state) {
        if (!board.screen_clear->of_get_help_points().empty()) state.SkipWithError("found a move");
    }
}

void ScanOfAStableBoard(benchmark::State& state) {
    const CandyScreen board(dead_level(state.range(0)), "");
    for (auto _ : state) {
        if (board.screen_clear->do_clear_auto() != 0) state.SkipWithError("found a match");
    }
}

}  // namespace

BENCHMARK(HintSearchWithoutAMove)->Arg(9)->Arg(18)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScanOfAStableBoard)->Arg(9)->Arg(18)->Unit(benchmark::kMicrosecond);
