/*
 * Brings levels to a win or a loss and checks what follows: the stars, the saved counts of the
 * daily task, the gifts, the buttons and the request for a rating. win() and lose() play to the
 * end; the tests then let time run, click by name, and look at the stage or the saved data. Saved
 * counts add up over the games of one test, so the expected numbers depend on the order of play.
 */
#include "Common/Window/UiBaseWindow.h"
#include "dialog/DialogRate.h"
#include "dialog/UiGiftPlay.h"
#include "dialog/UiGiftProp.h"
#include "dialog/UiGiftResurgence.h"
#include "engine/skeleton/Skeleton.h"
#include "panel/PanelFinish.h"
#include "panel/PanelUp.h"
#include "support/LevelSceneTest.h"

using testing::Contains;
using testing::FieldsAre;

namespace {

constexpr int kLastLevel = 125;

class EndPanel : public LevelSceneTest {
protected:
    // Taken in world coordinates, so nodes with different parents can be compared. The named node
    // must exist.
    float middleOf(std::string_view name) {
        const engine::Node* const node = session.find(name);
        return node->toWorld(node->anchorInPoints()).x;
    }

    // The star nodes are there even when not earned, so a star counts when it lies right of x = 0
    // and is fully opaque, after two seconds for the show.
    int starsInSight() {
        session.run(2);
        return std::ranges::count_if(std::array{"xx1", "xx2", "xx3"}, [&](const char* star) {
            return middleOf(star) > 0 && session.find(star)->opacity() == 255;
        });
    }

    template <class Window>
    bool isOpen() {
        // A listed window may be off the stage, so its type alone does not make it open.
        return std::ranges::any_of(UiBaseWindow::m_Instances, [](UiBaseWindow* window) {
            return dynamic_cast<Window*>(window) && window->GetRoot()->isOnStage();
        });
    }

    /// Games played, won, and won with three stars.
    static std::tuple<int, int, int> savedTask() {
        // Loads a new task from the save, so the counts checked are those that were stored.
        CandyTask task;
        task.of_load();
        return {task.today_real_play, task.today_real_succ, task.today_real_3star};
    }
};

TEST_F(EndPanel, AWinShowsItsStarsAndCountsTowardsTheDailyTask) {
    // Each round adds one game, so the number of stars is also the number played and won: (1, 1,
    // 0), (2, 2, 0), then (3, 3, 1).
    for (const int stars : {1, 2, 3}) {
        win(stars, 4);
        EXPECT_EQ(starsInSight(), stars);
        EXPECT_THAT(savedTask(), FieldsAre(stars, stars, stars == 3));
    }
    EXPECT_EQ(sounds.count("music_succ"), 1);
    EXPECT_FALSE(layer().panel_up->girl->isVisible());
    EXPECT_THAT(analytics.calls(), Contains("finishLevel(4)").Times(3));
}

TEST_F(EndPanel, AWinShortOfThreeStarsBringsAGiftFromTheFifthLevelOn) {
    const std::tuple<int, int, bool> cases[] = {{4, 1, false}, {5, 3, false}, {5, 2, true}};
    for (const auto& [level, stars, gift] : cases) {
        win(stars, level);
        EXPECT_EQ(isOpen<UiGiftProp>(), gift) << level << " with " << stars;
    }
}

TEST_F(EndPanel, ALossCountsAsPlayedAndHoldsOutAGift) {
    lose();
    EXPECT_THAT(savedTask(), FieldsAre(1, 0, 0));
    EXPECT_EQ(sounds.count("music_fail"), 1);
    EXPECT_THAT(analytics.calls(), Contains("failLevel(1)").Times(1));
    EXPECT_FALSE(isOpen<UiGiftPlay>());

    click("gift_pass");
    EXPECT_TRUE(isOpen<UiGiftResurgence>());
}

TEST_F(EndPanel, LosingTheLastLifeBringsAGiftInFrontOfThePanel) {
    leaveOneLife();
    lose();
    EXPECT_TRUE(isOpen<UiGiftPlay>());
    click("btnBuy");
    EXPECT_GT(g->pub_magic->pub_life, 0);
}

TEST_F(EndPanel, AShutDoorLeavesRetryAloneInTheMiddle) {
    // The last level of the first group has a closed group after it, so even three stars offer no
    // way on.
    win(3, g->pub_stage->pub_groups.front().pub_level_last);
    session.run(3);
    EXPECT_FALSE(session.shows("button_continue"));
    EXPECT_NEAR(middleOf("button_retry"), 240, 1);
    EXPECT_FALSE(session.find<DialogRate>());
}

TEST_F(EndPanel, WinningTheLastLevelAsksForARating) {
    win(3, kLastLevel);
    // This two-second wait is what the next test has to outrun.
    EXPECT_THAT(secondsUntil([&] { return session.find<DialogRate>(); }), Takes(2));
}

TEST_F(EndPanel, HurryingOnToTheLastLevelAsksForNoRating) {
    g->pub_stage->of_open_level(kLastLevel - 1);
    win(3, kLastLevel - 1);
    // Going on at once makes pub_level 125 before the two seconds after the win are over, and that
    // must not pass for a win of level 125.
    click("button_continue");
    session.run(3);
    EXPECT_EQ(g->pub_level, kLastLevel);
    EXPECT_FALSE(session.find<DialogRate>());
}

}  // namespace
