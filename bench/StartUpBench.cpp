#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/AppDelegate.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/DesktopHost.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "harness/Profile.h"
#include "harness/TempDir.h"
#include "layer/Preload.h"
#include "services/PUI.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kTouch = 0;
/// A start that takes longer than this has failed.
constexpr Seconds kLongestStart{30};
constexpr const char* kTimerKey = "start-up bench";

/// The home screen waits so long after its creation before it loads.
constexpr double kSecondsBeforeLoad = 0.1;

/// What the home screen's timers add up to, from its creation to its Play button.
double paceSeconds() {
    const auto sounds = static_cast<double>(preload::names("sound").size());
    const auto sheets = static_cast<double>(preload::names("picture").size());
    return kSecondsBeforeLoad + preload::kSecondsBefore + sounds * preload::kSecondsPerSound +
           sheets * preload::kSecondsPerSheet + preload::kSecondsAfter;
}

/// The game as the desktop program runs it, but for a tap on Play at the start of every frame.
/// The first tap that is answered ends the program, as a player's would have at that moment.
class TappingPlay : public engine::Application {
public:
    explicit TappingPlay(Clock::time_point start) : start_(start) {}

    engine::SurfaceFormat surfaceFormat() const override { return game_->surfaceFormat(); }

    bool onLaunch() override {
        launched_ = Clock::now();
        // Started before the game's own timers, so that it runs first in each frame and sees
        // what the frame before it showed.
        engine::director().backstage().schedule(kTimerKey, 0, [this](float) { tapPlay(); });
        return game_->onLaunch();
    }
    void onBackground() override { game_->onBackground(); }
    void onForeground() override { game_->onForeground(); }

    /// From the opening of the window, and from the launch callback.
    std::optional<double> fromStart;
    std::optional<double> fromLaunch;

private:
    void tapPlay() {
        if (Clock::now() - start_ > kLongestStart) return engine::director().end();
        auto* const play = dynamic_cast<engine::Widget*>(
            PUI::of_find_by_name(engine::director().runningScene(), "button_play"));
        if (!play || !play->isShowing()) return;
        const engine::Vec2 middle = play->toWorld(play->contentSize().center());
        engine::events().touchBegan(kTouch, middle);
        engine::events().touchEnded(kTouch, middle);
        if (!engine::director().isChangingScene()) return;

        const auto now = Clock::now();
        fromStart = Seconds(now - start_).count();
        fromLaunch = Seconds(now - launched_).count();
        engine::director().backstage().unschedule(kTimerKey);
        engine::director().end();
    }

    std::unique_ptr<engine::Application> game_ = pelmorank_app_init();
    Clock::time_point start_;
    Clock::time_point launched_;
};

/// From the opening of the window to the first moment a tap on Play is answered: the first frame
/// that shows a working Play button has been presented, and the next one has begun. Each run is a
/// new player's first start. Run with SDL_VIDEODRIVER=offscreen for Mesa's software renderer.
void startUp(benchmark::State& state) {
    const engine::LogSink log = engine::setLogSink(nullptr);
    const int knownAssetErrors = engine::assetErrorCount();
    std::vector<double> fromStart;
    double worstFromLaunch = 0;
    for (auto _ : state) {
        const TempDir saves;
        engine::files::setDataDir(saves.path());
        TappingPlay game(Clock::now());
        engine::runOnDesktop(game, {.title = "Pelmorank", .offscreen = true});
        profile::forget();
        if (!game.fromStart || engine::assetErrorCount() != knownAssetErrors) {
            state.SkipWithError(game.fromStart ? "an asset was missing or broken"
                                               : "Play never answered");
            break;
        }
        state.SetIterationTime(*game.fromStart);
        fromStart.push_back(*game.fromStart);
        worstFromLaunch = std::max(worstFromLaunch, *game.fromLaunch);
    }
    engine::setLogSink(log);
    if (fromStart.empty()) return;

    std::ranges::sort(fromStart);
    const double pace = paceSeconds();
    const double median = fromStart[fromStart.size() / 2];
    state.counters = {{"pace_s", pace},
                      {"median_over_pace_s", median - pace},
                      {"worst_over_pace_s", fromStart.back() - pace},
                      {"worst_over_pace_from_launch_s", worstFromLaunch - pace}};
}

}  // namespace

BENCHMARK(startUp)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
