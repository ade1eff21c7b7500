/*
 * Measures the world map with 125 and with 1000 levels: a frame of it, a touch on it and the
 * building of its scene. The three benchmarks share one fixture, which loads a game, lengthens the
 * stage list and only then builds the map from it.
 */
#include <benchmark/benchmark.h>

#include "engine/input/EventDispatcher.h"
#include "harness/GameSession.h"
#include "harness/Profile.h"
#include "layer/LayerStageMap.h"
#include "model/progress/CandyManager.h"

namespace {

/// The world map of a player at level 60, with a list that is padded to so many levels.
class LongMap {
public:
    explicit LongMap(long levels) : game({.drawing = true}) {
        constexpr float kBeyondTheMap = 20'000;
        constexpr float kStep = 80;

        game.loadGame();
        profile::reach(60);
        auto& stages = g->pub_stage->pub_points;
        while (std::ssize(stages) < levels) {
            // The height is taken before the new stage is added: the one added to 125 others lies
            // at 20,000 + 80 * 125 = 30,000. A list that is long enough already stays as it is.
            const float y = kBeyondTheMap + kStep * static_cast<float>(stages.size());
            stages.emplace_back().pub_y = y;
        }
        g->pub_stage->ib_show_loading = false;
        rebuild();
        game.run(1);
    }

    void rebuild() {
        game.show(LayerStageMap::createScene());
        engine::RefCounted::collect();
    }

    GameSession game;
};

void MapFrame(benchmark::State& state) {
    LongMap map(state.range(0));
    for (auto _ : state) map.game.step();
    state.counters["draw_calls"] = map.game.draw().drawCalls;
}

void MapTouch(benchmark::State& state) {
    LongMap map(state.range(0));
    for (auto _ : state) {
        engine::events().touchBegan(0, {240, 400});
        // Cancelling leaves no touch open, so each round begins touch 0 afresh.
        engine::events().cancelTouches();
    }
}

void MapBuild(benchmark::State& state) {
    LongMap map(state.range(0));
    for (auto _ : state) map.rebuild();
}

}  // namespace

// Counts the processor time of all the process's threads, not just the main one's.
BENCHMARK(MapFrame)->Arg(125)->Arg(1000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(MapTouch)->Arg(125)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(MapBuild)->Arg(125)->Arg(1000)->Unit(benchmark::kMillisecond);
