/*
 * Checks the two panels seen before a level: the one where boosters are chosen and the older one
 * that shows the goals. Tests write level 1 from a few records, open a panel, tap nodes by name,
 * and compare the ticks, the saved wallet and the layer's state. The fixture is the selection
 * panel's listener, so a closing panel reports into results. For the goal panel, what counts is
 * the moment at which it starts the level.
 */
#include <gmock/gmock.h>

#include "dialog/DialogBuyCoin1.h"
#include "harness/LevelSession.h"
#include "harness/Profile.h"
#include "model/board/CandyScreen.h"
#include "model/progress/CandyManager.h"
#include "panel/PanelSelect.h"
#include "panel/PanelTarget.h"
#include "services/PF.h"
#include "support/SoundLog.h"

using engine::Node;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kMoves = "[moves_total]20[moves_total]";
constexpr const char* kAllOffered = "[magic_select]hammer,cross,same,5move[magic_select]";

CandyMagicOne& booster(const char* name) {
    return g->pub_magic->of_get_magic(name);
}

class PreLevelPanels : public testing::Test, public PanelSelectListener {
protected:
    void OnPanelSelectClose(int result) override { results.push_back(result); }

    /// Gives level 1 these records, and two goals.
    static void useLevel(const std::string& records) {
        // The board is borrowed from the packaged level_001, so a test writes only the records it
        // is about.
        profile::useLevelText(
            1, records + "[target_score]5000[target_score][target_s1]12[target_s1]" +
                   "[row_count]9[row_count][column_count]9[column_count][screen]" +
                   PF::key(PF::read_asset_string("screen/level_001"), "screen") + "[screen]");
    }

    void openSelect(const std::string& records, const char* lesson = "") {
        useLevel(records);
        // The level is started first, then the lesson is written into its screen, where the panel
        // must find it on opening. A failed assertion leaves this helper but not the test that
        // called it.
        ASSERT_EQ(g->of_start(0), CandyManager::kDone);
        g->pub_screen->helping_magic_select = lesson;
        PanelSelect::open(&game.scene(), 5, this);
    }

    /// Puts the older goal panel in the place of the level's intro.
    void openTarget() {
        useLevel(kMoves);
        ASSERT_TRUE(game.open(1));
        // Stops the intro before the panel goes in, so that the panel alone decides when the level
        // starts.
        game.layer().stopAllActions();
        game.layer().panel_target = std::make_unique<PanelTarget>(&game.layer());
    }

    void tapAll(std::initializer_list<const char*> names) {
        for (const char* name : names) game.tapNamed(name);
    }

    // Names come in this fixed order, whatever the order of the taps, and each is followed by a
    // space.
    static std::string ticked() {
        std::string names;
        for (const std::string name : {"hammer", "cross", "same", "5move"}) {
            if (booster(name.c_str()).node_check->isVisible()) names += name + " ";
        }
        return names;
    }

    Node* picture(std::string_view file) {
        // Matches the end of the file name, so the folder does not matter. Sprites without a
        // texture are passed over.
        return game.findIf([file](Node* node) {
            const auto* const sprite = dynamic_cast<engine::Sprite*>(node);
            return sprite && sprite->texture() && sprite->texture()->file().ends_with(file);
        });
    }

    /// The numbers on a panel, each with its x.
    static std::map<std::string, float> numbersOn(const Node* panel) {
        // Looks at direct children only. Two labels with the same text would share one entry,
        // holding the x of the later one.
        std::map<std::string, float> numbers;
        for (Node* child : panel->children()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                numbers[label->text()] = label->position().x;
            }
        }
        return numbers;
    }

    LevelSession game;
    std::vector<int> results;
};

}  // namespace

TEST_F(PreLevelPanels, FirstBoostersAreFreeAndTheWalletKeepsItsFive) {
    openSelect(std::string(kMoves) + kAllOffered);
    EXPECT_EQ(numbersOn(picture("panel_select.png")),
              (std::map<std::string, float>{{"1", 378}, {"5000", 276}, {":12", 377}}));
    // The second tap on the hammer does not untick it: a first, free booster stays chosen.
    tapAll({"hammer", "hammer", "5move", "button_facebook"});
    EXPECT_EQ(ticked(), "hammer 5move ");

    game.tapNamed("button_play");
    EXPECT_THAT(results, ElementsAre(kPlay));
    EXPECT_THAT(game.scene().children(), IsEmpty());
    EXPECT_EQ(booster("hammer").pub_count_gaming, 1);
    EXPECT_EQ(booster("cross").pub_count_gaming, 0);

    // Read from the save and not from memory. The 100 coins are untouched, and 5move must leave no
    // trace, as it is not one of the wallet's boosters.
    const std::string wallet = PF::read_string(g->pub_magic->is_save_file);
    EXPECT_EQ(PF::keyint(wallet, "pub_money2"), 100);
    EXPECT_EQ(PF::keyint(wallet, "hammer_count_total_checked"), 1);
    EXPECT_THAT(wallet, testing::Not(testing::HasSubstr("5move")));
}

TEST_F(PreLevelPanels, LaterBoostersToggleAndMustBeAffordableTogether) {
    // One earlier use ends the free offer for these two, while "same" has not been used and still
    // costs nothing.
    booster("hammer").pub_count_total_checked = booster("cross").pub_count_total_checked = 1;
    // One coin less than the hammer's 8000 and the cross's 15000 together, so either can be paid
    // for but not both.
    g->pub_magic->pub_money2 = 8000 + 15000 - 1;
    openSelect(std::string(kMoves) + kAllOffered);
    tapAll({"hammer", "cross"});
    EXPECT_EQ(ticked(), "hammer ");
    ASSERT_TRUE(game.find<DialogBuyCoin1>());
    game.find<DialogBuyCoin1>()->of_close_dialog();
    game.run(1);

    // This tap unticks the hammer, which frees its 8000 and lets the cross in. Playing then costs
    // 15000: 22999 - 15000 = 7999.
    tapAll({"hammer", "cross", "same"});
    EXPECT_EQ(ticked(), "cross same ");
    game.tapNamed("button_play");
    EXPECT_EQ(g->pub_magic->pub_money2, 7999);
    EXPECT_EQ(booster("cross").pub_count_total_checked, 2);
}

TEST_F(PreLevelPanels, OffersOnlyWhatSuitsTheLevelAndClosingTakesNothing) {
    int touchesBehind = 0;
    // Covers the whole screen and is added before the panel, so a touch that fell through the
    // panel would be counted.
    auto* const behind = game.add(engine::make<engine::Widget>());
    behind->setContentSize({480, 800});
    behind->setOnClick([&] { ++touchesBehind; });

    // A level against the clock has no use for 5move, and hammer and same are not on its list,
    // which leaves the cross.
    openSelect("[time_total]60[time_total][magic_select]cross,5move[magic_select]");
    tapAll({"hammer", "cross", "same", "5move"});
    EXPECT_EQ(ticked(), "cross ");
    game.tapNamed("button_close");
    EXPECT_THAT(results, ElementsAre(kClose));
    EXPECT_EQ(booster("cross").pub_count_gaming, 0);
    EXPECT_EQ(booster("cross").pub_count_total_checked, 0);
    EXPECT_EQ(touchesBehind, 0);
}

TEST_F(PreLevelPanels, LessonWaitsForItsOwnBoosterAndShowsOnlyOnce) {
    for (const char* lesson : {"hammer", "cross", "same", "5move"}) {
        SCOPED_TRACE(lesson);
        results.clear();
        openSelect(std::string(kMoves) + kAllOffered, lesson);
        // Taps a booster other than the lesson's, and then play; the lesson must hold both back.
        tapAll({lesson == std::string("same") ? "5move" : "same", "button_play"});
        EXPECT_EQ(ticked(), "");
        EXPECT_TRUE(picture("panel_help.png"));
        EXPECT_THAT(results, IsEmpty());

        game.tapNamed(lesson);
        EXPECT_FALSE(picture("panel_help.png"));
        EXPECT_EQ(ticked(), lesson + std::string(" "));
        game.tapNamed("button_play");
    }
    // The hammer's lesson was completed in the first round of the loop, so asking for it again
    // shows no help and clears the request.
    openSelect(std::string(kMoves) + kAllOffered, "hammer");
    EXPECT_FALSE(picture("panel_help.png"));
    EXPECT_EQ(g->pub_screen->helping_magic_select, "");
}

TEST_F(PreLevelPanels, GoalPanelRestsTwoSecondsAndStartsTheLevelAsItLeaves) {
    const SoundLog sounds;
    openTarget();
    EXPECT_EQ(sounds.count("panel_target_in"), 1);
    // Still at rest after 2.55 seconds. The two short runs below place the start of the level
    // between 2.75 and 2.85 seconds after opening.
    game.run(2.55);
    EXPECT_EQ(picture("panel_target.png")->position(), Vec2(240, 400));
    EXPECT_EQ(numbersOn(picture("panel_target.png")),
              (std::map<std::string, float>{{"1", 276}, {"5000", 200}, {"12", 280}}));
    game.run(0.2);
    EXPECT_FALSE(game.layer().ib_started);
    game.run(0.1);
    EXPECT_TRUE(game.layer().ib_started);
    EXPECT_FALSE(picture("panel_target.png"));
    EXPECT_FALSE(picture("black_tex.png"));
}

TEST_F(PreLevelPanels, TapSendsTheGoalPanelOffEvenAsItArrives) {
    openTarget();
    // The panel is still on its way in. The first tap must turn it away at once, and the second
    // must not hold it up: the level has started by 0.55 seconds, long before the usual 2.75.
    game.run(0.35);
    game.tap(Vec2(240, 400));
    game.tap(Vec2(400, 400));
    game.run(0.2);
    EXPECT_TRUE(game.layer().ib_started);
    EXPECT_FALSE(picture("panel_target.png"));
}
