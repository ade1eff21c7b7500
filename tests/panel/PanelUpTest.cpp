/*
 * Checks the bar at the top of a level: moves or time, the star bar, the goal slots, and the girl
 * who reacts to the game. Some tests play real matches and wait for the effects to reach the bar;
 * others write the score or the moves and call the bar's own methods. Animated parts are watched
 * over a stretch of game time and compared as a list of successive states, so the watching itself
 * moves the game on.
 */
#include "engine/scene/ProgressBar.h"
#include "engine/skeleton/Skeleton.h"
#include "panel/PanelUp.h"
#include "support/LevelSceneTest.h"
#include "support/Pictures.h"

using testing::ElementsAre;

namespace {

class TopBar : public LevelSceneTest {
protected:
    // Looked up on each call, so it follows the level in play when a test calls play() twice.
    PanelUp& bar() { return *layer().panel_up; }

    // An unlit star is told by "grey" in the file name of its texture.
    int litStars() {
        return std::ranges::count_if(
            std::array{bar().star1, bar().star2, bar().star3},
            [](auto* star) { return star->texture()->file().find("grey") == std::string::npos; });
    }

    /// What a goal's slot shows.
    std::string slot(int index) {
        // Both parts are read, so a slot showing its number and its tick together would give
        // "2met" and fail the tests, which expect one or the other.
        const CandyTargetSingleUI& slot = bar().target_slots[index];
        return (slot.label->isVisible() ? slot.label->text() : "") +
               (slot.check->isVisible() ? "met" : "");
    }

    /// The different values that `watched` takes, from now on, in a few seconds.
    std::vector<std::string> changesOf(const std::function<std::string()>& watched) {
        // The condition returns false throughout, so the session runs to its full limit. A value
        // is kept when it differs from the last one kept, so one that comes back later is listed
        // again.
        std::vector<std::string> seen;
        session.runUntil(
            [&] {
                if (seen.empty() || seen.back() != watched()) seen.push_back(watched());
                return false;
            },
            6);
        return seen;
    }

    // An animation that loops gets "..." after its name, which tells a lasting mood from a step
    // that plays once.
    std::vector<std::string> girlsMoves() {
        return changesOf([this] {
            return std::string(bar().girl->animationName()) +
                   (bar().girl->isLooping() ? "..." : "");
        });
    }
};

TEST_F(TopBar, ShowsEitherTheMovesOrTheTime) {
    play(withMoves(25), 17);
    matchReds();
    session.waitForBoard();
    EXPECT_EQ(bar().label_level->text(), "17");
    EXPECT_EQ(bar().label_moves->text(), "24");
    EXPECT_EQ(bar().label_score->text(), PF::tostring(session.goals().score));
    EXPECT_TRUE(bar().label_moves->isVisible());
    EXPECT_FALSE(bar().label_time->isVisible());

    play(withSeconds(96));
    // Waits for the first second to pass, so the text is one the running clock has set: 95 seconds
    // is 1:35.
    secondsUntil([] { return g->pub_time_left == 95; });
    EXPECT_EQ(bar().label_time->text(), "1:35");
    EXPECT_TRUE(bar().label_time->isVisible());
    EXPECT_FALSE(bar().label_moves->isVisible());
}

TEST_F(TopBar, TheStarBarFillsWithTheScoreAndLightsEachStarOnce) {
    play(withMoves(10)
             .set("target_score_star1", 1100)
             .set("target_score_star2", 5500)
             .set("target_score_star3", 10000));
    // The stars stand in proportion to their scores: 5500 is five times 1100, and 320 is five
    // times 64.
    EXPECT_THAT(bar().star1->position(), IsAbout(64, 13));
    EXPECT_THAT(bar().star2->position(), IsAbout(320, 13));

    struct Case {
        long score;
        float percent;
        int stars;
    };
    // An empty score still shows 1 percent, and the score for three stars adds 90. So 1100 of
    // 10000 gives 1 + 9.9 = 10.9, 11000 gives 1 + 99 = 100, and anything above stays at 100.
    const Case cases[] = {{0, 1, 0},      {1099, 10.891f, 0}, {1100, 10.9f, 1},
                          {10000, 91, 3}, {11000, 100, 3},    {50000, 100, 3}};
    // Counted before a star is lit. No time passes in the loop, so the sparkles stay to be
    // counted. The step from 1100 to 10000 lights two stars at once, and the higher scores after
    // it must add none.
    const size_t quiet = bar().panel->children().size();
    for (const auto [score, percent, stars] : cases) {
        session.goals().score = score;
        bar().of_refresh_base();
        EXPECT_NEAR(bar().star_progress->percent(), percent, 0.001) << score;
        EXPECT_EQ(litStars(), stars) << score;
        EXPECT_EQ(bar().panel->children().size(), quiet + stars) << "one sparkle for each star";
    }
}

TEST_F(TopBar, WithoutAScoreForThreeStarsTheStarBarStaysEmpty) {
    // The bar is measured against the score for three stars. Without one, even a score past the
    // first star's 1 moves nothing and lights nothing.
    play(withMoves(10).set("target_score_star1", 1));
    matchReds();
    session.waitForBoard();
    EXPECT_EQ(bar().star_progress->percent(), 0);
    EXPECT_EQ(litStars(), 0);
}

TEST_F(TopBar, AGoalCountsDownAsItsPicturesArrive) {
    play(withMoves(10, 12).set("target_s1", 7));
    matchReds();
    // The goals count the three pieces before their pictures land, so the slot still reads 12 here
    // and reaches 12 - 3 = 9 later.
    secondsUntil([&] { return session.goals().progress_s0 == 3; });
    EXPECT_EQ(slot(0), "12");
    const auto shown = changesOf([&] { return slot(0); });
    EXPECT_EQ(shown.back(), "9");
    EXPECT_EQ(slot(1), "7");
    EXPECT_EQ(sounds.count("target_collect"), 3);
}

TEST_F(TopBar, AGoalThatIsMetIsTickedAndTakesNoFurtherPictures) {
    // The score goal takes the first slot and moves the goal of two to the second. The goal out of
    // reach keeps the level from being won.
    play(withMoves(10, 2).set("target_s1", kOutOfReach).set("target_score", 20));
    EXPECT_EQ(slot(0), "20");
    matchReds();
    secondsUntil([&] { return session.goals().progress_s0 == 3; });
    EXPECT_EQ(slot(0), "met");
    // Three pieces are collected for a goal of two, so the sound is heard twice.
    EXPECT_THAT(changesOf([&] { return slot(1); }), ElementsAre("2", "met"));
    EXPECT_EQ(sounds.count("target_collect"), 2);
}

TEST_F(TopBar, TheMovesPulseAndTheGirlFretsFromThreeMovesDown) {
    play(withMoves(5));
    matchReds();
    // One match leaves four moves, which is still calm. Watching her also gives the board time to
    // settle before the next match.
    EXPECT_THAT(girlsMoves(), ElementsAre("daiji..."));
    EXPECT_EQ(sounds.count("warn_move"), 0);

    matchBlues();
    // The third-last move starts the pulse: the number swells to nearly full size and is back at
    // its resting scale of 0.5 by the end of the watch.
    EXPECT_THAT(secondsUntil([&] { return bar().label_moves->scale() > 0.97f; }), Takes(0.3));
    EXPECT_THAT(girlsMoves(), ElementsAre("zhaoji", "zhaoji2..."));
    EXPECT_EQ(bar().label_moves->scale(), 0.5f);
    EXPECT_EQ(sounds.count("warn_move"), 1);
}

TEST_F(TopBar, TheGirlFretsInTheLastTenSeconds) {
    // Two seconds above the limit, so the watch takes in her calm as well as the change.
    play(withSeconds(12));
    EXPECT_THAT(girlsMoves(), ElementsAre("daiji...", "zhaoji", "zhaoji2..."));
}

TEST_F(TopBar, EachReactionEndsInTheMoodOfTheGameWithASoundForEachStep) {
    play(withMoves(4));
    bar().of_play_girl_daxiao();
    EXPECT_THAT(girlsMoves(), ElementsAre("daxiao", "daiji..."));
    bar().of_play_girl_yaotou();
    EXPECT_THAT(girlsMoves(), ElementsAre("yaotou", "daiji..."));
    bar().of_play_girl_xingfen();
    EXPECT_THAT(girlsMoves(), ElementsAre("xingfen", "xingfen2", "daiji..."));

    // Three moves left is where the worried mood begins, so a reaction now leads into zhaoji and
    // zhaoji2 where it led back to daiji before.
    g->pub_moves_left = 3;
    sounds.clear();
    bar().of_play_girl_jingtan();
    EXPECT_THAT(girlsMoves(), ElementsAre("jingtan", "zhaoji", "zhaoji2..."));
    EXPECT_THAT(sounds.played(), ElementsAre("jingtan", "zhaoji", "zhaoji2"));
}

TEST_F(TopBar, OnceSheCheersForAWinNothingElseMovesHer) {
    play(withMoves(10, 3));
    matchReds();
    // Once this flag is set, the daxiao asked for next must not break into her cheering.
    secondsUntil([&] { return bar().ib_girl_succ; });
    bar().of_play_girl_daxiao();
    EXPECT_THAT(girlsMoves(), ElementsAre("xingfen", "xingfen2..."));
    EXPECT_EQ(sounds.count("xingfen2"), 2);
}

TEST_F(TopBar, SheIsSadWhenTheMovesRunOutAndCheersForMore) {
    g->pub_magic->pub_money1 = 30;
    runOut(withMoves(1));
    EXPECT_EQ(girlsMoves().back(), "shangxin2...");
    click("button_goon");
    // She ends in the calm daiji, so going on has brought her back above the three moves at which
    // she frets.
    EXPECT_THAT(girlsMoves(), ElementsAre("xingfen", "xingfen2", "daiji..."));
}

TEST_F(TopBar, BugsLeapUpToTheBarAndFrightenHer) {
    play(withMoves(10));
    // Three cells are named and two bugs are expected: {9, 9} has to be passed over.
    bar().of_play_fail_bug_up({{4, 1}, {4, 4}, {9, 9}});
    EXPECT_FALSE(session.view().candy_at({4, 1})->isVisible());
    EXPECT_THAT(girlsMoves(), ElementsAre("haipa", "haipa2..."));

    std::vector<engine::Vec2> places;
    for (engine::Node* const node : session.view().batch_effect->children()) {
        // The effect layer may hold other nodes, so skeletons alone are taken for bugs. Their
        // places are turned into the bar's coordinates, since they live in another part of the
        // scene.
        if (!dynamic_cast<engine::Skeleton*>(node)) continue;
        places.push_back(bar().panel->toLocal(node->toWorld({})));
    }
    EXPECT_THAT(places, ElementsAre(IsAbout(230, -16), IsAbout(320, -16)));
}

TEST_F(TopBar, ABonusSparkFliesFromTheMovesAndShowsTheNewSpecial) {
    play(withMoves(10));
    const auto picture = [&] { return session.view().candy_at({1, 1})->frame_name; };
    const std::string plain = picture();
    // Changes the board alone. The sprite has to keep its old picture until the spark lands, after
    // the time that the call returns.
    session.board().at({1, 1}).tool = ToolKind::bomb;
    const float seconds = bar().of_play_moves_left_arrow(1, 1);
    EXPECT_GT(seconds, 0.5f);
    EXPECT_THAT(secondsUntil([&] { return picture() != plain; }), Takes(seconds));
    EXPECT_EQ(sounds.count("create"), 1);
}

TEST_F(TopBar, EachKindOfNumberHasDigitsOfItsOwn) {
    // The last kind is not a known one and gets the default digits, 15 high.
    const std::pair<const char*, float> heights[] = {
        {"target", 32}, {"level", 19}, {"time", 17}, {"anything else", 15}};
    for (const auto& [kind, height] : heights) {
        const auto* const label =
            PanelUp::of_create_up_number(kind, &session.scene(), 0, 0, 0, "90");
        ASSERT_TRUE(label) << kind;
        EXPECT_EQ(label->contentSize().height, height) << kind;
    }
}

}  // namespace
