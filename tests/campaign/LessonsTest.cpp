/*
 * Walks through the levels on a 480 by 800 screen and checks the lessons by what is drawn: where
 * the card lies, whether the hand stays in view, and what the dark mask leaves lit. Most
 * measurements compare two captures that differ only in which nodes are hidden, so the helpers
 * show again what they hid before the session goes on. A booster's lesson is followed from its
 * button to its cells, with the mask checked at both steps. The loops pass over levels without a
 * lesson and then require that at least one was found.
 */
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

// Knows the hand by its picture, comparing both texture and rectangle, since sprites cut from one
// sheet share the texture. Only direct children of the help layer are searched, and null means
// that there is no layer or no hand in it.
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
    // The hand is hidden in both captures, so its place can't widen the columns measured for the
    // card.
    if (hand) hand->setVisible(false);
    const engine::Image shown = session.capture();
    view.help_layer->setVisible(false);
    const engine::Image hidden = session.capture();
    view.help_layer->setVisible(true);
    if (hand) hand->setVisible(true);

    // These starting values stand for "nothing changed": if the captures are alike, the result is
    // {width, -1}, and the caller's check that first is not beyond last fails.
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
    // One second of steps, with the box checked before each, so a hand that leaves the screen only
    // at the far end of its motion is caught too.
    for (int frame = 0; frame <= Session::kFramesPerSecond; ++frame) {
        const engine::Size size = hand->contentSize();
        // Two opposite corners are turned into screen places and spanned, so the box comes out
        // right even if the sprite is mirrored.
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
        // Compares the left margin with the right one. With first 40 and last 437 the margins are
        // 40 and 480 - 1 - 437 = 42, which is within the slack of 3.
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
        // This lesson has no step on the board, so the button is the only place to check.
        if (booster == "reset") continue;

        session.tapBooster(booster);
        expectHandOnScreen(session, "on the board");
        const std::vector<CellPoint> cells = session.board().helping_magic_gaming_points;
        // An exchange takes two cells, so the hand is checked once more after the first has been
        // tapped.
        if (booster == "exchange" && cells.size() > 1) {
            session.tapCell(cells.front());
            expectHandOnScreen(session, "on the second cell");
        }
    }
    EXPECT_GT(lessons, 0);
}

/// The mask's darkness, as the share of the way from a place's own colour to the mask's colour.
constexpr engine::Color kDarkness{0x14, 0x0a, 0x20};
// About 0.66; with the tolerance below, a measured share from about 0.60 to 0.72 counts as dark.
constexpr float kFullDark = 0xa8 / 255.0f;
constexpr float kNearly = 0.06f;

/// How the lesson's mask darkens the screen, with the page and the hand hidden: against the screen
/// without anything that the lesson lays over the board from the mask up.
class Darkening {
public:
    // Takes both captures at once and puts the scene back, so later questions are answered from
    // the stored images however the session moves on.
    explicit Darkening(LevelSession& session) {
        PanelGame& view = session.view();
        view.help_layer->setVisible(false);
        masked_ = session.capture();
        std::vector<engine::Node*> overlay;
        for (engine::Node* node : view.help_clipper->parent()->children()) {
            // Nodes already hidden are left out of the list, or the loop that restores it would
            // show them. The mask itself passes this test and is hidden with the rest.
            if (node->zOrder() < view.help_clipper->zOrder() || !node->isVisible()) continue;
            overlay.push_back(node);
            node->setVisible(false);
        }
        bare_ = session.capture();
        for (engine::Node* node : overlay) node->setVisible(true);
        view.help_layer->setVisible(true);
    }

    /// The share of the way from a place's own colour to the mask's colour.
    float opacity(engine::Vec2 world) const {
        // Works on the sum of the three channels; the mask's colour sums to 62. A place with 362
        // bare and 164 masked gives (362 - 164) / 300 = 0.66, full darkness.
        const auto sum = [](engine::Color c) { return c.r + c.g + c.b; };
        const engine::Color bare = at(bare_, world);
        const float span = static_cast<float>(sum(bare) - sum(kDarkness));
        // Where the bare colour is within 24 of the mask's sum, the share would be mostly rounding
        // noise, so the place is taken as fully dark. A spot tested for being lit must therefore
        // be brighter than that.
        return span > 24 ? (sum(bare) - sum(at(masked_, world))) / span : kFullDark;
    }
    // Has to be asked before opacity for any place that may lie beyond the edge, because opacity
    // itself does not check the range.
    bool onScreen(engine::Vec2 world) const {
        return world.x >= 0 && world.y >= 0 && world.x < bare_.width && world.y < bare_.height;
    }

private:
    // World places count upwards from the bottom and image rows downwards from the top: in an
    // image 800 high, world y 0.5 reads row 799.
    static engine::Color at(const engine::Image& image, engine::Vec2 world) {
        return image.at(static_cast<int>(std::floor(world.x)),
                        image.height - 1 - static_cast<int>(std::floor(world.y)));
    }

    engine::Image masked_;
    engine::Image bare_;
};

engine::Rect onScreen(const engine::Node& node, engine::Vec2 from, engine::Vec2 to) {
    return engine::Rect::spanning(node.toWorld(from), node.toWorld(to));
}

/// The holes as the mask is to cut them: the booster's button grown by 10 units on every side, and
/// each lit cell's square.
std::vector<engine::Rect> expectedHoles(const PanelGame& view,
                                        const std::vector<CellPoint>& cells) {
    std::vector<engine::Rect> holes;
    const std::string& lesson = view.screen->helping_magic_gaming;
    // A lesson without a booster has no button to light, so its holes are the cells alone.
    if (!lesson.empty()) {
        const CandyMagicOne* const booster = &g->pub_magic->of_get_magic(lesson);
        const engine::Size size = booster->button_gaming->contentSize();
        holes.push_back(
            onScreen(*booster->button_gaming, {-10, -10}, {size.width + 10, size.height + 10}));
    }
    // Columns advance by cell_height and rows by cell_width, in the clipper's own units. The cell
    // at row 2, column 3 spans 3 to 4 times across and 2 to 3 times up.
    const float across = view.cell_height;
    const float up = view.cell_width;
    for (const auto [row, col] : cells) {
        holes.push_back(onScreen(*view.help_clipper, {col * across, row * up},
                                 {(col + 1) * across, (row + 1) * up}));
    }
    return holes;
}

// A positive margin widens every hole, so places just beside an edge count as inside it.
bool inAnyHole(const std::vector<engine::Rect>& holes, engine::Vec2 place, float margin) {
    return std::ranges::any_of(holes, [&](const engine::Rect& b) {
        return place.x > b.minX() - margin && place.x < b.maxX() + margin &&
               place.y > b.minY() - margin && place.y < b.maxY() + margin;
    });
}

/// Holes as the mask is to cut them, hard-edged and lit right up to their edges and into their
/// corners, with nothing drawn inside; darkness all the same outside them, up to 20 units away.
void expectMask(LevelSession& session, const std::vector<CellPoint>& cells,
                const std::string& when) {
    SCOPED_TRACE(when);
    constexpr float kJustInside = 1.5f;
    const std::vector<engine::Rect> holes = expectedHoles(session.view(), cells);
    ASSERT_FALSE(holes.empty());
    // One pair of captures serves every probe below, so all holes are judged at the same moment.
    const Darkening darkening(session);
    for (const engine::Rect& b : holes) {
        const engine::Vec2 middle = b.center();
        const engine::Vec2 half(b.size.width / 2, b.size.height / 2);
        for (const engine::Vec2 side : {engine::Vec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            const engine::Vec2 edge = middle + engine::Vec2(side.x * half.x, side.y * half.y);
            // Swapping the coordinates gives the direction along the edge: the right side (1, 0)
            // is walked along (0, 1).
            const engine::Vec2 along(side.y, side.x);
            // Eleven spots from corner to corner. The limit is a little over 1 because repeated
            // steps of 0.2 may overshoot it by rounding, which would lose the last corner.
            for (float t = -1; t <= 1.01f; t += 0.2f) {
                const engine::Vec2 spot =
                    edge + engine::Vec2(along.x * half.x, along.y * half.y) * t;
                // Moves in from the edge and, in proportion to t, towards its middle. At a corner
                // that is 1.5 units both ways, so the probe stays in the hole.
                const engine::Vec2 inside = spot - side * kJustInside - along * t * kJustInside;
                EXPECT_NEAR(darkening.opacity(inside), 0, kNearly) << "lit to the edge";
                for (float out = 1.5f; out < 20; out += 3) {
                    const engine::Vec2 outside = spot + side * out;
                    // Neighbouring cells touch, so a step out of one may land in another, which is
                    // rightly lit. The margin of 1 is less than the first step of 1.5, so a hole
                    // never excuses the places beside its own straight edges.
                    if (!darkening.onScreen(outside) || inAnyHole(holes, outside, 1)) continue;
                    EXPECT_NEAR(darkening.opacity(outside), kFullDark, kNearly) << "dark outside";
                }
            }
        }
        EXPECT_NEAR(darkening.opacity(middle), 0, kNearly) << "middle lit";
    }
}

/// The places that an armed booster's light changes over a few steps of its motion, with the mask
/// hidden, and that the mask changes then too.
int cutsOfTheLight(LevelSession& session, const CandyMagicOne& booster) {
    PanelGame& view = session.view();
    int cuts = 0;
    // Three captures a round: with the mask, without it, and without mask or light. The session
    // moves on only after all three, so they differ just by the hidden nodes.
    for (int frame = 0; frame < 8; ++frame) {
        view.help_layer->setVisible(false);
        const engine::Image masked = session.capture();
        view.help_clipper->setVisible(false);
        const engine::Image lit = session.capture();
        booster.node_doing->setVisible(false);
        const engine::Image unlit = session.capture();
        booster.node_doing->setVisible(true);
        view.help_clipper->setVisible(true);
        view.help_layer->setVisible(true);
        for (std::size_t i = 0; i < lit.pixels.size(); ++i) {
            // The first comparison finds pixels that the light touches, the second those that the
            // mask alters. Only a pixel in both is a cut, so darkness elsewhere does not count.
            if (lit.pixels[i] != unlit.pixels[i] && lit.pixels[i] != masked.pixels[i]) ++cuts;
        }
        session.run(0.3);
    }
    return cuts;
}

}  // namespace

TEST(Lessons, ABoosterLessonLightsItsButtonAndItsCellsAndNothingBeside) {
    LevelSession session({.size = kScreen});
    int lessons = 0;
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(session.open(level));
        const std::string name = session.board().helping_magic_gaming;
        if (name.empty()) continue;
        ++lessons;
        session.skipIntro();
        // No cells are passed, as only the button may be lit before the booster is tapped.
        expectMask(session, {}, "at first");
        if (name == "reset") continue;

        const std::vector<CellPoint> cells = session.board().helping_magic_gaming_points;
        session.waitForBoard();
        session.tapBooster(name);
        session.run(0.2);  // The first step's hand fades out.
        const CandyMagicOne& booster = g->pub_magic->of_get_magic(name);
        ASSERT_TRUE(booster.ib_doing);
        // The lesson's list may name cells that are not valid on this board; no hole is expected
        // for those.
        std::vector<CellPoint> onBoard;
        std::ranges::copy_if(cells, std::back_inserter(onBoard),
                             [&](CellPoint cell) { return session.board().is_valid(cell); });
        expectMask(session, onBoard, "armed");
        EXPECT_EQ(cutsOfTheLight(session, booster), 0) << "the armed light is cut";
    }
    EXPECT_GT(lessons, 0);
}

TEST(Lessons, ALessonLightsItsCellsWholeAndNothingBeside) {
    LevelSession session({.size = kScreen});
    ASSERT_TRUE(session.open(1));
    session.skipIntro();
    std::vector<CellPoint> lit;
    for (const auto [row, col] : session.board().points()) {
        // Here the lit cells come from the board's help_screen, where 1 marks a lit one, and not
        // from a booster's list of points.
        if (session.board().help_screen[row][col] == 1) lit.push_back({row, col});
    }
    ASSERT_GT(lit.size(), 1u);
    expectMask(session, lit, "level 1");
}
