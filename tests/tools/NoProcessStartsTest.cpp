// With no process able to start, the game, the tools and the test's servers fail at once, saying
// why, and signal no process that they did not start. The processes they could reach are those of
// their own user: a bystander of that user must live through them. With room for a few threads,
// the drawing tools go on with those.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/ChildProcess.h"
#include "support/LoneUser.h"
#include "support/MailServer.h"
#include "support/OpenToAll.h"
#include "support/TempDataDir.h"

using testing::HasSubstr;

namespace {

constexpr auto kPatience = std::chrono::seconds(60);
/// What fails for want of a thread fails at once: a hang ends only here.
constexpr auto kFailingPatience = std::chrono::seconds(20);
constexpr const char* kNoProcess = "Resource temporarily unavailable";
constexpr int kFailedAsItShould = 3;
/// Where the tools and their package are, which the confined user must reach.
const std::string kBuild = std::filesystem::path(PELMORANK_BREAKAGE).parent_path();

class NoProcessStarts : public testing::Test {
protected:
    void SetUp() override {
        if (!LoneUser::isPossible()) GTEST_SKIP() << "taking on a user of its own needs root";
        if (!canOpenToAll(kBuild)) GTEST_SKIP() << "cannot open " << kBuild << " to another user";
        // It says that it has become the user, and then waits to be ended.
        int ends[2];
        ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
        bystander_.emplace(
            [this] {
                user.become(true);
                std::puts("ready");
                std::fflush(stdout);
                pause();
                return 0;
            },
            ChildStreams{.output = ends[1]});
        close(ends[1]);
        char ready[6] = {};
        const ssize_t got = read(ends[0], ready, 5);
        close(ends[0]);
        ASSERT_EQ(got, 5) << "the bystander did not start";
    }

    /// Runs `body` as the user, unable to start a process, or only `room` more of them, and gives
    /// its wait status; nothing when it had to be killed.
    template <class Body>
    std::optional<int> runConfined(Body body, std::chrono::seconds patience = kPatience,
                                   std::optional<rlim_t> room = std::nullopt) {
        ChildProcess confined(
            [&] {
                user.become(room.has_value(), kBuild);
                if (room) {
                    // The user has this process and the bystander.
                    const rlimit few{*room + 2, *room + 2};
                    if (setrlimit(RLIMIT_NPROC, &few) != 0) return EXIT_FAILURE;
                }
                // The leak checker of a sanitised build stops the threads from one of its own,
                // which cannot start here either.
                const char* const leaks = std::getenv("LSAN_OPTIONS");
                const std::string options = std::string(leaks ? leaks : "") + ":detect_leaks=0";
                setenv("LSAN_OPTIONS", options.c_str(), 1);
                return body();
            },
            {.outputFile = folder.path() + "output", .errorToOutput = true});
        return waitAtMost(confined, patience);
    }

    std::string output() const { return folder.read("output"); }

    /// A folder in the test's own, empty, in which the user may write.
    std::string folderForTheUser(const std::string& name) const {
        namespace fs = std::filesystem;
        const std::string path = folder.path() + name;
        fs::remove_all(path);
        fs::create_directory(path);
        fs::permissions(path, fs::perms::all);
        fs::permissions(folder.path(), fs::perms::others_exec, fs::perm_options::add);
        return path;
    }
    bool bystanderLives() { return bystander_ && !bystander_->poll(); }

    const LoneUser user;
    const TempDataDir folder;

private:
    std::optional<ChildProcess> bystander_;
};

}  // namespace

TEST_F(NoProcessStarts, TheMailServerFailsTheTestSayingWhy) {
    const std::optional<int> status = runConfined([] {
        try {
            const MailServer server("amy", "secret");
        } catch (const std::exception& error) {
            std::printf("%s\n", error.what());
            return kFailedAsItShould;
        }
        return EXIT_SUCCESS;
    });
    EXPECT_TRUE(bystanderLives());
    ASSERT_TRUE(status) << "it did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == kFailedAsItShould) << output();
    EXPECT_THAT(output(), HasSubstr("the mail server did not start: "));
    EXPECT_THAT(output(), HasSubstr(kNoProcess));
}

TEST_F(NoProcessStarts, BreakageFailsEachRunSayingWhy) {
    const std::optional<int> status = runConfined([] {
        execl(PELMORANK_BREAKAGE, "breakage", "--jobs", "2", "--seconds", "1", "pic/pic_128.png",
              "tex/board_tex.plist", nullptr);
        std::perror("cannot run breakage");
        return EXIT_SUCCESS;
    });
    EXPECT_TRUE(bystanderLives());
    ASSERT_TRUE(status) << "it did not end: " << output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE) << output();
    for (const char* run : {"pic/pic_128.png missing", "pic/pic_128.png halved",
                            "tex/board_tex.plist missing", "tex/board_tex.plist halved"}) {
        EXPECT_THAT(output(), HasSubstr(std::string(run) + ": did not start: cannot start " +
                                        PELMORANK_BREAKAGE + ": " + kNoProcess + "\n"));
    }
    EXPECT_THAT(output(), HasSubstr("4 runs, 0 passed, 4 failed"));
}

TEST_F(NoProcessStarts, BreakageEverywhereFailsSayingWhy) {
    const std::optional<int> status = runConfined([] {
        execl(PELMORANK_BREAKAGE, "breakage", "--everywhere", "pic/pic_128.png", nullptr);
        std::perror("cannot run breakage");
        return EXIT_SUCCESS;
    });
    EXPECT_TRUE(bystanderLives());
    ASSERT_TRUE(status) << "it did not end: " << output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE) << output();
    EXPECT_THAT(output(), HasSubstr(std::string("breakage: cannot start ") + PELMORANK_BREAKAGE +
                                    ": " + kNoProcess + "\n"));
}

TEST_F(NoProcessStarts, AutoplayFailsSayingWhy) {
    const std::optional<int> status = runConfined([] {
        execl(PELMORANK_AUTOPLAY, "autoplay", "--levels", "1-2", "--jobs", "2", nullptr);
        std::perror("cannot run autoplay");
        return EXIT_SUCCESS;
    });
    EXPECT_TRUE(bystanderLives());
    ASSERT_TRUE(status) << "it did not end: " << output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE) << output();
    EXPECT_EQ(output(), std::string("autoplay: cannot start a process: ") + kNoProcess + "\n");
}

TEST_F(NoProcessStarts, TheGameEndsSayingWhatCouldNotStart) {
    const std::string saves = folderForTheUser("saves");
    const std::optional<int> status = runConfined(
        [&] {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(PELMORANK_GAME, "pelmorank", "--data-dir", saves.c_str(), nullptr);
            std::perror("cannot run the game");
            return EXIT_SUCCESS;
        },
        kFailingPatience);
    EXPECT_TRUE(bystanderLives());
    ASSERT_TRUE(status) << "it did not end: " << output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE) << output();
    EXPECT_THAT(output(), HasSubstr(std::string("pelmorank: cannot start the threads that draw the "
                                                "screen: ") +
                                    kNoProcess + "\n"));
}

TEST_F(NoProcessStarts, TheTourEndsSayingWhatCouldNotStart) {
    const std::string pictures = folderForTheUser("pictures");
    const std::optional<int> status = runConfined(
        [&] {
            execl(PELMORANK_TOUR, "tour", pictures.c_str(), "home", nullptr);
            std::perror("cannot run the tour");
            return EXIT_SUCCESS;
        },
        kFailingPatience);
    EXPECT_TRUE(bystanderLives());
    ASSERT_TRUE(status) << "it did not end: " << output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE) << output();
    EXPECT_EQ(output(), std::string("tour: cannot start the threads that draw the screen: ") +
                            kNoProcess + "\n");
}

// With too few threads for the software driver, it is told to draw with those that can start; with
// none asked of it, there is none for the workers either, and their jobs are done in place. (In a
// build for the thread checker, its runtime takes a thread for itself in each process.)
TEST_F(NoProcessStarts, TheTourDrawsWithTheThreadsThatCanStart) {
    struct Case {
        const char* name;
        rlim_t room;
        const char* driverThreads;
    };
    for (const Case& trial :
         {Case{"a few threads", 4, nullptr}, Case{"none, and none asked", 0, "0"}}) {
        SCOPED_TRACE(trial.name);
        const std::string pictures = folderForTheUser("pictures");
        const std::optional<int> status = runConfined(
            [&] {
                if (trial.driverThreads) setenv("LP_NUM_THREADS", trial.driverThreads, 1);
                // The home screen's loading decodes its pictures ahead.
                execl(PELMORANK_TOUR, "tour", pictures.c_str(), "home_loading", nullptr);
                std::perror("cannot run the tour");
                return EXIT_FAILURE;
            },
            kPatience, trial.room);
        EXPECT_TRUE(bystanderLives());
        ASSERT_TRUE(status) << "it did not end: " << output();
        EXPECT_TRUE(ChildProcess::succeeded(*status)) << output();
        EXPECT_TRUE(std::filesystem::exists(pictures + "/home_loading.png")) << output();
        if (trial.room > 0 && std::thread::hardware_concurrency() > trial.room) {
            EXPECT_THAT(output(),
                        HasSubstr(" of the " + std::to_string(std::thread::hardware_concurrency()) +
                                  " threads that draw the screen can start"));
        }
    }
}
