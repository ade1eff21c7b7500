#include <gtest/gtest.h>

#include "DialogStage.h"
#include "dialog/DialogHelp.h"
#include "dialog/DialogRate.h"
#include "dialog/DialogSetting.h"
#include "services/PF.h"
#include "services/bridge/BrixTolva.h"

namespace {

/// A platform on which logging in and out works.
class SocialPlatform : public BrixTolva {
public:
    // Takes the place of the shared instance and puts the former one back at the end. Declared
    // before the stage, it is destroyed after it, so the stage has this platform for its whole
    // life.
    SocialPlatform() : previous_(std::exchange(sInsTance, this)) {}
    ~SocialPlatform() override { sInsTance = previous_; }

    std::string invokeBrix(int op, std::string) override {
        // Other operations leave the state alone and are answered with it too.
        if (op == plat_login || op == plat_logout) loggedIn_ = op == plat_login;
        return loggedIn_ ? "true" : "false";
    }

private:
    BrixTolva* previous_;
    bool loggedIn_ = false;
};

/// The name of the one showing node that starts with `prefix`; more than one are run together.
std::string showing(DialogStage& game, std::string_view prefix) {
    std::string names;
    // The predicate refuses each node so that the search goes on to the end. Two buttons showing
    // at once would give "button_musicbutton_music2", which equals neither name.
    game.findIf([&](const engine::Node* node) {
        if (node->name().starts_with(prefix)) names += node->name();
        return false;
    });
    return names;
}

}  // namespace

TEST(Settings, TheMusicSwitchStopsAndRestartsTheMenuMusicAndIsSaved) {
    DialogStage game;
    game.open<DialogSetting>();
    // The second round shows that the switch still works after the music has been restarted.
    for (int round = 0; round < 2; ++round) {
        game.tapNamed("button_music");
        EXPECT_EQ(PF::read_string("ib_music"), "false");
        EXPECT_EQ(showing(game, "button_music"), "button_music2");
        EXPECT_EQ(game.sounds.music(), "");

        game.tapNamed("button_music2");
        EXPECT_EQ(PF::read_string("ib_music"), "true");
        EXPECT_EQ(showing(game, "button_music"), "button_music");
        EXPECT_EQ(game.sounds.music(), "music_menu");
    }
}

TEST(Settings, SoundClicksOnlyAsItGoesOffAndStaysOffAfterARestart) {
    const TempDir saves;
    {
        DialogStage game({.dataDir = saves.path()});
        game.open<DialogSetting>();
        game.tapNamed("button_sound");
        game.tapNamed("button_rate");
        // The one click is that of the sound button itself; the rate button, pressed with the
        // sound off, is silent.
        EXPECT_EQ(game.sounds.count("button_clicked"), 1);
    }
    // The first stage is gone by now, so the setting can have come only from the shared directory.
    DialogStage game({.dataDir = saves.path()});
    game.open<DialogSetting>();
    game.tapNamed("button_sound2");
    EXPECT_EQ(game.sounds.count("button_clicked"), 0);
    EXPECT_EQ(PF::read_string("ib_sound"), "true");
    game.tapNamed("button_leaderboard");
    EXPECT_EQ(game.sounds.count("button_clicked"), 1);
}

TEST(Settings, TheLoginButtonsFollowThePlatformASecondLater) {
    SocialPlatform platform;
    DialogStage game;
    game.open<DialogSetting>();
    game.tapNamed("button_facebook_login_coin");
    // The two runs bracket the change: nothing at 0.9 seconds, the other button by 1.1.
    game.run(0.9);
    EXPECT_EQ(showing(game, "button_facebook"), "button_facebook_login_coin");
    game.run(0.2);
    EXPECT_EQ(showing(game, "button_facebook"), "button_facebook_logout");

    // With this award marked as given, logging out brings back the plain login button instead of
    // the one with the coin.
    PF::save_string("facebook_login_award_50", "true");
    game.tapNamed("button_facebook_logout");
    game.run(1.1);
    EXPECT_EQ(showing(game, "button_facebook"), "button_facebook_login");
}

TEST(Help, WalksThroughItsFourPagesAndLeavesAfterTheLast) {
    DialogStage game;
    game.open<DialogHelp>();
    for (const std::string page : {"help_page1", "help_page2", "help_page3", "help_page4"}) {
        const bool last = page == "help_page4";
        EXPECT_EQ(showing(game, "help_page"), page);
        // Two flags that differ mean that exactly one of the buttons is showing.
        EXPECT_NE(game.shows("button_next"), game.shows("button_ok"));
        game.choose(last ? "button_ok" : "button_next");
    }
    EXPECT_TRUE(game.isBare());
    EXPECT_EQ(game.reports, DialogStage::Reports{DialogStage::kLeft});
    EXPECT_EQ(game.sounds.count("button_clicked"), 5);
}

TEST(Rating, EitherAnswerClosesIt) {
    DialogStage game;
    for (const char* answer : {"button_like_it", "button_suggest"}) {
        game.open<DialogRate>();
        game.choose(answer);
        EXPECT_TRUE(game.isBare());
        // Both answers give the same report, so a listener cannot tell from it which was chosen.
        EXPECT_EQ(game.reports, (DialogStage::Reports{{nullptr, DialogAction::rate_close}}));
    }
}
