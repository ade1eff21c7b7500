#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "DialogStage.h"
#include "dialog/DialogAskGoonMove.h"
#include "dialog/DialogAskGoonTime.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

namespace {

bool apart(Color a, Color b) {
    constexpr int kRounding = 16;
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kRounding;
}

/// Pixels that the girl would draw outside her window, but below it, where it is meant to cut
/// her off: what her window clips of her as she weeps, frame by frame through a round of it.
int clippedPixels(DialogStage& game) {
    Node* const girl = game.findIf([](Node* node) { return dynamic_cast<Skeleton*>(node); });
    if (!girl) {
        ADD_FAILURE() << "the girl does not show";
        return 0;
    }
    Node* const window = girl->parent()->parent();
    const Rect box = window->toWorldTransform().bounds({{}, window->contentSize()});

    int clipped = 0, cutOff = 0;
    constexpr double kRound = 1.6;
    for (double time = 0; time < kRound; time += 2 * Session::kFrameSeconds) {
        game.run(2 * Session::kFrameSeconds);
        const Image seen = game.capture();
        window->setClipsToBounds(false);
        const Image whole = game.capture();
        window->setClipsToBounds(true);
        for (int y = 0; y < seen.height; ++y) {
            // Rows run from the top of the screen; the world's y points up.
            const float worldY = static_cast<float>(seen.height - y) - 0.5f;
            int& count = worldY < box.minY() ? cutOff : clipped;
            for (int x = 0; x < seen.width; ++x) count += apart(seen.at(x, y), whole.at(x, y));
        }
    }
    // Her window does cut her off below.
    EXPECT_GT(cutOff, 0);
    return clipped;
}

}  // namespace

TEST(CryingGirl, WeepsWithinHerWindowInEitherOffer) {
    DialogStage game({.drawing = true});
    game.open<DialogAskGoonMove>();
    EXPECT_EQ(clippedPixels(game), 0) << "out of moves";
    game.choose("button_close");

    game.open<DialogAskGoonTime>();
    EXPECT_EQ(clippedPixels(game), 0) << "out of time";
}
