#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "harness/ChildProcess.h"
#include "harness/TempDir.h"
#include "support/LockHolder.h"
#include "support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A refusal comes before the window opens; a start may take its time on a busy machine.
constexpr auto kRefusalPatience = std::chrono::seconds(10);
constexpr auto kStartPatience = std::chrono::seconds(120);
/// The wallet is saved as soon as a new player's game has loaded.
constexpr const char* kFirstSave = "candy_magic_save.100";

/// The desktop program, started as a player starts it, with its error stream in a file.
class Game {
public:
    /// Throws, saying why, when it cannot start.
    Game(const std::string& dataDir, const std::string& errorFile)
        : process_({"/usr/bin/env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                    PELMORANK_GAME, "--data-dir", dataDir},
                   {.errorFile = errorFile}) {}

    /// Its exit status once it has ended by itself, or nothing while it runs.
    std::optional<int> exitStatus() {
        const std::optional<int> status = process_.poll();
        if (!status) return std::nullopt;
        return WIFEXITED(*status) ? WEXITSTATUS(*status) : 128 + WTERMSIG(*status);
    }

    std::optional<int> exitStatusWithin(Clock::duration patience) {
        const auto deadline = Clock::now() + patience;
        while (!exitStatus() && Clock::now() < deadline) {
            usleep(20'000);
        }
        return exitStatus();
    }

    void end() {
        process_.kill();
        process_.wait();
    }

private:
    ChildProcess process_;
};

std::string contentOf(const std::string& path) {
    return engine::files::read(path).value_or("");
}

}  // namespace

TEST(DataFolder, ASecondGameOnItSaysSoAndEndsUntilTheFirstHasGone) {
    const TempDir data;
    const TempDir logs;
    const std::string shownData = data.path().substr(0, data.path().size() - 1);
    LockHolder first(data.path());
    ASSERT_TRUE(first.holds());
    const std::set<std::string> before = namesIn(data.path());

    {
        Game second(data.path(), logs.path() + "refused");
        const std::optional<int> status = second.exitStatusWithin(kRefusalPatience);
        ASSERT_TRUE(status) << "the second game did not end";
        EXPECT_NE(*status, 0);
    }
    EXPECT_EQ(contentOf(logs.path() + "refused"),
              "pelmorank: the data folder " + shownData +
                  " is in use by another running copy of the game\n");
    EXPECT_EQ(namesIn(data.path()), before);

    first.kill();
    Game again(data.path(), logs.path() + "started");
    const auto deadline = Clock::now() + kStartPatience;
    while (!again.exitStatus() && !fs::exists(data.path() + kFirstSave) &&
           Clock::now() < deadline) {
        usleep(50'000);
    }
    EXPECT_EQ(again.exitStatus(), std::nullopt) << contentOf(logs.path() + "started");
    EXPECT_TRUE(fs::exists(data.path() + kFirstSave)) << "the game did not go on to load";
    std::string error;
    EXPECT_FALSE(engine::files::FolderLock::take(data.path(), error));
    again.end();
}
