/*
 * Plays a grid of levels and seeds with an automatic player and prints one comma-separated line
 * for each game. The constructor settles the last level and the folder for pictures; after that a
 * game is just a number, from which its level, seed, label and picture names are computed. play
 * walks those numbers by a stride, so callers that start at different numbers below the same
 * stride share out the games without overlap. One session serves a whole walk and is started over
 * before each game.
 */
#include "autoplay/Games.h"

#include <filesystem>
#include <memory>

#include "engine/base/Files.h"
#include "harness/GreedyPlayer.h"
#include "harness/Playthrough.h"
#include "harness/Profile.h"
#include "harness/RandomLevel.h"
#include "harness/RandomPlayer.h"
#include "model/progress/CandyManager.h"

namespace {

/// By then the end panel has opened and shown its stars.
constexpr double kEndPanelSeconds = 3;

int countShippedLevels() {
    // Not used by name, but it has to live while the level table is read through g.
    const LevelSession session;
    return static_cast<int>(g->pub_stage->pub_points.size());
}

std::unique_ptr<Player> makePlayer(bool random, long seed) {
    if (random) return std::make_unique<RandomPlayer>(seed);
    return std::make_unique<GreedyPlayer>();
}

}  // namespace

Games::Games(Options options) : options_(std::move(options)) {
    // The command line takes numbers from 1 only, so 0 can only stand for a range whose end was
    // not given.
    if (options_.lastLevel == 0) options_.lastLevel = countShippedLevels();
    if (!options_.shotsDir.empty()) std::filesystem::create_directories(options_.shotsDir);
}

long Games::count() const {
    // 1L makes the whole product a long, since many levels times many seeds could overflow an int.
    return (options_.lastLevel - options_.firstLevel + 1L) * options_.seeds;
}

int Games::levelOf(long game) const {
    // All seeds of a level come before the next level. With levels 5-6 and 3 seeds, game 4 is
    // level 5 + 4 / 3 = 6 and seed 4 % 3 + 1 = 2, so its label is "6,2".
    return options_.firstLevel + static_cast<int>(game / options_.seeds);
}

long Games::seedOf(long game) const {
    return game % options_.seeds + 1;
}

std::string Games::label(long game) const {
    return std::to_string(levelOf(game)) + ',' + std::to_string(seedOf(game));
}

std::string Games::shotPath(long game, const char* moment) const {
    return options_.shotsDir + "/level" + std::to_string(levelOf(game)) + "_seed" +
           std::to_string(seedOf(game)) + '_' + moment;
}

/// Gives the number under which the game finds the level: one from elsewhere becomes its first.
int Games::provideLevel(long game) const {
    if (!options_.levelFile.empty()) {
        profile::useLevelFile(1, options_.levelFile);
        return 1;
    }
    if (!options_.randomLevels) return levelOf(game);

    const std::string text = randomLevel(levelOf(game));
    profile::useLevelText(1, text);
    if (!options_.shotsDir.empty()) engine::files::replace(shotPath(game, "text.txt"), text);
    return 1;
}

bool Games::play(long first, long stride, std::FILE* out) const {
    LevelSession session({.framesPerSecond = Playthrough::kFramesPerSecond});
    const bool shoots = !options_.shotsDir.empty();
    bool sound = true;
    for (long game = first; game < count(); game += stride) {
        session.startOver(seedOf(game));
        // Level 12 with seed 3 gives the player 12003; the numbers stay distinct for up to 1000
        // seeds a level. The greedy player takes no seed.
        const auto player = makePlayer(options_.randomPlayer, levelOf(game) * 1000L + seedOf(game));
        Playthrough playthrough(session, *player);
        if (shoots)
            playthrough.onFirstTurn = [&] { session.screenshot(shotPath(game, "start.png")); };

        const GameReport report = playthrough.play(provideLevel(game));
        if (shoots && report.result != GameResult::refused) {
            session.run(kEndPanelSeconds);
            session.screenshot(shotPath(game, "end.png"));
        }
        std::fprintf(out, "%s,%s,%d,%ld,%ld,%.2f\n", label(game).c_str(), nameOf(report.result),
                     report.moves, report.score, report.stars, report.seconds);
        // Flushed line by line, so the results so far are kept if a later game ends the process.
        std::fflush(out);
        if (!report.disagreement.empty()) {
            std::fprintf(stderr, "game %s shows %s\n", label(game).c_str(),
                         report.disagreement.c_str());
        }
        // An unsound game does not stop the walk; it only makes the final answer false.
        sound &= report.isSound();
    }
    return sound;
}
