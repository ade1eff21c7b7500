/*
 * Checks the bars around the map against the wallet, the tasks and the clock. A test brings the
 * game to the map, changes the live data or moves the clock on, lets the map run for a moment and
 * reads the labels and pictures by their names. What has to outlast a restart is checked with a
 * second Journey on the same save directory. The last tests cover the guide that points out the
 * wheel until the first touch.
 */
#include <gmock/gmock.h>

#include "Common/Data/CfgGeneral.h"
#include "Common/Data/UserDataKv.h"
#include "dialog/DialogBuyCoin1.h"
#include "dialog/DialogBuyLife.h"
#include "dialog/DialogDailyTask.h"
#include "dialog/DialogHelp.h"
#include "dialog/DialogSetting.h"
#include "dialog/DialogStarGift.h"
#include "dialog/DialogTiger.h"
#include "engine/base/Clock.h"
#include "harness/Journey.h"
#include "harness/Profile.h"
#include "layer/UiWorldMapGuide.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"
#include "support/SoundLog.h"

namespace {

constexpr double kRefreshSeconds = 0.12;

// Moves the clock in one jump, without the frames in between, so that even a week costs nothing.
// The short run after it gives the bars time to show the new state.
void skip(Journey& game, double seconds) {
    engine::clock::advance(seconds);
    game.run(kRefreshSeconds);
}

template <class Dialog>
bool opens(Journey& game, const char* button) {
    // The dialog is looked for before the offers are closed. Closing them leaves the map free for
    // the next button.
    game.click(button);
    const bool opened = game.find<Dialog>() != nullptr;
    game.closeOffers();
    return opened;
}

// Several holders have a child of this name, so the search starts at the holder and not at the
// map.
bool sparkles(Journey& game, const char* holder) {
    return PUI::of_find_by_name(game.find(holder), "particle_star")->isShowing();
}

TEST(MapBars, EachButtonOpensItsDialog) {
    Journey game;
    game.goToMap();
    EXPECT_TRUE(opens<DialogDailyTask>(game, "button_daily_task"));
    EXPECT_TRUE(opens<DialogStarGift>(game, "button_star_gift"));
    EXPECT_TRUE(opens<DialogBuyLife>(game, "button_add_life"));
    EXPECT_TRUE(opens<DialogBuyCoin1>(game, "button_add_coin"));
    EXPECT_TRUE(opens<DialogTiger>(game, "button_tiger"));
    EXPECT_TRUE(opens<DialogSetting>(game, "button_setting"));
    EXPECT_TRUE(opens<DialogHelp>(game, "button_help"));
    // Every dialog opened above has taken itself off the count again; one left over would show
    // here.
    EXPECT_EQ(g->pub_dialog_count, 0);

    game.click("button_shopping");
    EXPECT_TRUE(game.shows("gift_shop_vip"));
    EXPECT_FALSE(game.find<DialogBuyCoin1>());
    game.closeOffers();
    game.click("btn_about");
    EXPECT_TRUE(game.shows("btnOK"));
}

TEST(MapBars, LivesCountDownAndComeBackWhileTheMapIsShown) {
    Journey game;
    game.goToMap();
    EXPECT_TRUE(game.shows("sprite_life_full"));
    EXPECT_FALSE(game.shows("label_life_time"));

    g->pub_magic->of_use_life_do();
    // A life takes 600 seconds. After 61 of them 539 are left, which is 8:59; the short run in
    // skip() may use up one more, hence 8:58. The next jump brings the total to 601, just past the
    // end.
    skip(game, 61);
    EXPECT_EQ(game.textOf("label_life"), "4");
    EXPECT_THAT(game.textOf("label_life_time"), testing::AnyOf("8:59", "8:58"));
    EXPECT_FALSE(game.shows("sprite_life_full"));

    skip(game, 540);
    EXPECT_EQ(game.textOf("label_life"), "5");
    EXPECT_TRUE(game.shows("sprite_life_full"));
}

TEST(MapBars, UnlimitedLivesReplaceTheNumberForAsLongAsTheyLast) {
    Journey game;
    game.goToMap();
    // Holds the moment at which the unlimited lives end, in seconds of the engine's clock, and not
    // a duration. The jump of 7202 below lands just behind it.
    g->pub_magic->life_free_second = std::llround(engine::clock::now()) + 7200;
    // No jump, just the run that lets the bar take up the new value.
    skip(game, 0);
    EXPECT_TRUE(game.shows("sprite_unlimited_life"));
    EXPECT_FALSE(game.shows("label_life"));
    EXPECT_EQ(game.find("label_life_time")->scale(), 0.5f);

    skip(game, 7202);
    EXPECT_FALSE(game.shows("sprite_unlimited_life"));
    EXPECT_TRUE(game.shows("label_life"));
}

TEST(MapBars, TheLotteryCountsDownToAFreeSpinAndTheDiscountNeverShows) {
    Journey game;
    game.goToMap();
    EXPECT_THAT(game.textOf("label_time_tiger"), testing::StartsWith("1:59:"));
    EXPECT_FALSE(game.shows("image_tiger_free") || game.shows("particle_star_tiger"));

    skip(game, 7 * 24 * 3600);
    EXPECT_TRUE(game.shows("image_tiger_free") && game.shows("particle_star_tiger"));
    EXPECT_FALSE(game.shows("label_time_tiger"));
    // The discount is in force by now, so the hidden node isn't merely waiting for its time.
    EXPECT_TRUE(g->pub_magic->is_discount_enabled());
    EXPECT_FALSE(game.shows("node_discount"));
}

TEST(MapBars, ARewardSparklesFromWhenItIsDueUntilItIsTaken) {
    Journey game;
    profile::reach(20, 0);
    game.goToMap();
    EXPECT_FALSE(sparkles(game, "node_star_gift") || sparkles(game, "node_daily_task"));
    EXPECT_FALSE(game.shows("sprite_alert"));

    CandyTask& task = *g->pub_task;
    // Hands out exactly the stars the first gift asks for, one at a time, going round levels 1 to
    // 19. With index 19 it is back at level 1.
    for (int index = 0; index < task.pub_star_gifts[0].pub_stars; ++index) {
        ++g->pub_stage->pub_points[index % 19].pub_stars;
    }
    // High counts in all four kinds, set directly, make the daily tasks due without a level being
    // played.
    task.today_real_play = task.today_real_succ = 99;
    task.today_real_use_magic = task.today_real_3star = 99;
    game.run(1);
    EXPECT_TRUE(game.shows("sprite_alert"));

    for (const auto& [holder, button] : {std::pair("node_star_gift", "button_star_gift"),
                                         {"node_daily_task", "button_daily_task"}}) {
        SCOPED_TRACE(holder);
        EXPECT_TRUE(sparkles(game, holder));
        // One action, however often the bar was refreshed since the reward fell due: a refresh
        // must not start another on top.
        EXPECT_EQ(game.find(holder)->actions().size(), 1u);
        game.click(button);
        game.click("button_get_it");
        game.run(3);
        game.closeOffers();
        EXPECT_FALSE(sparkles(game, holder));
    }
    // The alert belongs to both rewards, so it goes only after the second has been taken.
    EXPECT_FALSE(game.shows("sprite_alert"));
    EXPECT_EQ(game.textOf("label_coin"), PF::tostring(g->pub_magic->pub_money1));
}

TEST(MapBars, TheSwitchesTakeEffectAndAreKept) {
    const TempDir saves;
    // Declared outside the block, so that it listens to both games.
    SoundLog sounds;
    {
        Journey game({.dataDir = saves.path()});
        game.goToMap();
        game.click("button_music1");
        EXPECT_EQ(sounds.music(), "");
        game.click("button_sound1");
    }
    // Forgets the first game's sounds. Whatever the log holds afterwards comes from the second,
    // which has to start silent.
    sounds.clear();
    Journey game({.dataDir = saves.path()});
    game.goToMap();
    EXPECT_THAT(sounds.played(), testing::IsEmpty());
    EXPECT_FALSE(game.shows("button_music1") || game.shows("button_sound1"));

    // A switch consists of two buttons, of which the one that fits the state shows. With the music
    // off, this is the one that can be clicked.
    game.click("button_music2");
    EXPECT_EQ(sounds.music(), "music_menu");
    EXPECT_EQ(PF::read_string("ib_music"), "true");
}

TEST(MapBars, TheSwitchesFollowTheSettingsDialog) {
    Journey game;
    game.goToMap();
    game.click("button_setting");
    game.click("button_music");
    game.closeOffers();
    // The dialog and the bar have separate buttons for one setting; the bar has to follow a change
    // made in the dialog.
    EXPECT_FALSE(game.shows("button_music1"));
}

TEST(MapOverlay, AGiftLeavesTheBarWhenItIsTakenAndStaysAway) {
    const TempDir saves;
    {
        Journey game({.dataDir = saves.path()});
        game.goToMap();
        for (const char* gift : {"btn_gift_cheap", "btn_gift_vip"}) {
            game.click(gift);
            game.click("btnBuy");
            EXPECT_FALSE(game.shows(gift));
        }
    }
    Journey game({.dataDir = saves.path()});
    game.goToMap();
    EXPECT_FALSE(game.shows("btn_gift_cheap") || game.shows("btn_gift_vip"));
}

TEST(MapOverlay, MoreGamesShowsOnlyWhereItIsConfiguredAndFeedbackNever) {
    for (const bool configured : {false, true}) {
        Journey game;
        // Set before the map is entered, so that the map is built with the value under test.
        CfgGeneral::GetInstance()->ShowMoreGamesButton = configured;
        game.goToMap();
        EXPECT_EQ(game.shows("btn_more_games"), configured);
        EXPECT_FALSE(game.shows("btn_feedback"));
    }
}

TEST(WheelGuide, TheFirstTouchEndsItForGoodAndStillActs) {
    const TempDir saves;
    {
        Journey game({.dataDir = saves.path()});
        // The daily sign-in is done beforehand, so that the guide has the map to itself.
        g->pub_magic->of_everyday_signed_do();
        game.enterMap();
        EXPECT_TRUE(game.shows("ClickRegion"));

        // One click has to do two things: reach the button under the guide and end the guide.
        game.click("button_tiger");
        EXPECT_TRUE(game.find<DialogTiger>());
        EXPECT_FALSE(game.shows("ClickRegion") || game.find<UiWorldMapGuide>());
    }
    Journey game({.dataDir = saves.path()});
    game.enterMap();
    EXPECT_FALSE(game.shows("ClickRegion"));
}

TEST(WheelGuide, GoesWithAMapThatIsLeftUntouchedAndShowsAgain) {
    Journey game;
    g->pub_magic->of_everyday_signed_do();
    game.enterMap();
    game.run(3);
    game.key(engine::Key::Back);

    game.enterMap();
    // Leaving without a touch must not count as having seen the guide, so nothing is stored under
    // its key and it shows again.
    EXPECT_EQ(UserDataKv::GetInstance()->GetString("GuideWorldMapWheel"), "");
    EXPECT_TRUE(game.shows("ClickRegion"));
}

}  // namespace
