#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Node/NodeTraversal.h"
#include "engine/render/Sheet.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "harness/GameSession.h"
#include "harness/Journey.h"
#include "harness/Profile.h"
#include "layer/LayerStageMap.h"
#include "model/progress/CandyManager.h"
#include "services/PUI.h"

using namespace engine;

namespace {

LayerStageMap& showMap(GameSession& game) {
    game.loadGame();
    g->pub_stage->ib_show_loading = false;
    game.show(LayerStageMap::createScene());
    return *game.find<LayerStageMap>();
}

}  // namespace

TEST(MapRoad, EveryLevelButtonIsOnTheMapWithRoomForItsStars) {
    constexpr float kRoom = 80;
    GameSession game;
    const LayerStageMap& map = showMap(game);
    const Size area = map.scrollview_map->innerContainer()->contentSize();

    ASSERT_EQ(map.button_stages.size(), 125u);
    for (std::size_t i = 0; i < map.button_stages.size(); ++i) {
        const Vec2 at = map.button_stages[i]->position();
        EXPECT_GT(std::min({at.x, at.y, area.width - at.x, area.height - at.y}), kRoom) << i;
    }
}

TEST(MapRoad, NoLevelCrowdsAnotherAndTheRoadShowsBetweenLevelsThatDoNotFollowEachOther) {
    constexpr float kApart = 88;         // Two buttons on their frilled doilies, side by side.
    constexpr float kAcrossABend = 100;  // Where the road doubles back, it runs between them.
    GameSession game;
    const LayerStageMap& map = showMap(game);

    ASSERT_EQ(map.button_stages.size(), 125u);
    for (std::size_t i = 0; i < map.button_stages.size(); ++i) {
        const Vec2 at = map.button_stages[i]->position();
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            EXPECT_GE(distance(at, map.button_stages[earlier]->position()),
                      earlier + 1 == i ? kApart : kAcrossABend)
                << "levels " << earlier + 1 << " and " << i + 1;
        }
    }
}

TEST(MapRoad, OnALittleScreenTheLandscapeStaysUnderTheButtonsAndFillsTheView) {
    GameSession game({.size = {240, 320}});
    const LayerStageMap& map = showMap(game);

    EXPECT_EQ(game.find("node_map")->position().y, map.button_stages[0]->parent()->position().y);
    const Color lowestGrass = game.pixel({80, 1});
    EXPECT_GT(lowestGrass.r + lowestGrass.g + lowestGrass.b, 0);
}

namespace {

Rect hull(const Rect& a, const Rect& b) {
    return Rect::spanning({std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())},
                          {std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY())});
}

/// What a node itself covers in the world.
Rect ownBox(const Node* node) {
    return node->toWorldTransform().bounds({{}, node->contentSize()});
}

/// What a node and everything under it covers in the world, shown or not.
Rect worldBox(Node* root) {
    std::optional<Rect> box;
    NodeTraversal::TraverseAll(root, [&](Node* node) {
        const Size size = node->contentSize();
        if (size.width <= 0 || size.height <= 0) return;
        box = box ? hull(*box, ownBox(node)) : ownBox(node);
    });
    return box.value_or(Rect{});
}

bool meet(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.size.width > 0 && both.size.height > 0;
}

/// Whether two pixels differ by more than the rounding of a blend.
bool apart(Color a, Color b) {
    constexpr int kRounding = 16;
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kRounding;
}

struct Fixture {
    std::string name;
    Rect box;
};

/// The lights behind the badges turn, and they are round: they are measured upright.
Rect uprightBox(Node* root) {
    NodeTraversal::TraverseAll(root, [](Node* node) { node->setRotation(0); });
    return worldBox(root);
}

/// The buttons that stay in place over the map, each with its light, as far as that reaches while
/// the light beats: every reward is due and the spin is free.
std::vector<Fixture> fixedButtons(Journey& game) {
    CandyTask& task = *g->pub_task;
    for (int index = 0; index < task.pub_star_gifts[0].pub_stars; ++index) {
        ++g->pub_stage->pub_points[index % 19].pub_stars;
    }
    task.today_real_play = task.today_real_succ = 99;
    task.today_real_use_magic = task.today_real_3star = 99;
    g->pub_magic->last_tiger_second = 0;
    game.run(0.2);
    for (const char* glow : {"node_daily_task", "node_star_gift", "particle_star_tiger"}) {
        EXPECT_TRUE(game.shows(glow) && PUI::of_find_by_name(game.find(glow), "halo")->isShowing())
            << glow;
    }

    std::vector<Fixture> fixtures;
    for (const char* name :
         {"node_daily_task", "node_star_gift", "node_tiger", "btn_gift_cheap", "btn_gift_vip",
          "button_setting", "button_help", "button_music1", "button_sound1"}) {
        Node* const node = game.find(name);
        if (!node) ADD_FAILURE() << name << " does not show";
        if (node) fixtures.push_back({name, uprightBox(node)});
    }
    for (int frame = 0; frame < Session::kFramesPerSecond; ++frame) {
        game.step();
        for (Fixture& fixture : fixtures) {
            fixture.box = hull(fixture.box, uprightBox(game.find(fixture.name)));
        }
    }
    return fixtures;
}

/// Where each level button, with its stars, passes as the map scrolls from end to end.
std::vector<Rect> levelSweeps(LayerStageMap& map) {
    Node* const land = map.scrollview_map->innerContainer();
    const float bottomEnd = 0;
    const float topEnd = map.scrollview_map->contentSize().height - land->contentSize().height;
    std::vector<Rect> sweeps;
    for (MenuItem* button : map.button_stages) {
        land->setPosition(land->position().x, bottomEnd);
        const Rect low = worldBox(button);
        land->setPosition(land->position().x, topEnd);
        sweeps.push_back(hull(low, worldBox(button)));
    }
    return sweeps;
}

}  // namespace

TEST(MapRoad, NoLevelPassesUnderAFixedButtonOrItsLightWhereverTheMapIsScrolled) {
    Journey game;
    profile::reach(125, 0);
    game.goToMap();
    const std::vector<Fixture> fixtures = fixedButtons(game);
    const std::vector<Rect> sweeps = levelSweeps(game.map());

    ASSERT_EQ(sweeps.size(), 125u);
    for (std::size_t level = 0; level < sweeps.size(); ++level) {
        for (const auto& [name, box] : fixtures) {
            EXPECT_FALSE(meet(sweeps[level], box)) << "level " << level + 1 << " under " << name;
        }
    }
}

TEST(MapRoad, AtEitherEndOfTheMapNothingOfItsOwnIsHiddenByTheBars) {
    Journey game;
    profile::reach(125, 0);
    game.goToMap();
    const std::vector<Fixture> fixtures = fixedButtons(game);
    LayerStageMap& map = game.map();
    Node* const land = map.scrollview_map->innerContainer();

    // The bar runs across the screen, so the map scrolls beneath it; but where the map ends, what
    // lies under the bar and its drips can be scrolled out no further.
    land->setPosition(land->position().x,
                      map.scrollview_map->contentSize().height - land->contentSize().height);
    const Rect bar = ownBox(map.panel_up);
    for (std::size_t level = 0; level < map.button_stages.size(); ++level) {
        EXPECT_FALSE(meet(worldBox(map.button_stages[level]), bar)) << "level " << level + 1;
    }

    // The first sign a new player sees names the first land.
    land->setPosition(land->position().x, 0);
    const SpriteFrame sign = loadPicture("csb_map/scenery.plist#meadow_sign.png");
    std::vector<Rect> signs;
    NodeTraversal::TraverseAll(land, [&](Node* node) {
        const auto* const sprite = dynamic_cast<Sprite*>(node);
        if (sprite && sprite->texture() == sign.texture && sprite->frame().rect == sign.rect) {
            signs.push_back(worldBox(node));
        }
    });
    ASSERT_EQ(signs.size(), 1u);
    for (const auto& [name, box] : fixtures) {
        EXPECT_FALSE(meet(signs[0], box)) << name;
    }
}

TEST(MapRoad, CloudsHideEachLockedLandWholeUpToTheTopOfTheMap) {
    GameSession game({.drawing = true});
    LayerStageMap& map = showMap(game);
    ASSERT_FALSE(g->pub_stage->pub_groups[1].ib_opened);
    Node* const land = map.scrollview_map->innerContainer();
    const Node* const cloud = game.find("node_cloud");
    const float view = map.scrollview_map->contentSize().height;
    const float topEnd = view - land->contentSize().height;
    // From the lowest edge of the second land's first button to the top of the map.
    const float lowest =
        map.button_stages[g->pub_stage->pub_groups[1].pub_level_first - 1]->boundingBox().minY();

    // The puffs drift, each in its own time, so the cover is seen at several moments.
    for (float bottom = lowest; bottom - view < -topEnd; bottom += view / 2) {
        SCOPED_TRACE(bottom);
        game.setDrawing(false);
        game.run(1.7);
        game.setDrawing(true);
        land->setPosition(land->position().x, std::max(-bottom, topEnd));
        const Image seen = game.capture();
        std::vector<Node*> hidden;
        for (Node* child : land->children()) {
            if (child != cloud && child->isVisible()) hidden.push_back(child);
        }
        for (Node* child : hidden) child->setVisible(false);
        const Image cloudsAlone = game.capture();
        for (Node* child : hidden) child->setVisible(true);

        // Only the rows of the screen above the land's lowest button need be covered.
        const float lowestOnScreen = land->toWorld({0, lowest}).y;
        const int rows = seen.height - static_cast<int>(std::ceil(std::max(0.f, lowestOnScreen)));
        int showing = 0;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < seen.width; ++x) {
                showing += apart(seen.at(x, y), cloudsAlone.at(x, y));
            }
        }
        EXPECT_EQ(showing, 0);
    }
}
