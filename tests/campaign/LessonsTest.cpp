#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteSheets.h"
#include "engine/scene/Sprite.h"
#include "harness/LevelSession.h"
#include "model/progress/CandyManager.h"

namespace {

constexpr int kLevels = 125;
constexpr engine::Size kScreen{480, 800};
/// The card's trim of fruit stands out a little further on the right than on the left.
constexpr int kMarginSlack = 3;

engine::Sprite* handOf(const PanelGame& view) {
    if (!view.help_layer) return nullptr;
    const engine::SpriteFrame& hand = *engine::sheets::frame("help_hand.png");
    for (engine::Node* child : view.help_layer->children()) {
        auto* const sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->texture() == hand.texture && sprite->frame().rect == hand.rect) {
            return sprite;
        }
    }
    return nullptr;
}

/// The first and last columns of the screen that the lesson's page and picture change.
std::pair<int, int> pageColumns(LevelSession& session) {
    PanelGame& view = session.view();
    engine::Sprite* const hand = handOf(view);
    if (hand) hand->setVisible(false);
    const engine::Image shown = session.capture();
    view.help_layer->setVisible(false);
    const engine::Image hidden = session.capture();
    view.help_layer->setVisible(true);
    if (hand) hand->setVisible(true);

    int first = shown.width;
    int last = -1;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if (shown.at(x, y) == hidden.at(x, y)) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

/// Follows the hand through one dip of its bobbing.
void expectHandOnScreen(LevelSession& session, const std::string& when) {
    SCOPED_TRACE(when);
    const engine::Sprite* const hand = handOf(session.view());
    ASSERT_NE(hand, nullptr);
    for (int frame = 0; frame <= Session::kFramesPerSecond; ++frame) {
        const engine::Size size = hand->contentSize();
        const engine::Rect box =
            engine::Rect::spanning(hand->toWorld({0, 0}), hand->toWorld({size.width, size.height}));
        ASSERT_GE(box.minX(), 0);
        ASSERT_GE(box.minY(), 0);
        ASSERT_LE(box.maxX(), kScreen.width);
        ASSERT_LE(box.maxY(), kScreen.height);
        session.step();
    }
}

TEST(Lessons, EveryLessonsCardLiesInTheMiddleOfTheScreen) {
    LevelSession session({.size = kScreen});
    int lessons = 0;
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(session.open(level));
        if (!session.board().ib_help) continue;
        ++lessons;
        session.skipIntro();
        const auto [first, last] = pageColumns(session);
        ASSERT_LE(first, last);
        EXPECT_GE(first, 0);
        EXPECT_NEAR(first, kScreen.width - 1 - last, kMarginSlack);
    }
    EXPECT_GT(lessons, 0);
}

TEST(Lessons, TheHandStaysOnTheScreenAtTheButtonAndOnTheBoard) {
    LevelSession session({.size = kScreen});
    int lessons = 0;
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(session.open(level));
        const std::string booster = session.board().helping_magic_gaming;
        if (booster.empty()) continue;
        ++lessons;
        session.skipIntro();
        expectHandOnScreen(session, "at the button");
        if (booster == "reset") continue;

        session.tapBooster(booster);
        expectHandOnScreen(session, "on the board");
        const std::vector<CellPoint> cells = session.board().helping_magic_gaming_points;
        if (booster == "exchange" && cells.size() > 1) {
            session.tapCell(cells.front());
            expectHandOnScreen(session, "on the second cell");
        }
    }
    EXPECT_GT(lessons, 0);
}

}  // namespace
