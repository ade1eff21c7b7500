/*
 * Checks the tile map helpers, the parallax container and the vibration switch against literal
 * values. The tests that create engine nodes open a Session first. The vibration test needs none:
 * it puts a recording callback in place of the device.
 */
#include <gtest/gtest.h>

#include "Common/Map/OrthoTileMapHelper.h"
#include "Common/Map/Parallax.h"
#include "Common/Map/TileExpandHelper.h"
#include "Common/Vibration.h"
#include "harness/Session.h"

using namespace engine;

TEST(OrthoTileMapHelper, CountsRowsFromTheTopAndTruncatesTowardsTheMap) {
    const Session session;
    const TileMap* const map = TileMap::create({4, 10}, {32, 32});
    Vec2 result;
    OrthoTileMapHelper::GetTileCenterPosition(map, {0, 0}, result);
    EXPECT_EQ(result, Vec2(16, 304));

    // The rows fit 9 minus y / 32 cut towards zero: 304 gives row 0 and 320 gives -1. Since -31 /
    // 32 also cuts to 0, a position up to 31 left of or below the map still counts as on it.
    const std::tuple<Vec2, Vec2, bool> cases[] = {{{16, 304}, {0, 0}, true},
                                                  {{-31, -31}, {0, 9}, true},
                                                  {{-32, 0}, {-1, 9}, false},
                                                  {{128, 0}, {4, 9}, false},
                                                  {{0, 320}, {0, -1}, false}};
    for (const auto& [position, tile, onMap] : cases) {
        EXPECT_EQ(OrthoTileMapHelper::GetTileCoord(map, position, result), onMap);
        EXPECT_EQ(result, tile);
    }
}

TEST(TileExpandHelper, ListsTheSidesAndThenTheCorners) {
    std::vector<Vec2> expected{{5, 4}, {6, 5}, {5, 6}, {4, 5}, {6, 4}, {6, 6}, {4, 6}, {4, 4}};
    std::vector<Vec2> neighbours;
    TileExpandHelper::Expand8Direction({5, 5}, neighbours);
    EXPECT_EQ(neighbours, expected);

    expected.resize(4);
    TileExpandHelper::Expand4Direction({5, 5}, neighbours);
    EXPECT_EQ(neighbours, expected);
}

TEST(Parallax, MovesEachNodeFromWhereItStoodByItsOwnRate) {
    const Session session;
    Parallax* const parallax = Parallax::create();
    parallax->setPosition(100, 100);
    Node* const hills = Node::create();
    hills->setPosition(7, 9);
    const int holders = hills->referenceCount();
    parallax->Add(hills, {2, 2});
    // Adding the node again replaces its rate and takes no second reference. The move of (40, 200)
    // then shifts it by 40 * 0.5 = 20 and 200 * 0 = 0.
    parallax->Add(hills, {0.5, 0});
    EXPECT_EQ(hills->referenceCount(), holders);

    parallax->setPosition(140, 300);
    EXPECT_EQ(hills->position(), Vec2(27, 9));
}

TEST(Vibration, ReachesTheDeviceOnlyWhileSwitchedOn) {
    std::vector<float> felt;
    setVibrator([&](float seconds) { felt.push_back(seconds); });

    Vibration::GetInstance()->Vibrate(0.5f);
    Vibration::GetInstance()->SetEnabled(false);
    Vibration::GetInstance()->Vibrate(2);
    EXPECT_EQ(felt, std::vector{0.5f});
    // The callback refers to the local vector, so it must go before the vector does.
    setVibrator(nullptr);
}
