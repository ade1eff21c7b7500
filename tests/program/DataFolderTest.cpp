#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "harness/TempDir.h"
#include "support/LockHolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A refusal comes before the window opens; a start may take its time on a busy machine.
constexpr auto kRefusalPatience = std::chrono::seconds(10);
constexpr auto kStartPatience = std::chrono::seconds(120);
/// The wallet is saved as soon as a new player's game has loaded.
constexpr const char* kFirstSave = "candy_magic_save.100";

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

/// The desktop program, started as a player starts it, with its error stream in a file.
class Game {
public:
    Game(const std::string& dataDir, const std::string& errorFile) {
        const int errors = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (errors < 0) return;
        process_ = fork();
        if (process_ == 0) {
            dup2(errors, STDERR_FILENO);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(PELMORANK_GAME, PELMORANK_GAME, "--data-dir", dataDir.c_str(), nullptr);
            _exit(127);
        }
        close(errors);
    }
    ~Game() { end(); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    bool started() const { return process_ > 0; }

    /// Its exit status once it has ended by itself, or nothing while it runs.
    std::optional<int> exitStatus() {
        if (process_ <= 0) return status_;
        int status = 0;
        if (waitpid(process_, &status, WNOHANG) != process_) return std::nullopt;
        process_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }

    std::optional<int> exitStatusWithin(Clock::duration patience) {
        const auto deadline = Clock::now() + patience;
        while (!exitStatus() && Clock::now() < deadline) {
            usleep(20'000);
        }
        return exitStatus();
    }

    void end() {
        // A failed fork gives -1, which must never be signalled or waited for.
        if (process_ <= 0) return;
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
        process_ = -1;
    }

private:
    pid_t process_ = -1;
    std::optional<int> status_;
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
        ASSERT_TRUE(second.started());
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
    ASSERT_TRUE(again.started());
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
