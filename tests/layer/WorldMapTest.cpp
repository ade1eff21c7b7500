/*
 * Drives the world map as a player does, through taps, keys and the wheel, and checks what shows,
 * which level gets selected and which dialog opens. Most tests set the progress with
 * profile::reach first and build the map afterwards, because the map takes its buttons, marker and
 * doors from that progress when it is created. The global g carries the state shared between the
 * game and the tests. A map built by returnToMap can be examined at once, while the loading test
 * goes in through the Play button.
 */
#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "Common/Node/NodeTraversal.h"
#include "dialog/DialogSelect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "harness/Journey.h"
#include "harness/Profile.h"
#include "layer/LayerMenu.h"
#include "model/progress/CandyManager.h"
#include "services/PF.h"
#include "services/bridge/BrixTolva.h"
#include "support/AlteredPackage.h"
#include "support/LogCapture.h"

using engine::Key;
using engine::Node;
using engine::Vec2;

namespace {

// The world position of the anchor, not of the lower left corner, so it can be compared with the
// middle of the screen.
Vec2 onScreen(const Node* node) {
    return node->toWorld(node->anchorInPoints());
}

/// How many sprites of the tree show the picture of that file.
int countPictures(Node* root, std::string_view file) {
    // Sprites are matched by texture address, which relies on the same file giving the same
    // texture object each time.
    const engine::Texture* const texture = engine::Texture::load(file);
    int count = 0;
    NodeTraversal::TraverseAll(root, [&](Node* node) {
        const auto* const sprite = dynamic_cast<engine::Sprite*>(node);
        if (sprite && sprite->isShowing() && sprite->texture() == texture) ++count;
    });
    return count;
}

/// Builds the map as a level does that is being left.
void returnToMap(GameSession& game) {
    // Has to be set before the scene is created; callers look up buttons straight after this
    // function.
    g->pub_stage->ib_show_loading = false;
    game.show(LayerStageMap::createScene());
}

TEST(WorldMap, LoadsBehindABarAndOneTipAndThenOffersTheSignIn) {
    Journey game({.framesPerSecond = 100});
    game.tapNamed("button_play");
    const double start = game.elapsed();
    const Node* const tips = game.map().children().front();
    EXPECT_EQ(std::ranges::count_if(tips->children(), &Node::isShowing), 1);

    // A set keeps each reading once, however many frames it lasts. At 100 frames a second the
    // loading of about 0.4 seconds has some 40 frames, enough to catch all 11 different values of
    // the bar.
    std::set<float> readings;
    game.runUntil(
        [&] {
            readings.insert(game.map().loadingbar_percent->percent());
            return game.shows("scrollview_map");
        },
        1);
    EXPECT_EQ(readings.size(), 11u);
    EXPECT_NEAR(game.elapsed() - start, 0.4, 0.03);
    EXPECT_FALSE(tips->isShowing());
    EXPECT_FALSE(game.shows("loadingbar_percent"));
    EXPECT_TRUE(game.shows("daily_award0"));
}

TEST(WorldMap, ButtonsShowTheirStarsAndOpenTheirLevel) {
    Journey game;
    // Reaching level 4 leaves three stars on the levels before it, so levels 1 and 2 are lowered
    // by hand and saved before the map is built.
    profile::reach(4);
    g->pub_stage->pub_points[0].pub_stars = 1;
    g->pub_stage->pub_points[1].pub_stars = 2;
    g->pub_stage->of_save_stage();
    game.goToMap();
    EXPECT_EQ(g->pub_level, 4);

    // A gift is expected as a second child of the scene only for a level already won with fewer
    // than three stars. Level 4 is open but not yet played, and level 7 is locked.
    const struct {
        int level, stars;
        bool opened, gift;
    } cases[] = {{1, 1, true, true},
                 {2, 2, true, true},
                 {3, 3, true, false},
                 {4, 0, true, false},
                 {7, 0, false, false}};
    for (const auto& [level, stars, opened, gift] : cases) {
        SCOPED_TRACE(level);
        Node* const button = game.map().button_stages[level - 1];
        EXPECT_EQ(countPictures(button, "pic/ui_gqd_xinxin_dizuo.png"), opened);
        // The pictures add up: with 2 stars the first and second show once each and the third not
        // at all.
        for (int star = 1; star <= 3; ++star) {
            EXPECT_EQ(countPictures(button, "pic/ui_gqd_xinxin0" + PF::tostring(star) + ".png"),
                      star <= stars);
        }

        game.tapLevel(level);
        EXPECT_EQ(game.scene().children().size(), gift ? 2u : 1u);
        EXPECT_EQ(game.find<DialogSelect>() != nullptr, opened);
        // A tap on the locked level 7 must leave the selection at 4, the level chosen by the tap
        // before.
        EXPECT_EQ(g->pub_level, std::min(level, 4));
        game.closeOffers();
    }
}

TEST(WorldMap, StartsAtTheLastOpenedLevelWithoutScrollingPastAnEnd) {
    LevelSession game;
    for (const int level : {1, 60, 125}) {
        SCOPED_TRACE(level);
        profile::reach(level);
        returnToMap(game);
        const LayerStageMap& map = *game.find<LayerStageMap>();
        const Node* const button = map.button_stages[level - 1];
        EXPECT_EQ(map.button_girl->position(),
                  button->position() + Vec2(-16, button->contentSize().height / 2));

        // The land must cover the 800 high screen: its bottom edge at or below 0, its top at or
        // above 800, less a little for rounding. Only level 60 is far enough from both ends to
        // stand in the middle, at 400.
        const Node* const land = map.scrollview_map->innerContainer();
        EXPECT_LE(land->toWorld({}).y, 0);
        EXPECT_GE(land->toWorld({0, land->contentSize().height}).y, 799.9);
        if (level == 60) {
            EXPECT_NEAR(onScreen(button).y, 400, 0.1);
        }
        game.tap(map.button_girl);
        EXPECT_TRUE(game.find<DialogSelect>());
        EXPECT_EQ(g->pub_level, level);
    }
}

TEST(WorldMap, ANotchOfTheWheelMovesTheMapAQuarterOfTheScreen) {
    LevelSession game;
    profile::reach(60);
    returnToMap(game);
    const Node* const level = game.find<LayerStageMap>()->button_stages[59];
    // Kept from before both notches. The first brings the level down by 200, a quarter of 800, and
    // the second takes it back to where it was.
    const float before = onScreen(level).y;
    for (const float notches : {1.f, -1.f}) {
        game.wheel({240, 400}, notches);
        game.run(2);
        EXPECT_NEAR(onScreen(level).y, before - (notches > 0 ? 200 : 0), 5) << notches;
    }
}

TEST(WorldMap, EveryLevelCanBeScrolledClearOfTheBarsAndTapped) {
    Journey game({.framesPerSecond = 10});
    profile::reach(125);
    game.goToMap();
    for (int level = 125; level >= 1; --level) {
        game.tapLevel(level);
        ASSERT_TRUE(game.find<DialogSelect>()) << level;
        ASSERT_EQ(g->pub_level, level);
        game.closeOffers();
    }
}

TEST(WorldMap, ARefusedLevelOpensNoDialog) {
    Journey game;
    game.goToMap();
    // The text is spoilt after the map is up, so the refusal has to come from the tap.
    profile::useLevelText(1, "too short");
    const LogCapture log;
    game.tapLevel(1);

    EXPECT_FALSE(game.isCovered());
    EXPECT_TRUE(log.contains(CandyManager::kRefusedMessage));
}

TEST(WorldMap, APositionLineWithoutACommaKeepsItsPlaceInTheList) {
    AlteredPackage package;
    package.replace("pic_stage_map/stage_map_positions",
                    "[position]\r\n320, 150, 9\r\n\r\n77\r\n4.1e2,262.5\r\nx,5\r\n[position]"
                    "[group_door_position]none\n300,400[group_door_position]");
    LevelSession game;
    returnToMap(game);

    std::vector<Vec2> positions;
    for (const Node* button : game.find<LayerStageMap>()->button_stages) {
        if (positions.size() < 5) positions.push_back(button->position());
    }
    EXPECT_THAT(positions, testing::ElementsAre(Vec2(320, 150), Vec2(100, 100), Vec2(410, 262.5f),
                                                Vec2(0, 5), Vec2(100, 100)));
    EXPECT_EQ(game.textOf("label_target"),
              PF::tostring(g->pub_stage->pub_groups[1].pub_stars_need));
}

TEST(WorldMap, WithoutLevelsThereIsNoMarker) {
    Journey game;
    g->of_init_model("001");
    // Emptied after the model is set up and before the map is built, since the marker needs a
    // level to stand at.
    g->pub_stage->pub_points.clear();
    returnToMap(game);
    EXPECT_FALSE(game.map().button_girl);
}

TEST(WorldMap, TheMarkerWalksToANewLevelWhileMostButtonsWait) {
    LevelSession game;
    profile::reach(10);
    CandyStage& stages = *g->pub_stage;
    stages.ib_girl_move = stages.ib_auto_start = true;
    // An index, not a level number: 9 is level 10. The map uses it up while it is built and puts
    // it back to -1, so that the walk happens once.
    stages.pub_new_opened_index = 9;
    returnToMap(game);
    const LayerStageMap& map = *game.find<LayerStageMap>();
    const auto stands = [&](int index) {
        // The marker stands 16 to the left of its button, so comparing x is enough to tell which
        // one it is at.
        return map.button_girl->position().x == map.button_stages[index]->position().x - 16;
    };
    EXPECT_TRUE(stands(8));
    EXPECT_FALSE(map.button_stages[9]->isEnabled());
    EXPECT_EQ(stages.pub_new_opened_index, -1);

    // During the walk these taps must open no dialog. The sound button is the exception and still
    // switches the sound off.
    game.tap(map.button_girl);
    game.tap(map.button_stages[7]);
    for (const char* name : {"button_daily_task", "button_star_gift", "button_add_life",
                             "button_add_coin", "button_setting", "button_help", "button_sound1"}) {
        game.tapNamed(name);
    }
    EXPECT_EQ(g->pub_dialog_count, 0);
    EXPECT_FALSE(g->ib_sound);

    // Both times are on the session's clock: the walk ends at about 1 second, and the level opens
    // by itself some 0.6 seconds later.
    game.runUntil([&] { return map.button_stages[9]->isEnabled(); }, 2);
    EXPECT_NEAR(game.elapsed(), 1, 0.03);
    EXPECT_TRUE(stands(9));
    game.runUntil([&] { return game.find<DialogSelect>() != nullptr; }, 2);
    EXPECT_NEAR(game.elapsed(), 1.6, 0.03);
    EXPECT_EQ(g->pub_level, 10);
    EXPECT_FALSE(stages.ib_girl_move || stages.ib_auto_start || map.ib_girl_moving);
}

TEST(WorldMap, OfTwoGroupsOpenedAtOnceTheFirstsDoorFadesAndTheSecondsStays) {
    LevelSession game;
    profile::reach(51);
    returnToMap(game);
    // A door is known by the label with its star count; other children of the land have none.
    std::vector<Node*> doors;
    for (Node* child : game.find<LayerStageMap>()->scrollview_map->innerContainer()->children()) {
        if (PUI::of_find_by_name(child, "label_target")) doors.push_back(child);
    }
    ASSERT_GE(doors.size(), 3u);
    EXPECT_TRUE(doors[1]->isShowing());

    game.run(1.1);
    EXPECT_EQ(doors[1]->opacity(), 0);
    EXPECT_TRUE(doors[2]->isShowing() && doors[2]->opacity() == 255);
    // The key is written only for the door that has faded. The next one stays empty, so its door
    // is still to be played.
    EXPECT_EQ(PF::read_string("group_played_2"), "true");
    EXPECT_EQ(PF::read_string("group_played_3"), "");
}

TEST(WorldMap, TheBackKeyLeavesOnlyAfterThreeSecondsAndNotUnderADialog) {
    Journey game;
    // With today's sign-in already done, no award dialog covers the map and the keys reach it.
    g->pub_magic->of_everyday_signed_do();
    game.enterMap();
    const auto staysAfter = [&](Key key) {
        game.key(key);
        return game.find<LayerStageMap>() != nullptr;
    };
    EXPECT_TRUE(staysAfter(Key::Back));
    game.run(2);
    EXPECT_TRUE(staysAfter(Key::Backspace));
    game.click("button_help");
    // Here the dialog takes the key. Once it is closed, and the three seconds are over, the same
    // key leaves for the menu.
    EXPECT_TRUE(staysAfter(Key::Back));
    game.closeOffers();
    EXPECT_FALSE(staysAfter(Key::Back));
    EXPECT_TRUE(game.find<LayerMenu>());
}

TEST(WorldMap, ALittleScreenHasNoTopBarOrDoorsAndMovesTheButtonsInPlaceOfTheMap) {
    GameSession game({.size = {240, 320}});
    game.loadGame();
    profile::reach(60);
    game.show(LayerMenu::createScene());
    ASSERT_TRUE(game.runUntil([&] { return game.shows("button_play"); }, 10));
    game.run(1);
    game.tapNamed("button_play");
    game.run(1);

    const LayerStageMap& map = *game.find<LayerStageMap>();
    EXPECT_FALSE(map.panel_up->isShowing());
    EXPECT_FALSE(game.shows("label_target"));
    EXPECT_TRUE(game.shows("button_setting"));
    // The screen is 320 high, so the middle is 160. The scrolling shows in the position of the
    // button menu, which no longer stays at 0.
    EXPECT_NEAR(onScreen(map.button_stages[59]).y, 160, 5);
    EXPECT_NE(map.menu_stage->position().y, 0);

    game.tap(map.button_stages[58]);
    EXPECT_TRUE(game.find<DialogSelect>());
    EXPECT_EQ(g->pub_level, 59);
}

TEST(WorldMap, LargeParticleSystemsAreThinnedButNeverBelowThirty) {
    Session session;
    Node* const root = Node::create();
    Node* const branch = Node::create();
    // The systems hang one level deeper than the root, so the thinning has to walk the whole tree.
    root->addChild(branch);
    for (const auto& [before, after] : {std::pair(12, 12), {30, 30}, {31, 30}, {1019, 50}}) {
        auto* const particles = engine::make<engine::ParticleSystem>();
        particles->setTotalParticles(before);
        branch->addChild(particles);
        // Each round also passes over the systems of earlier rounds, but only the newest is
        // checked. 31 stops at the floor of 30, while 1019 comes down to 50.
        LayerStageMap::of_init_background_clear_particle(root);
        EXPECT_EQ(particles->totalParticles(), after);
    }
}

TEST(WorldMap, DrawsInFewCallsFromEndToEnd) {
    constexpr int kMostDrawCalls = 60;
    Journey game;
    profile::reach(115);
    game.goToMap();
    for (int level = 1; level <= 125; level += 6) {
        game.scrollTo(level);
        EXPECT_LE(game.draw().drawCalls, kMostDrawCalls) << "around level " << level;
    }
}

/// A social service whose every avatar is the same picture.
struct Friends : BrixTolva {
    static constexpr const char* kAvatar = "pic/icon_coin.png";

    // Puts itself in place of the service in use and keeps the former one for the destructor to
    // restore. The tests declare it before the game, so it is still there while the game shuts
    // down.
    Friends() : previous(std::exchange(sInsTance, this)) {}
    ~Friends() override { sInsTance = previous; }

    std::string invokeBrix(int op, std::string) override {
        // A login is remembered before any answer is given, so later questions about it are
        // answered with true.
        loggedIn = loggedIn || op == plat_login;
        if (op == plat_is_logged_in) return loggedIn ? "true" : "false";
        return op == plat_get_avatar_path ? kAvatar : "";
    }

    BrixTolva* previous;
    bool loggedIn = false;
};

TEST(WorldMap, ShowsFriendsAtTheirLevelsAndThePlayerOnTheMarker) {
    Friends friends;
    LevelSession game;
    g->is_facebook_userid = "me";
    g->pub_facebook_users = {{"ann", "", 3}, {"me", "", 2}, {"newcomer", "", 0}};
    returnToMap(game);
    // Only ann shows: the player's own entry is left out, and a friend at level 0 has no button to
    // stand by.
    EXPECT_EQ(countPictures(&game.scene(), Friends::kAvatar), 1);

    friends.loggedIn = true;
    returnToMap(game);
    EXPECT_EQ(countPictures(game.find<LayerStageMap>()->button_girl, Friends::kAvatar), 1);
}

TEST(WorldMap, OffersTheLoginAfterADialogWhenArmedFromLevelTenOn) {
    Friends friends;
    Journey game;
    const auto isOfferedAt = [&](int level) {
        profile::reach(level);
        returnToMap(game);
        // Armed anew for each map, so the level and the login alone decide the outcome. The offer
        // appears when a dialog closes, hence the help is opened and shut.
        game.map().ib_facebook_offer = true;
        game.click("button_help");
        game.click("button_close");
        return game.shows("button_facebook_login");
    };
    EXPECT_FALSE(isOfferedAt(9));
    ASSERT_TRUE(isOfferedAt(10));
    game.click("button_facebook_login");
    EXPECT_TRUE(friends.loggedIn);
    EXPECT_FALSE(game.isCovered());
    // Level 10 again, armed as before, but the player is now logged in.
    EXPECT_FALSE(isOfferedAt(10));
}

}  // namespace
