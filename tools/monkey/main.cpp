/*
 * Runs the monkey for the number of events asked for, over as many game sessions as that takes.
 * roam() opens the sessions and follows each act() with an inspect(); an exception from either
 * leaves a picture and ends the run. The event count belongs to main(), so it can still be
 * reported after roam() has thrown.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>

#include "app/AppDelegate.h"
#include "engine/base/Clock.h"
#include "harness/Profile.h"
#include "model/progress/CandyManager.h"
#include "monkey/Keeper.h"
#include "monkey/Monkey.h"

namespace {

constexpr const char* kUsage =
    "usage: monkey [--events N] [--seed N] [--small]\n"
    "Uses the whole game at random, and fails on a negative wallet, a missing asset or a screen\n"
    "without a way out. It then leaves a picture, monkey_<seed>.png; otherwise it lists how\n"
    "often it came to each screen and dialog.\n"
    "  --events N  stop after N events (default: 10000)\n"
    "  --seed N    one seed gives one run (default: 1)\n"
    "  --small     use a screen of 240 x 320\n";
constexpr int kBadUsage = 2;
constexpr int kFramesPerSecond = 20;
constexpr engine::Size kSmallScreen{240, 320};

struct Options {
    long events = 10'000;
    long seed = 1;
    bool small = false;
};

std::optional<Options> parse(std::span<char*> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--small") {
            options.small = true;
        } else if ((name == "--events" || name == "--seed") && i + 1 < arguments.size()) {
            // Text that is no number becomes 0 here and is refused along with zero and negative
            // values. A name without a value after it ends in the last branch.
            const long value = std::atol(arguments[++i]);
            if (value < 1) return {};
            (name == "--seed" ? options.seed : options.events) = value;
        } else {
            return {};
        }
    }
    return options;
}

/// Makes the saves those of a player who has come some way, so that late levels get their share.
void inventPlayer(const SessionOptions& session, Dice& dice) {
    std::filesystem::remove_all(session.dataDir);
    // One time in five the folder stays empty, which gives a brand new player.
    if (dice.oneIn(5)) return;

    // This session ends on return, before roam() opens its own on the same folder.
    GameSession game(session);
    game.loadGame();
    const int levels = static_cast<int>(g->pub_stage->pub_points.size());
    profile::reach(dice.between(1, levels), dice.between(1, CandyStagePoint::kMostStars));
}

/// Starts the game again whenever the monkey quits it, often as the same player.
void roam(const Options& options, Keeper& keeper, long& events) {
    // Declared outside the loop, so the saves outlast each session and the next one can go on as
    // the same player.
    const TempDir saves;
    SessionOptions session{.dataDir = saves.path(), .framesPerSecond = kFramesPerSecond};
    Dice dice(options.seed);
    while (events < options.events) {
        if (events == 0 || dice.oneIn(3)) inventPlayer(session, dice);

        GameSession game(session);
        game.launch(pelmorank_app_init());
        if (options.small) engine::director().setDesignResolution(kSmallScreen);
        Monkey monkey(game, dice);
        try {
            // The count rises only after inspect() has passed, so it is zero-based in an error
            // message: a failure in the third event is reported as event 2.
            for (; events < options.events && !engine::director().isEnding(); ++events) {
                monkey.act();
                keeper.inspect(game);
            }
        } catch (const std::exception&) {
            // Caught inside the loop because the game must still exist to be pictured.
            game.screenshot("monkey_" + std::to_string(options.seed) + ".png");
            throw;
        }
        // The next session starts at the time this one had reached, with the monkey's clock jumps
        // included.
        session.startTime = engine::clock::now();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse({argv + 1, argv + argc});
    if (!options) {
        std::fputs(kUsage, stderr);
        return kBadUsage;
    }

    Keeper keeper;
    long events = 0;
    try {
        roam(*options, keeper, events);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "monkey: at event %ld of seed %ld: %s\n", events, options->seed,
                     error.what());
        return EXIT_FAILURE;
    }
    keeper.printVisits(stdout);
    return EXIT_SUCCESS;
}
