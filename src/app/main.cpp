// The desktop program: a thin host for the game's library.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "engine/base/Files.h"
#include "engine/platform/DesktopHost.h"

namespace {

constexpr int kUsageError = 2;
constexpr engine::Size kWindowSize{480, 800};

int play(const CommandLine& line) {
    if (!line.dataDir.empty()) engine::files::setDataDir(line.dataDir);
    if (!line.assetsDir.empty()) engine::files::setAssetsDir(line.assetsDir);

    // Two games on one folder would each save over what the other won. And without a folder
    // nothing could be saved, which the player would find out only when it is lost.
    std::string trouble;
    const auto lock = DataFolder::lock(trouble);
    if (!lock) {
        std::fprintf(stderr, "pelmorank: %s\n", trouble.c_str());
        return EXIT_FAILURE;
    }

    const auto application = pelmorank_app_init();
    return engine::runOnDesktop(*application, {.title = "Pelmorank",
                                               .size = line.size.value_or(kWindowSize),
                                               .fitsDisplay = !line.size,
                                               .icon = "icon.png"});
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = CommandLine::parse({argv + 1, argv + argc}, error);
    if (!line) {
        std::fprintf(stderr, "pelmorank: %s\n%s", error.c_str(), CommandLine::kUsage);
        return kUsageError;
    }
    if (line->help) {
        std::fputs(CommandLine::kUsage, stdout);
        return EXIT_SUCCESS;
    }
    return play(*line);
}
