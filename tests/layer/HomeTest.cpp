/*
 * Launches the game in a driven session and checks the way from the preload to the home screen,
 * then the back key and the visits to the map from there. Tests of the start use a GameSession and
 * launch it themselves, some after altering the packaged preload list. The later ones begin with a
 * Journey and press keys on the home screen. Times are those of the session, so pace can be
 * checked to a few hundredths of a second.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "Common/Data/CfgGeneral.h"
#include "Common/Window/UiBaseWindow.h"
#include "app/AppDelegate.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteSheets.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/LoadingBar.h"
#include "harness/Journey.h"
#include "layer/LayerMenu.h"
#include "layer/Preload.h"
#include "support/AlteredPackage.h"
#include "support/LogCapture.h"
#include "support/SoundLog.h"

using engine::Key;

namespace {

TEST(Home, PreloadsOneNameAtATimeBehindTheBarAndThenOffersPlay) {
    // Once blank lines and the space around names are dropped, two sounds and three pictures
    // remain. Five names make steps of 100 / 5 = 20 percent.
    AlteredPackage package;
    package.replace("config/brenn_preload",
                    "[sound]\r\n a \r\n\r\n\tb\r\n[sound]"
                    "[picture]ui/ui\n\nui/boosters \ntex/board_tex\n[picture]");
    SoundLog sounds;
    GameSession game({.framesPerSecond = 100});
    game.launch(pelmorank_app_init());

    std::vector<float> readings;
    const auto isReady = [&] {
        const auto* const bar = game.find<engine::LoadingBar>();
        // The bar is missing both before it appears and after it has gone, so only the play button
        // ends the wait.
        if (!bar) return game.shows("button_play");
        // Only changes are recorded, as the bar shows the same value over many frames.
        if (readings.empty() || readings.back() != bar->percent()) {
            readings.push_back(bar->percent());
        }
        // The back key is released at every check while the bar is up; had one of them counted, a
        // window would be open at the end.
        engine::events().keyReleased(Key::Back);
        return false;
    };
    ASSERT_TRUE(game.runUntil(isReady, 5));

    EXPECT_THAT(readings, testing::ElementsAre(0, 20, 40, 60, 80, 100));
    // 1.6 s pass even with an empty list, a sound adds 0.03 s and a picture 0.2 s: 1.6 + 0.06 +
    // 0.6 = 2.26.
    EXPECT_NEAR(game.elapsed(), 1.6 + 2 * 0.03 + 3 * 0.2, 0.05);
    EXPECT_TRUE(engine::sheets::hasFrame("magic_hammer.png"));
    EXPECT_TRUE(UiBaseWindow::m_Instances.empty()) << "the back key acted during the preload";
    EXPECT_EQ(sounds.music(), "music_menu");
}

TEST(Home, AnEmptyPreloadListOnlyShortensTheWait) {
    AlteredPackage package;
    package.replace("config/brenn_preload", "");
    GameSession game;
    game.launch(pelmorank_app_init());

    ASSERT_TRUE(game.runUntil([&] { return game.shows("button_play"); }, 5));
    EXPECT_NEAR(game.elapsed(), 1.6, 0.05);
}

// With a graphics card the pictures are decoded on other threads ahead of their steps.
TEST(Home, PicturesDecodedAheadKeepThePaceAndAreAllThere) {
    GameSession game({.drawing = true});
    game.launch(pelmorank_app_init());
    ASSERT_TRUE(game.runUntil([&] { return game.shows("button_play"); }, 6));

    // The count comes from the list itself, so the expected time follows when pictures are added
    // to it.
    const auto sheets = static_cast<double>(preload::names("picture").size());
    EXPECT_NEAR(game.elapsed(), 1.6 + sheets * 0.2, 0.05);
    for (const char* frame : {"magic_hammer.png", "ui_card_pink.png"}) {
        EXPECT_TRUE(engine::sheets::hasFrame(frame)) << frame;
    }
    game.run(1);
    game.tapNamed("button_play");
    EXPECT_TRUE(game.runUntil([&] { return game.shows("scrollview_map"); }, 5));
}

TEST(Home, TheLogoSpeaksThePlayersLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR", "fayu"},  {"de_DE", "deyu"}, {"es_ES", "xibanya"}, {"ru_RU", "eyu"},
        {"ko_KR", "hanyu"}, {"ja_JP", "riyu"}, {"pt_BR", "baxiyu"},  {"zh_CN", "yingyu"},
    };
    for (const auto& [locale, skin] : cases) {
        // The locale has to be set before the session starts, so that the launch sees it.
        setenv("LC_ALL", locale, /*overwrite=*/1);
        GameSession game;
        game.launch(pelmorank_app_init());
        game.run(0.2);
        EXPECT_EQ(game.find<engine::Skeleton>()->skin(), skin) << locale;
    }
}

TEST(Home, BothBackKeysAskBeforeQuitting) {
    Journey game;
    // Enter serves as the counter-check: a key that is not a back key opens nothing.
    game.key(Key::Enter);
    EXPECT_FALSE(game.isCovered());

    for (const Key key : {Key::Back, Key::Backspace}) {
        game.key(key);
        game.run(1);
        EXPECT_TRUE(game.isCovered());
        // The first question is closed so that the second key is judged on its own.
        game.closeOffers();
    }
    EXPECT_FALSE(engine::director().isEnding());
}

TEST(Home, EachBackKeyAsksAgainAndCancelAnswersOnlyTheTopQuestion) {
    Journey game;
    // The two presses stack two questions, so the first cancel still leaves the screen covered and
    // the second frees it.
    for (int press = 0; press < 2; ++press) {
        game.key(Key::Back);
        game.run(1);
    }
    game.click("btnCancel");
    EXPECT_TRUE(game.isCovered());
    game.click("btnCancel");
    EXPECT_FALSE(game.isCovered());
}

TEST(Home, SomeEditionsLeaveQuittingToTheJavaSide) {
    Journey game;
    for (const char* mode : {"Tesk", "Vornaquil"}) {
        CfgGeneral::GetInstance()->UiQuitPopupMode = mode;
        // A new capture for each mode keeps the second from passing on the text logged for the
        // first.
        const LogCapture log;
        game.key(Key::Back);
        game.run(1);
        EXPECT_FALSE(game.isCovered());
        EXPECT_THAT(log.text(), testing::HasSubstr("Exit"));
    }
}

TEST(Home, WaitsUnderTheMapAndWorksAgainAfterEveryVisit) {
    Journey game;
    auto* const home = game.find<LayerMenu>();
    // The reference keeps the listener alive after the home layer lets go of it, so it can still
    // be asked whether it is added.
    const engine::Ref<engine::TouchListener> touches = home->listener_touch;

    for (int visit = 0; visit < 3; ++visit) {
        game.goToMap();
        EXPECT_FALSE(touches->isAdded());
        EXPECT_FALSE(home->listener_touch);
        game.run(3);
        game.key(Key::Back);
        // The same layer has to come back, not a new one, since the later rounds go on using this
        // pointer.
        ASSERT_EQ(game.find<LayerMenu>(), home);
        EXPECT_FALSE(game.isCovered()) << "one key both left the map and asked to quit";
    }
    game.key(Key::Back);
    game.run(1);
    EXPECT_TRUE(game.isCovered());
}

}  // namespace
