#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteSheets.h"
#include "engine/scene/ClippingNode.h"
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

/// How the lesson's mask darkens the screen, with the page and the hand hidden.
class Darkening {
public:
    explicit Darkening(LevelSession& session) {
        PanelGame& view = session.view();
        view.help_layer->setVisible(false);
        masked_ = session.capture();
        view.help_clipper->setVisible(false);
        bare_ = session.capture();
        view.help_clipper->setVisible(true);
        view.help_layer->setVisible(true);
    }

    bool leavesAsItIs(engine::Vec2 world) const { return bare(world) == masked(world); }

    /// How much of the way to the mask's own colour a place is darkened: 0 to 1.
    float opacity(engine::Vec2 world) const {
        constexpr engine::Color kDarkness{0x14, 0x0a, 0x20};
        const auto sum = [](engine::Color c) { return c.r + c.g + c.b; };
        const float span = static_cast<float>(sum(bare(world)) - sum(kDarkness));
        return span > 0 ? (sum(bare(world)) - sum(masked(world))) / span : 0;
    }

private:
    engine::Color bare(engine::Vec2 world) const { return bare_.at(column(world), row(world)); }
    engine::Color masked(engine::Vec2 world) const { return masked_.at(column(world), row(world)); }
    static int column(engine::Vec2 world) { return static_cast<int>(std::lround(world.x)); }
    int row(engine::Vec2 world) const {
        return bare_.height - 1 - static_cast<int>(std::lround(world.y));
    }

    engine::Image masked_;
    engine::Image bare_;
};

/// Those of a row of places that are darkened, but not yet as much as the darkness goes.
int fadingAmong(const Darkening& darkening, const std::vector<engine::Vec2>& places) {
    constexpr float kFullOpacity = 0.6f;
    return static_cast<int>(std::ranges::count_if(places, [&](engine::Vec2 place) {
        const float opacity = darkening.opacity(place);
        return opacity > 0.05f && opacity < kFullOpacity;
    }));
}

struct Circle {
    engine::Vec2 centre;
    float radius;

    engine::Vec2 at(float distance, float degrees) const {
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        return centre + engine::Vec2(std::cos(angle), std::sin(angle)) * distance;
    }
};

/// The light of an armed booster, at rest.
Circle armedLight(const CandyMagicOne& booster) {
    const engine::Node& light = *booster.node_doing;
    float radius = 0;
    for (const engine::Node* picture : light.children()) {
        const engine::Vec2 edge = light.toWorld({picture->contentSize().width / 2, 0});
        radius = std::max(radius, distance(light.toWorld({}), edge));
    }
    return {light.toWorld({}), radius};
}

/// On the upper half of the circle, which lies on the screen.
void expectHoleHoldsTheLight(LevelSession& session, const Circle& light, const std::string& when) {
    SCOPED_TRACE(when);
    constexpr float kAlmost = 0.95f;
    const Darkening darkening(session);
    for (float degrees = 0; degrees <= 180; degrees += 15) {
        EXPECT_TRUE(darkening.leavesAsItIs(light.at(kAlmost * light.radius, degrees))) << degrees;
    }
}

}  // namespace

TEST(Lessons, TheHoleOverABoosterIsRoundWithASoftEdgeAndHoldsItsArmedLight) {
    constexpr float kFullyDarkBeyond = 20;
    LevelSession session({.size = kScreen});
    int lessons = 0;
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(session.open(level));
        const std::string name = session.board().helping_magic_gaming;
        if (name.empty()) continue;
        ++lessons;
        session.skipIntro();
        const CandyMagicOne& booster = g->pub_magic->of_get_magic(name);
        const Circle light = armedLight(booster);
        ASSERT_GT(light.radius, 0);
        expectHoleHoldsTheLight(session, light, "at first");

        // Round: a box around the light would leave its corners clear.
        const Darkening darkening(session);
        const float beyond = light.radius + kFullyDarkBeyond;
        for (float degrees = 0; degrees <= 180; degrees += 15) {
            EXPECT_GT(darkening.opacity(light.at(beyond, degrees)), 0.5f) << degrees;
        }
        std::vector<engine::Vec2> outward;
        for (float out = light.radius; out < beyond; ++out) outward.push_back(light.at(out, 90));
        EXPECT_GE(fadingAmong(darkening, outward), 5);

        if (name == "reset") continue;
        session.waitForBoard();
        session.tapBooster(name);
        ASSERT_TRUE(booster.ib_doing);
        expectHoleHoldsTheLight(session, armedLight(booster), "armed");
    }
    EXPECT_GT(lessons, 0);
}

TEST(Lessons, ALessonsLitCellsFadeIntoTheDarkness) {
    LevelSession session({.size = kScreen});
    ASSERT_TRUE(session.open(1));
    session.skipIntro();
    const float cell = session.view().cell_width;
    const engine::Vec2 middle = session.locationOf(session.board().help_points.front());
    const Darkening darkening(session);
    EXPECT_TRUE(darkening.leavesAsItIs(middle));
    EXPECT_TRUE(darkening.leavesAsItIs(middle + engine::Vec2(0, cell / 2 - 1)));
    std::vector<engine::Vec2> outward;
    for (float out = cell / 2; out < cell; ++out) outward.push_back(middle + engine::Vec2(0, out));
    EXPECT_GE(fadingAmong(darkening, outward), 5);
}
