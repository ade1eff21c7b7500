#include "breakage/Trial.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include "breakage/Tolerant.h"
#include "breakage/Visit.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/ReadRecord.h"
#include "harness/Profile.h"
#include "model/progress/CandyManager.h"
#include "tour/Stops.h"

namespace fs = std::filesystem;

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

/// Goes to a screen of the tour as a new player, and draws it. False when the damage keeps the
/// player from getting there, for want of a button or of the file itself, which is no failure.
bool reach(const Stop& stop, std::FILE* out) {
    try {
        Tolerant<Journey> game;
        stop.reach(game);
        game.draw();
        game.step();
        return true;
    } catch (const std::exception& error) {
        std::fprintf(out, "%s: not reached: %s\n", stop.name.c_str(), error.what());
        return false;
    }
}

const Stop* stopNamed(const std::string& name) {
    const auto found = std::ranges::find(stops(), name, &Stop::name);
    return found == stops().end() ? nullptr : &*found;
}

/// The files of the package that the game has read since this was made, or last asked.
class Readings {
public:
    explicit Readings(const std::string& package)
        : package_(package), known_(engine::readRecord::opened().size()) {}

    std::vector<std::string> takeNew() {
        const std::vector<std::string> opened = engine::readRecord::opened();
        std::vector<std::string> read;
        for (size_t i = known_; i < opened.size(); ++i) {
            // A file that was only looked for is not one of the package's.
            if (opened[i].starts_with(package_) && fs::is_regular_file(opened[i])) {
                read.push_back(opened[i].substr(package_.size()));
            }
        }
        known_ = opened.size();
        return read;
    }

private:
    std::string package_;
    size_t known_;
};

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
        if (const Stop* const stop = stopNamed(trial.stop);
            stop && stuck.empty() && !package.wasRead() && reach(*stop, out)) {
            std::fprintf(out, "%s: reached\n", stop->name.c_str());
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

int runSurvey(int level, std::FILE* out) {
    const TempDir saves;
    reachLevel(saves.path(), level);
    Readings readings(engine::files::assetsDir());
    {
        Visit visit(saves.path());
        visit.run(level);
    }
    readings.takeNew();
    for (const Stop& stop : stops()) {
        reach(stop, stderr);
        for (const std::string& file : readings.takeNew()) {
            std::fprintf(out, "%s\t%s\n", file.c_str(), stop.name.c_str());
        }
    }
    return EXIT_SUCCESS;
}
