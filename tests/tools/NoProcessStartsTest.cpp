// With no process able to start, the tools and the test's servers fail at once, saying why, and
// signal no process that they did not start. The processes they could reach are those of their
// own user: a bystander of that user must live through them.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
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

    /// Runs `body` as the user, unable to start a process, and gives its wait status; nothing when
    /// it had to be killed.
    template <class Body>
    std::optional<int> runConfined(Body body) {
        ChildProcess confined(
            [&] {
                user.become(false, kBuild);
                // The leak checker of a sanitised build stops the threads from one of its own,
                // which cannot start here either.
                const char* const leaks = std::getenv("LSAN_OPTIONS");
                const std::string options = std::string(leaks ? leaks : "") + ":detect_leaks=0";
                setenv("LSAN_OPTIONS", options.c_str(), 1);
                return body();
            },
            {.outputFile = folder.path() + "output", .errorToOutput = true});
        return waitAtMost(confined, kPatience);
    }

    std::string output() const { return folder.read("output"); }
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
