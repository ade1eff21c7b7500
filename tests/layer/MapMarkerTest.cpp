/*
 * Checks, pixel by pixel, that the marker on the stage map covers neither the number of its own
 * level nor that of the next, and box by box that it keeps clear of the last door. The marker's
 * picture is decoded from its sheet, because what it hides depends on the transparency of single
 * pixels. The boxes of other nodes are carried into the marker's own coordinates, so scale and
 * position on the map are taken into account. For every level the map is built anew, with progress
 * ending at that level.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Node/NodeTraversal.h"
#include "engine/base/Assets.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/Sheet.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "harness/GameSession.h"
#include "layer/LayerStageMap.h"
#include "model/progress/CandyManager.h"

using namespace engine;

namespace {

/// From this alpha on, a pixel of the marker hides what lies under it.
constexpr int kHidingAlpha = 8;

/// The marker's plain picture, row by row from the top, as its sheet holds it.
struct MarkerPicture {
    // The whole sheet; the frame tells which part of it is the marker.
    Image pixels;
    Rect frame;

    // Counts x from the frame's left and y downwards from its top. Points outside the frame hide
    // nothing, and the bounds are tested before the image is read.
    bool hides(int x, int y) const {
        return x >= 0 && y >= 0 && x < frame.size.width && y < frame.size.height &&
               pixels.at(static_cast<int>(frame.origin.x) + x, static_cast<int>(frame.origin.y) + y)
                       .a >= kHidingAlpha;
    }
};

MarkerPicture markerPicture() {
    // The frame gives the place in the sheet, and the file is decoded a second time to get at its
    // pixels. If that fails, the test is marked as failed but goes on with an empty image.
    const SpriteFrame frame = loadPicture("tex/marker_tex.plist#stage_map_current.png");
    const std::optional<std::string> bytes = readAsset("tex/marker_tex.png");
    std::string error;
    std::optional<Image> image = bytes ? decodeImage(*bytes, error) : std::nullopt;
    if (!image || !frame.texture) ADD_FAILURE() << "no marker picture " << error;
    return {image.value_or(Image{}), frame.rect};
}

/// The pixels of the marker's look that lie over a node's box.
int hiddenPixels(const MarkerPicture& picture, const Sprite& look, const Node& node) {
    const Size size = node.contentSize();
    // All four corners are carried over and their extremes taken, so the box still encloses the
    // node if the two are scaled or turned against each other.
    float left = INFINITY, right = -INFINITY, low = INFINITY, high = -INFINITY;
    for (const Vec2 corner :
         {Vec2{0, 0}, Vec2{size.width, 0}, Vec2{0, size.height}, Vec2{size.width, size.height}}) {
        const Vec2 at = look.toLocal(node.toWorld(corner));
        left = std::min(left, at.x), right = std::max(right, at.x);
        low = std::min(low, at.y), high = std::max(high, at.y);
    }
    const float height = look.contentSize().height;
    int hidden = 0;
    // Node coordinates run upwards and picture rows downwards, so the limits change places. In a
    // look 100 high, a box from 20 to 30 covers rows 70 to 79. Rounding outwards takes in pixels
    // that are touched only in part.
    for (int y = static_cast<int>(std::floor(height - high)); y < std::ceil(height - low); ++y) {
        for (int x = static_cast<int>(std::floor(left)); x < std::ceil(right); ++x) {
            hidden += picture.hides(x, y);
        }
    }
    return hidden;
}

/// The number on a level's button as it shows while the level can be played.
Node* numberOf(MenuItem* button) {
    Node* number = nullptr;
    NodeTraversal::TraverseAll(button, [&](Node* node) {
        // A button may hold more than one number; the first whose parent is visible is taken. The
        // result is null if there is none.
        if (!number && dynamic_cast<BitmapLabel*>(node) && node->parent()->isVisible()) {
            number = node;
        }
    });
    return number;
}

/// Both looks of the marker, the pressed one included.
std::vector<const Sprite*> looksOf(MenuItem* marker, const SpriteFrame& frame) {
    std::vector<const Sprite*> looks;
    for (Node* child : marker->children()) {
        const auto* const sprite = dynamic_cast<const Sprite*>(child);
        // Matched by picture, whether visible or not, which is how the hidden look is found as
        // well.
        if (sprite && sprite->texture() == frame.texture && sprite->frame().rect == frame.rect) {
            looks.push_back(sprite);
        }
    }
    return looks;
}

}  // namespace

TEST(MapMarker, LeavesTheNumbersOfItsLevelAndOfTheNextInSightOnEveryLevel) {
    GameSession game;
    game.loadGame();
    // Must be set before the map is shown, so that it comes up without its loading panel.
    g->pub_stage->ib_show_loading = false;
    const MarkerPicture picture = markerPicture();
    const SpriteFrame frame = loadPicture("tex/marker_tex.plist#stage_map_current.png");
    std::vector<CandyStagePoint>& stages = g->pub_stage->pub_points;
    ASSERT_EQ(stages.size(), 125u);

    for (std::size_t level = 0; level < stages.size(); ++level) {
        for (std::size_t other = 0; other < stages.size(); ++other) {
            // Sets the later levels to closed as well, so that the highest open level is exactly
            // this one, whatever the state before.
            stages[other].ib_opened = other <= level;
        }
        game.show(LayerStageMap::createScene());
        LayerStageMap& map = *game.find<LayerStageMap>();
        ASSERT_TRUE(map.button_girl);
        const std::vector<const Sprite*> looks = looksOf(map.button_girl, frame);
        ASSERT_EQ(looks.size(), 2u) << "level " << level + 1;
        ASSERT_EQ(looks[0]->contentSize(), frame.rect.size);

        // The marker beats between two sizes; it must hide nothing at either.
        map.button_girl->stopAllActions();
        // The two ends of the beat. The actions are stopped first, so that none of them changes
        // the scale set here.
        for (const float scale : {1.f, 0.9f}) {
            map.button_girl->setScale(scale);
            // The marker's level and the one after it. On the last level the limit is 124, so just
            // that level is checked.
            for (std::size_t shown = level; shown <= std::min(level + 1, stages.size() - 1);
                 ++shown) {
                const Node* const number = numberOf(map.button_stages[shown]);
                ASSERT_TRUE(number) << "level " << shown + 1;
                for (const Sprite* look : looks) {
                    EXPECT_EQ(hiddenPixels(picture, *look, *number), 0)
                        << "the marker on level " << level + 1 << " at scale " << scale
                        << " hides the number of level " << shown + 1;
                }
            }
        }
    }
}

namespace {

Rect boxOf(const Node& node) {
    return node.toWorldTransform().bounds({{}, node.contentSize()});
}

/// The picture of the door that stands highest on the map: the last one, before the palace.
const Node* lastDoorPicture(const LayerStageMap& map) {
    const Node* door = nullptr;
    NodeTraversal::TraverseAll(map.scrollview_map, [&](Node* node) {
        // The label is a child of the door's node, so heights are compared at the parents. The
        // picture is then looked for among the label's siblings.
        if (node->name() == "label_target" &&
            (!door || node->parent()->position().y > door->parent()->position().y)) {
            door = node;
        }
    });
    if (!door) return nullptr;
    for (const Node* child : door->parent()->children()) {
        if (dynamic_cast<const Sprite*>(child)) return child;
    }
    return nullptr;
}

}  // namespace

TEST(MapMarker, OnTheLastLevelStandsClearOfTheLastDoor) {
    constexpr float kClearance = 4;
    GameSession game;
    game.loadGame();
    g->pub_stage->ib_show_loading = false;
    for (CandyStagePoint& stage : g->pub_stage->pub_points) stage.ib_opened = true;
    game.show(LayerStageMap::createScene());
    LayerStageMap& map = *game.find<LayerStageMap>();
    const SpriteFrame frame = loadPicture("tex/marker_tex.plist#stage_map_current.png");
    ASSERT_TRUE(map.button_girl);
    // The marker stands 16 units left of its level's button, which also confirms that it is on the
    // last level.
    ASSERT_EQ(map.button_girl->position().x, map.button_stages.back()->position().x - 16);
    const Node* const door = lastDoorPicture(map);
    ASSERT_TRUE(door);

    // At the height of its beat, the marker is at its largest.
    map.button_girl->stopAllActions();
    map.button_girl->setScale(1);
    const Rect gate = boxOf(*door);
    for (const Sprite* look : looksOf(map.button_girl, frame)) {
        const Rect marker = boxOf(*look);
        // It is enough to be clear in one direction: below the door, left of it or right of it.
        // With a door that begins at 100, a marker below it may reach up to 96.
        const bool apart = marker.maxY() + kClearance <= gate.minY() ||
                           marker.maxX() + kClearance <= gate.minX() ||
                           gate.maxX() + kClearance <= marker.minX();
        EXPECT_TRUE(apart) << "the marker reaches " << marker.maxY() << ", the door begins at "
                           << gate.minY();
    }
}
