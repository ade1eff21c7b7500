#include <gtest/gtest.h>

#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "harness/GameSession.h"
#include "layer/LayerStageMap.h"
#include "model/progress/CandyManager.h"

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
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            EXPECT_GT(distance(at, map.button_stages[earlier]->position()), kRoom) << i;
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
