#include "breakage/Trial.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include "breakage/Tolerant.h"
#include "breakage/Visit.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "harness/Profile.h"
#include "model/progress/CandyManager.h"
#include "tour/Stops.h"

namespace {

constexpr std::string_view kLevelPrefix = "screen/level_";
constexpr std::string_view kAssetError = "asset error: ";

/// A level's own text, or the first level whose text names the file, so that the file is used.
std::optional<int> levelUsing(const std::string& file) {
    if (file.starts_with(kLevelPrefix)) return std::atoi(file.c_str() + kLevelPrefix.size());
    for (int level = 1;; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%03d", kLevelPrefix.data(), level);
        const auto text = engine::files::read(engine::files::assetPath(name));
        if (!text) return std::nullopt;
        if (text->find(file) != std::string::npos) return level;
    }
}

/// Saves the progress of a player who may play the level.
void reachLevel(const std::string& saves, int level) {
    GameSession game({.dataDir = saves});
    game.loadGame();
    const int levels = static_cast<int>(g->pub_stage->pub_points.size());
    profile::reach(std::clamp(level, 1, levels));
}

/// Goes to the screens of the tour one after another, until one of them reads the file. A screen
/// that cannot be reached, for want of a button or of the file itself, is passed over.
void visitStops(const DamagedPackage& package, std::FILE* out) {
    for (const Stop& stop : stops()) {
        try {
            Tolerant<Journey> game;
            stop.reach(game);
            game.draw();
            game.step();
        } catch (const std::exception& error) {
            std::fprintf(out, "%s: not reached: %s\n", stop.name.c_str(), error.what());
        }
        if (package.wasRead()) {
            std::fprintf(out, "%s: read there\n", stop.name.c_str());
            return;
        }
    }
    std::fprintf(out, "read on none of the %zu screens of the tour\n", stops().size());
}

}  // namespace

int runTrial(const Trial& trial, std::FILE* out) {
    const int level = levelUsing(trial.file).value_or(trial.level);
    const TempDir saves;
    reachLevel(saves.path(), level);

    std::vector<std::string> errors;
    const engine::LogSink previous = engine::setLogSink([&errors](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        if (line.starts_with(kAssetError)) errors.emplace_back(line);
    });

    std::string stuck;
    bool read = false;
    {
        const DamagedPackage package(engine::files::assetsDir(), trial.file, trial.damage);
        {
            Visit visit(saves.path());
            try {
                visit.run(level);
            } catch (const std::exception& error) {
                stuck = error.what();
            }
            for (const std::string& line : visit.diary()) std::fprintf(out, "%s\n", line.c_str());
        }
        if (trial.everywhere && stuck.empty() && !package.wasRead()) {
            visitStops(package, out);
        }
        read = package.wasRead();
    }
    engine::setLogSink(previous);

    const bool named = std::ranges::any_of(errors, [&](const std::string& line) {
        return line.find(trial.file) != std::string::npos;
    });
    std::fprintf(out, "asset errors %zu\nnamed %s\nread %s\n", errors.size(), named ? "yes" : "no",
                 read ? "yes" : "no");
    if (!stuck.empty()) std::fprintf(out, "stuck %s\n", stuck.c_str());
    return stuck.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
