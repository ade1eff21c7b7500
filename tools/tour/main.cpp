/*
 * Visits the chosen stops one by one, each in a new Journey, and writes a picture of each. visit()
 * turns an exception into a message and a false result, so one failing stop does not end the tour.
 * The exit status is a success only if at least one stop was visited and none failed, so a NAME
 * that matches nothing counts as a failure.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <span>
#include <string>

#include "engine/platform/DriverThreads.h"
#include "tour/Stops.h"

namespace {

constexpr int kBadUsage = 2;
constexpr const char* kUsage = R"(usage: tour DIR [NAME...]

Writes a picture of every screen, dialog and window into DIR, or only of those whose names begin
with a NAME. Fails when an asset or a named node is missing.
)";

bool visit(const Stop& stop, const std::filesystem::path& folder) try {
    std::filesystem::create_directories(folder);
    Journey game;
    stop.reach(game);
    const std::filesystem::path file = folder / (stop.name + ".png");
    game.screenshot(file);
    game.step();  // Fails on a picture that turned out to be broken when it was drawn.
    // Printed only after the step above has passed, so standard output lists just the pictures
    // that were drawn without an error.
    std::puts(file.c_str());
    return true;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tour: %s: %s\n", stop.name.c_str(), error.what());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        std::fputs(kUsage, stderr);
        return kBadUsage;
    }

    // Otherwise every stop would fail alike.
    std::string trouble;
    if (!engine::roomForDriverThreads(trouble)) {
        std::fprintf(stderr, "tour: %s\n", trouble.c_str());
        return EXIT_FAILURE;
    }

    // Starts after DIR, and is empty when no NAME is given, which selects every stop.
    const std::span names(argv + 2, argv + argc);
    int visited = 0;
    int failed = 0;
    for (const Stop& stop : stops()) {
        const auto begins = [&](const char* name) { return stop.name.starts_with(name); };
        if (!names.empty() && std::ranges::none_of(names, begins)) continue;
        ++visited;
        if (!visit(stop, argv[1])) ++failed;
    }
    std::fprintf(stderr, "tour: %d stops, %d failed\n", visited, failed);
    return visited > 0 && failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
