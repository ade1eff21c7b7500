#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Files.h"
#include "engine/platform/SoundDevice.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// The package's effects, by their full paths.
std::vector<std::string> effectFiles() {
    std::vector<std::string> files;
    const std::string folder = engine::files::assetPath("sound");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    }
    return files;
}

/// How long the home screen's music takes to start while every effect of the package is being
/// decoded ahead, as it is at start-up, or with the argument 0 alone. Each run opens the device
/// anew, so that nothing is decoded yet. Run with SDL_AUDIODRIVER=dummy without a sound card.
void musicWhileEffectsDecode(benchmark::State& state) {
    const std::vector<std::string> effects =
        state.range(0) != 0 ? effectFiles() : std::vector<std::string>();
    for (auto _ : state) {
        const engine::SoundDevice device;
        if (!device.isOpen()) {
            state.SkipWithError("no sound device");
            break;
        }
        for (const std::string& effect : effects) engine::audio::preload(effect);
        const auto start = Clock::now();
        const auto track = engine::audio::playMusic("music/music_menu.ogg", true);
        state.SetIterationTime(Seconds(Clock::now() - start).count());
        if (track == engine::audio::kNoSound) {
            state.SkipWithError("the music did not start");
            break;
        }
    }
    state.counters["effects"] = static_cast<double>(effects.size());
}

}  // namespace

BENCHMARK(musicWhileEffectsDecode)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
