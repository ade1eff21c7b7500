// The tests of one program can run in one process, as a developer runs them, or each in a process
// of its own, as ctest does. So that the order never matters, every test leaves the engine and the
// game's singletons as a new process has them.

#include <string>

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/scene/Director.h"
#include "harness/Profile.h"

namespace {

class Isolation : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        assets_ = engine::files::assetsDir();
        saves_ = engine::files::dataDir();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        engine::director().reset();
        profile::forget();
        engine::clock::followSystem();
        engine::files::setAssetsDir(assets_);
        engine::files::setDataDir(saves_);
    }

    std::string assets_;
    std::string saves_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}
