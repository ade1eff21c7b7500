#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "engine/base/Files.h"
#include "harness/GameSession.h"
#include "layer/Preload.h"
#include "support/AlteredPackage.h"
#include "support/FileOpens.h"

namespace {

/// The lists, tables and sheets that the home screen reads before it offers Play.
std::set<std::string> filesOfTheStart() {
    std::set<std::string> files = {
        "config/brenn_preload",      "orvelane/config/general.csv",
        "orvelane/config/audio.csv", "orvelane/config/sensitive_word.csv",
        "tex/particle_tex.plist",    "ui/ui.plist",
        "spine/logo.atlas",
    };
    for (const std::string& sheet : preload::names("picture")) files.insert(sheet + ".plist");
    return files;
}

}  // namespace

TEST(StartUp, ReadsEachListTableAndSheetOnce) {
    for (const bool drawing : {false, true}) {
        AlteredPackage package;
        std::vector<std::string> paths;
        for (const std::string& name : filesOfTheStart()) {
            // A copy of the test's own in place of the link into the package, which other
            // processes read too.
            paths.push_back(engine::files::assetPath(name));
            package.replace(name, engine::files::read(paths.back()).value_or(""));
        }
        FileOpens opens(paths);
        GameSession game({.drawing = drawing});
        game.launch(pelmorank_app_init());
        ASSERT_TRUE(game.runUntil([&] { return game.shows("button_play"); }, 6));

        for (const auto& [path, count] : opens.counts()) {
            EXPECT_EQ(count, 1) << path << (drawing ? ", drawn" : "");
        }
    }
}
