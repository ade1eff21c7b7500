/*
 * Drives the screens on which a level is chosen: the scrolling map of groups, the list of groups
 * that turns page by page, and the grid of a group's levels. The fixture opens levels in the live
 * progress data, pushes a screen over the current scene and then acts through taps, swipes and
 * keys. Results are read from the node tree, mainly as the places where a given picture shows, or
 * from the group and level the screens stored. Progress has to be prepared before a screen is
 * pushed, because the page or scroll position it opens at depends on it.
 */
#include <gmock/gmock.h>

#include "Common/Node/NodeTraversal.h"
#include "engine/render/SpriteSheets.h"
#include "harness/GameSession.h"
#include "harness/Profile.h"
#include "layer/LayerF3Group.h"
#include "layer/LayerGame.h"
#include "layer/LayerGroupA.h"
#include "layer/LayerStageA.h"
#include "model/progress/CandyManager.h"
#include "support/LogCapture.h"

using engine::Node;
using engine::Vec2;
using testing::ElementsAre;

namespace {

class LevelSelectScreens : public testing::Test {
protected:
    LevelSelectScreens() {
        game.loadGame();
        game.scene();
    }

    static CandyStage& stage() { return *g->pub_stage; }

    // Opens levels 1 to last, where level n has index n - 1. It never closes one, so a later call
    // with a higher number extends the first.
    static void openLevelsUpTo(int last) {
        for (int index = 0; index < last; ++index) stage().pub_points[index].ib_opened = true;
    }

    template <class Screen>
    void push() {
        engine::director().pushScene(Screen::createScene());
        game.step();
    }

    // LayerStageA is created without arguments and takes its range from the shared stage data,
    // which must therefore be set first. Both ends belong to the range.
    void pushGrid(int first, int last) {
        stage().pub_group_level_first = first;
        stage().pub_group_level_last = last;
        push<LayerStageA>();
    }

    // The wait lets the screen that a tap opens take over before the test looks.
    void tapAndWait(Vec2 location) {
        game.tap(location);
        game.run(0.6);
    }

    // A negative distance turns to the next page, a positive one to the page before. At the first
    // and last page the screen stays where it is.
    void swipe(float across) {
        game.drag({240, 430}, {240 + across, 430});
        game.run(0.4);
    }

    /// Where on the screen, or beside it, that frame is showing; from left to right.
    std::vector<Vec2> placesOf(std::string_view frameName) {
        // The frame is dereferenced unchecked, so its sheet has to be loaded by the time of the
        // call.
        const engine::SpriteFrame& frame = *engine::sheets::frame(frameName);
        std::vector<Vec2> places;
        NodeTraversal::TraverseAll(&game.scene(), [&](Node* node) {
            const auto* const sprite = dynamic_cast<engine::Sprite*>(node);
            // Sprites are matched by texture and rectangle, not by name. Sprites outside the
            // screen count too, which lets tests find things on a neighbouring page.
            if (!sprite || !sprite->isShowing() || sprite->texture() != frame.texture) return;
            if (sprite->frame().rect != frame.rect) return;
            const Vec2 place = sprite->toWorld(sprite->contentSize().center());
            // Whole numbers let the tests compare places exactly in spite of float rounding.
            places.emplace_back(std::round(place.x), std::round(place.y));
        });
        std::ranges::sort(places, {}, &Vec2::x);
        return places;
    }

    // With no such dot on show, at() throws and the test fails there.
    float currentDot() { return placesOf("stage_a_page_point_current.png").at(0).x; }

    bool showsNumber(std::string_view text) {
        return game.findIf([text](Node* node) {
            const auto* const label = dynamic_cast<engine::Label*>(node);
            return label && label->text() == text;
        });
    }

    GameSession game;
};

}  // namespace

TEST_F(LevelSelectScreens, MapLeadsThroughAGroupsGridIntoALevel) {
    // Level 26 is the first of the second group, so two groups are open and the third is not.
    openLevelsUpTo(26);
    push<LayerF3Group>();
    tapAndWait({128, 516});
    EXPECT_TRUE(game.find<LayerF3Group>()) << "the third group is locked";

    // No time passes between these two taps. The first, on the second group, has to win; otherwise
    // the range would be that of the first group instead of 26 to 50.
    game.tap(Vec2(358, 375));
    tapAndWait({182, 163});
    ASSERT_TRUE(game.find<LayerStageA>());
    EXPECT_EQ(stage().pub_group_selected, 1) << "a second tap has to wait for the first";
    EXPECT_EQ(stage().pub_group_level_first, 26);
    EXPECT_EQ(stage().pub_group_level_last, 50);
    EXPECT_THAT(placesOf("title_group2.png"), ElementsAre(Vec2(240, 720)));

    game.key(engine::Key::Backspace);
    tapAndWait({182, 163});
    tapAndWait({187, 590});
    EXPECT_TRUE(game.find<LayerGame>());
    // The first group holds 25 levels, sixteen to a page. The second button of the second page is
    // 16 + 2 = 18.
    EXPECT_EQ(g->pub_level, 18) << "the grid opens on its second page";
}

TEST_F(LevelSelectScreens, MapCentresTheNewestGroupAndScrollsWithinItsPicture) {
    openLevelsUpTo(51);
    push<LayerF3Group>();
    const engine::Texture* const picture =
        engine::Texture::load("pic_background/f3_group_back.jpg");
    // The picture is scaled to the width of the screen. The lowest offset is negative and brings
    // its top edge level with the top of the screen.
    const float scale = 480 / picture->size().width;
    const float lowest = 800 - picture->size().height * scale;
    ASSERT_LT(lowest, 0) << "the picture scrolls";
    const auto placeAt = [&](float y) { return Vec2(std::round(128 * scale), std::round(y)); };
    EXPECT_THAT(placesOf("f3_group3.png"),
                ElementsAre(placeAt(516 * scale + std::clamp(400 - 516 * scale, lowest, 0.f))));
    // Three of the five groups are open. Of the two locked ones, the fourth alone carries a
    // padlock.
    EXPECT_EQ(placesOf("f3_group_lock.png").size(), 1u) << "the last group has no padlock";

    // The long drag runs into the end of the scroll range and must stop there. The short one after
    // it moves the picture by exactly its own 20 units.
    game.drag({128, 700}, {128, 100}, 600);
    EXPECT_THAT(placesOf("f3_group3.png"), ElementsAre(placeAt(516 * scale + lowest)));
    game.drag({128, 400}, {128, 420});
    game.run(0.6);
    EXPECT_THAT(placesOf("f3_group3.png"), ElementsAre(placeAt(516 * scale + lowest + 20)));

    game.key(engine::Key::Back);
    EXPECT_FALSE(game.find<LayerF3Group>());
}

TEST_F(LevelSelectScreens, MapShowsEveryGroupWholeWhereverItRests) {
    openLevelsUpTo(101);
    push<LayerF3Group>();
    for (const float drag : {600, -600}) {
        SCOPED_TRACE(drag);
        // The finger runs from 100 to 700 and then from 700 to 100, so the map is checked near
        // both ends of its range.
        game.drag({240, 400 - drag / 2}, {240, 400 + drag / 2}, 600);
        game.run(0.6);
        int groups = 0;
        NodeTraversal::TraverseAll(&game.scene(), [&](Node* node) {
            if (!dynamic_cast<engine::MenuItem*>(node)) return;
            ++groups;
            // The world transform includes the scaling of the picture, so the box is the one seen
            // on the screen.
            const engine::Rect box = node->toWorldTransform().bounds({{}, node->contentSize()});
            EXPECT_GE(box.minX(), 0) << groups;
            EXPECT_GE(box.minY(), 0) << groups;
            EXPECT_LE(box.maxX(), 480) << groups;
            EXPECT_LE(box.maxY(), 800) << groups;
        });
        // Also guards the checks above, which would pass unnoticed if no item were found.
        EXPECT_EQ(groups, 5);
    }
}

TEST_F(LevelSelectScreens, MapHasRoomForSixGroupsAndThreeKindsOfDigits) {
    // Seven copies of the first group share its picture, so counting that picture counts the
    // groups shown. The seventh has no place and is left out.
    stage().pub_groups.assign(7, stage().pub_groups[0]);
    push<LayerF3Group>();
    EXPECT_EQ(placesOf("f3_group1.png").size(), 6u);

    const auto sizeOf = [&](const char* style) {
        return LayerF3Group::of_create_map_number(style, &game.scene(), 0, 0, 1, "12")
            ->contentSize();
    };
    EXPECT_EQ(sizeOf("big"), engine::Size(42, 24));
    EXPECT_EQ(sizeOf("text"), engine::Size(36, 18));
    EXPECT_EQ(sizeOf("other"), engine::Size(40, 20));
}

TEST_F(LevelSelectScreens, GroupListTurnsBySwipesAndOpensOnlyOpenedGroups) {
    openLevelsUpTo(26);
    push<LayerGroupA>();
    EXPECT_THAT(placesOf("f3_group2.png"), ElementsAre(Vec2(240, 430)));
    // The dots stand 30 apart around 240. Five groups give 180 to 300, and the second group is at
    // 210.
    EXPECT_EQ(currentDot(), 210);
    EXPECT_FALSE(game.find<engine::MenuItem>());

    // Six units are already enough to turn the page, while the four used further down still count
    // as a tap.
    swipe(-6);
    EXPECT_THAT(placesOf("f3_group3_locked.png"), ElementsAre(Vec2(240, 430)));
    tapAndWait({240, 430});
    ASSERT_TRUE(game.find<LayerGroupA>());
    // From the third group back to the second, then the first; the third swipe has nowhere to go
    // and leaves the dot at 180.
    for (const float dot : {210, 180, 180}) {
        swipe(100);
        EXPECT_EQ(currentDot(), dot);
    }

    swipe(-4);  // Short enough for a tap.
    ASSERT_TRUE(game.find<LayerStageA>());
    EXPECT_EQ(stage().pub_group_level_last, 25);

    // Progress changes while the list lies under the grid. On the way back it has to show the new
    // newest group and the new star count; 75 is three stars for each of 25 levels.
    stage().pub_points[0].pub_stars = 3;
    openLevelsUpTo(51);
    game.key(engine::Key::Back);
    EXPECT_THAT(placesOf("f3_group3.png"), ElementsAre(Vec2(240, 430)));
    EXPECT_TRUE(showsNumber("3"));
    EXPECT_TRUE(showsNumber("75"));
}

TEST_F(LevelSelectScreens, GridHasSixteenLevelsToAPageAndOpensAtTheNewest) {
    openLevelsUpTo(17);
    stage().pub_points[16].pub_stars = 2;
    pushGrid(1, 20);
    // Twenty levels make pages of sixteen and four. The grid opens on the second, where level 17
    // has the first place, at 75. That is 555 - 480 because the page is laid out one screen to the
    // right.
    EXPECT_THAT(placesOf("stage_a_button_star2.png"), ElementsAre(Vec2(555 - 480, 590)));
    EXPECT_EQ(placesOf("stage_a_button_star0.png").size(), 16u);
    // Levels 18, 19 and 20.
    EXPECT_EQ(placesOf("stage_a_button_locked.png").size(), 3u);
    EXPECT_THAT(placesOf("stage_a_page_dot.png"), ElementsAre(Vec2(210, 108)));
    EXPECT_EQ(currentDot(), 270);
    EXPECT_TRUE(showsNumber("17"));
    EXPECT_FALSE(showsNumber("18"));

    tapAndWait({187, 590});
    ASSERT_TRUE(game.find<LayerStageA>()) << "level 18 is locked";
    swipe(-100);
    EXPECT_EQ(currentDot(), 270);
    swipe(100);
    EXPECT_EQ(currentDot(), 210);
    EXPECT_THAT(placesOf("stage_a_button_star2.png"), ElementsAre(Vec2(555, 590)));
}

TEST_F(LevelSelectScreens, GridSurvivesAShortListAndALevelWithoutText) {
    // The range asks for more levels than the three there are. The grid must make do with those
    // three, on a single page whose dot stands in the middle.
    stage().pub_points.resize(3);
    profile::useLevelText(1, "");
    const LogCapture log;
    pushGrid(0, 40);
    EXPECT_TRUE(log.contains("关卡的数量需要>=16"));
    EXPECT_EQ(placesOf("stage_a_button_locked.png").size(), 2u);
    EXPECT_EQ(currentDot(), 240);

    tapAndWait({75, 590});
    // The level's text is refused, so the tap must leave the grid on the screen.
    EXPECT_TRUE(log.contains(CandyManager::kRefusedMessage));
    EXPECT_TRUE(game.find<LayerStageA>());
}
