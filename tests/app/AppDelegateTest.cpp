/*
 * Launches the whole application and checks its world size and how it goes to the background and
 * returns. Most tests first wait for the play button, which shows that loading is over; music is
 * followed through the sound log.
 */
#include <gmock/gmock.h>

#include "Common/Audio.h"
#include "Common/Data/TableAudio.h"
#include "app/AppDelegate.h"
#include "harness/GameSession.h"
#include "layer/LayerMenu.h"
#include "model/progress/CandyManager.h"
#include "support/AnalyticsCapture.h"
#include "support/SoundLog.h"

using testing::ElementsAre;

namespace {

/// The application on a phone's screen, which has neither the game's size nor its shape.
class App : public testing::Test {
protected:
    App() { game.launch(pelmorank_app_init()); }

    bool reachesThePlayButton() {
        // Gives false if the button has not appeared within 10 seconds.
        return game.runUntil([this] { return game.shows("button_play"); }, 10);
    }

    GameSession game{{.size = {1080, 1920}}};
    SoundLog sounds;
};

}  // namespace

TEST_F(App, OpensTheHomeScreenInAWorldOf480By800) {
    EXPECT_NE(game.find<LayerMenu>(), nullptr);
    EXPECT_EQ(engine::director().visibleSize(), engine::Size(480, 800));
}

TEST_F(App, StandsStillInTheBackgroundEvenBeforeAnythingIsLoaded) {
    game.background();
    // The full wait passes without loading getting anywhere; the same wait succeeds once the game
    // is back in front.
    EXPECT_FALSE(reachesThePlayButton());

    game.foreground();
    EXPECT_TRUE(reachesThePlayButton());
}

TEST_F(App, PausesItsMusicInTheBackgroundAndTellsAnalytics) {
    ASSERT_TRUE(reachesThePlayButton());
    // Capturing starts after loading, so the list holds just the two switches.
    const AnalyticsCapture analytics;

    game.background();
    EXPECT_EQ(sounds.music(), "");
    game.foreground();
    EXPECT_EQ(sounds.music(), "music_menu");
    // Still one start: the track was resumed and not played anew.
    EXPECT_EQ(sounds.count("music_menu"), 1);
    EXPECT_THAT(analytics.calls(), ElementsAre("enterBackground()", "enterForeground()"));
}

TEST_F(App, ComesBackSilentWhenMusicIsSwitchedOff) {
    ASSERT_TRUE(reachesThePlayButton());
    g->ib_music = false;
    Audio::GetInstance()->SetBgEnabled(false);
    // A track that the audio manager did not start, and so did not stop.
    engine::music::play(TableAudio::GetInstance()->at("music_gaming").FileName, /*loop=*/true);
    ASSERT_EQ(sounds.music(), "music_gaming");

    game.background();
    game.foreground();
    EXPECT_EQ(sounds.music(), "");
}
