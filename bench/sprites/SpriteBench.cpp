/*
 * Compares the engine's drawing of a swarm of moving sprites with a hand-written GL call and with
 * SDL's renderer, and measures what stepping a scene costs when it is not drawn. In the comparison
 * the engine steps first, and its elapsed time then sets the moment that both rivals draw. At the
 * end the pictures are compared, so that the ratios stand for the same work.
 */
#include <algorithm>
#include <chrono>
#include <vector>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "Rivals.h"
#include "Swarm.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "harness/Session.h"

using namespace engine;

namespace {

// Only the first `moving` sprites swing, the others stand still. One second out and one back is
// the path that swarm::swingAt() computes for the rivals: at 1.5 seconds both are halfway home.
void addSwarm(Session& session, int sprites, int moving) {
    Texture* const sheet = Texture::create({swarm::kSheetSide, swarm::kSheetSide}, swarm::sheet);
    for (int i = 0; i < sprites; ++i) {
        Sprite* const sprite = session.add(Sprite::createWithFrame({sheet, swarm::frameOf(i)}));
        sprite->setAnchor({0, 0});
        sprite->setPosition(swarm::homeOf(i));
        if (i >= moving) continue;
        sprite->run(repeatForever(sequence(moveBy(swarm::kSwingSeconds, swarm::kSwing),
                                           moveBy(swarm::kSwingSeconds, -swarm::kSwing))));
    }
}

/// The times that one contender took to get its frames finished.
class Stopwatch {
public:
    void time(const auto& drawFrame) {
        const auto start = std::chrono::steady_clock::now();
        drawFrame();
        // GL may return before the work is done, so the time must include the wait for it.
        glFinish();
        const auto taken = std::chrono::steady_clock::now() - start;
        milliseconds_.push_back(std::chrono::duration<double, std::milli>(taken).count());
    }

    // Needs at least one time, and sorts them in place. Of 300 times it returns the 151st
    // smallest.
    double median() {
        std::ranges::sort(milliseconds_);
        return milliseconds_[milliseconds_.size() / 2];
    }

private:
    std::vector<double> milliseconds_;
};

/// Whether the current context shows what the engine drew, apart from rounding at the edges.
bool showsTheSame(const Image& expected) {
    Image shown = expected;
    // The copy only provides room of the right size, and its pixels are overwritten. GL delivers
    // the bottom row first, hence the reversed row in the comparison.
    glReadPixels(0, 0, shown.width, shown.height, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
    double difference = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            difference += std::abs(shown.at(x, shown.height - 1 - y).g - expected.at(x, y).g);
        }
    }
    constexpr double kLargestMeanDifference = 8;
    return difference / static_cast<double>(shown.pixels.size()) < kLargestMeanDifference;
}

/// The three take turns frame by frame, so that a busy machine slows them alike.
void drawMovingSprites(benchmark::State& state) {
    Session session({.size = swarm::kScreen});
    addSwarm(session, swarm::kSprites, swarm::kSprites);
    const int drawCalls = session.draw().drawCalls;
    // Taken before the rivals exist, because creating them makes their own contexts current.
    const auto backToEngine = [window = SDL_GL_GetCurrentWindow(),
                               context = SDL_GL_GetCurrentContext()] {
        SDL_GL_MakeCurrent(window, context);
    };

    Stopwatch ours, byHand, bySdl;
    {
        HandWrittenGl gl;
        SdlRenderer sdl;
        for (auto _ : state) {
            // Contexts are switched outside the stopwatch, so no contender pays for the change.
            backToEngine();
            ours.time([&] {
                session.step();
                session.draw();
            });
            gl.makeCurrent();
            byHand.time([&] { gl.draw(session.elapsed()); });
            sdl.makeCurrent();
            bySdl.time([&] { sdl.draw(session.elapsed()); });
        }
        backToEngine();
        const Image picture = session.capture();
        // Nothing here swaps the rivals' buffers, so the last frame that each drew can still be
        // read.
        gl.makeCurrent();
        if (!showsTheSame(picture)) state.SkipWithError("the GL call drew another picture");
        sdl.makeCurrent();
        if (!showsTheSame(picture)) state.SkipWithError("SDL drew another picture");
    }
    // The rivals and their contexts are gone by now, and the session needs its own one current
    // again.
    backToEngine();

    state.counters = {{"draw_calls", drawCalls},
                      {"engine_ms", ours.median()},
                      {"engine/gl", ours.median() / byHand.median()},
                      {"engine/sdl", ours.median() / bySdl.median()}};
}
BENCHMARK(drawMovingSprites)->Iterations(300)->Unit(benchmark::kMillisecond);

/// A scene the size of a level's, undrawn: its cost must follow the actions, not the nodes.
void stepUndrawnScene(benchmark::State& state) {
    Session session;
    addSwarm(session, 600, static_cast<int>(state.range(0)));
    for (auto _ : state) session.run(1);
    // As a rate, this is the game time stepped per second of measured time.
    state.counters["game_seconds"] = {session.elapsed(), benchmark::Counter::kIsRate};
}
BENCHMARK(stepUndrawnScene)->ArgName("moving")->Arg(0)->Arg(20)->Arg(81);

}  // namespace
