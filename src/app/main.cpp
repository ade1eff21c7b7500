// The desktop program: a thin host for the game's library.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "engine/base/Files.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/DriverThreads.h"
#include "engine/platform/MessageBox.h"

namespace {

constexpr int kUsageError = 2;
constexpr engine::Size kWindowSize{480, 800};
constexpr const char* kTitle = "Pelmorank";

/// Says why the game cannot start, on the terminal and, for a player who started it from a
/// desktop menu, in a box on the screen.
void tellTrouble(const std::string& trouble) {
    std::fprintf(stderr, "pelmorank: %s\n", trouble.c_str());
    std::string sentence = trouble;
    if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(sentence[0]));
    engine::showMessageBox(kTitle, sentence + ".");
}

int play(const CommandLine& line) {
    if (!line.dataDir.empty()) engine::files::setDataDir(line.dataDir);
    if (!line.assetsDir.empty()) engine::files::setAssetsDir(line.assetsDir);

    // Two games on one folder would each save over what the other won. And without a folder
    // nothing could be saved, which the player would find out only when it is lost.
    std::string trouble;
    const auto lock = DataFolder::lock(trouble);
    if (!lock) {
        tellTrouble(trouble);
        return EXIT_FAILURE;
    }

    // A window that nothing can draw in would hang the game.
    if (!engine::roomForDriverThreads(trouble)) {
        tellTrouble(trouble);
        return EXIT_FAILURE;
    }

    const auto application = pelmorank_app_init();
    return engine::runOnDesktop(*application, {.title = kTitle,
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
