// What the pieces in assets/kit/ui.py promise of every dialog and window, tried on a few of them.

#include <functional>
#include <map>
#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Button.h"
#include "harness/Session.h"

namespace {

using engine::Node;
using engine::Timeline;

constexpr auto kDialog = "csb_ui_dialog/dialog_pause.csb";
constexpr auto kWindow = "orvelane/cs/common/quit/quit.csb";
// Close to the bottom left corner of the screen, where the tests look for the dimming rather than
// for the panel.
constexpr engine::Vec2 kCorner{2, 2};
constexpr engine::Vec2 kMiddle{240, 400};
constexpr std::string_view kDimming = "sprite_dialog_back";

/// A white screen that counts the clicks which reach it.
class DialogMotion : public testing::Test {
protected:
    // The white layer gives a known colour, so a pixel below 255 means that something is drawn
    // over it. The button is as large as the 480 by 800 screen, so a tap that gets past a dialog
    // is counted.
    DialogMotion() {
        session.add(engine::ColorLayer::create({255, 255, 255, 255}));
        auto* screen = session.add(engine::Button::create());
        screen->setContentSize({480, 800});
        screen->setPosition(kMiddle);
        screen->setOnClick([this] { ++clicksBehind; });
    }

    // Taps before the first frame, after one frame and after a full second, because the screen
    // behind must be blocked from the very start and not just once the motion is over. A green
    // value under 128 means that the dimming takes away more than half of the white.
    void expectCoveredWhileOpening() {
        session.tap(kCorner);
        session.step();
        session.tap(kCorner);
        session.run(1);
        session.tap(kCorner);
        EXPECT_EQ(clicksBehind, 0);
        EXPECT_LT(session.pixel(kCorner).g, 128);
    }

    // Half a second has to be enough for the closing. The corner shows that the dimming is gone,
    // the middle that the panel is.
    void expectFadedAway() {
        session.run(0.5);
        EXPECT_EQ(session.pixel(kCorner).g, 255);
        EXPECT_EQ(session.pixel(kMiddle).b, 255);
    }

    Session session;
    int clicksBehind = 0;
};

// Ties the timeline to the node but leaves the choice of frames to the caller, who keeps the
// pointer to play another part later or to ask whether it still plays.
Timeline* runTimeline(engine::Node* node, const char* file) {
    Timeline* timeline = Timeline::load(file);
    node->run(timeline);
    return timeline;
}

// A dialog opens with frames 0 to 40 on its root but closes with a second timeline, run on its
// panel alone from frame 45. That closing must clear the dimming too.
TEST_F(DialogMotion, ADialogCoversTheScreenUntilItsPanelPlaysTheClosingFrames) {
    engine::Node* root = session.add(engine::loadLayout(kDialog));
    root->setScale(0.75f);
    runTimeline(root, kDialog)->play(0, 40);
    expectCoveredWhileOpening();

    runTimeline(root->childNamed("panel_pub1"), kDialog)->playFrom(45);
    expectFadedAway();
}

// Unlike a dialog, a window uses one timeline on its root for both motions and picks them by name.
// Playing a name reports whether it worked, so a missing one stops the test at once.
TEST_F(DialogMotion, AWindowCoversTheScreenFromShowToClose) {
    engine::Node* root = session.add(engine::loadLayout(kWindow));
    root->setPosition(kMiddle);
    Timeline* timeline = runTimeline(root, kWindow);
    ASSERT_TRUE(timeline->play("Show"));
    expectCoveredWhileOpening();

    ASSERT_TRUE(timeline->play("Close"));
    expectFadedAway();
}

// Visits a node before its children and goes down to the leaves. The visitor must not add or
// remove children, since the loop is walking that very list.
void forEachNode(Node* node, const std::function<void(Node*)>& visit) {
    visit(node);
    for (Node* child : node->children()) forEachNode(child, visit);
}

// One layout to try. The window flag chooses between named motions on the root and frame numbers;
// the closing frame is read for dialogs only, so windows pass 0.
struct Motion {
    const char* file;
    bool window;
    int closingFrame;
};

// Follows a layout frame by frame. A test must call load() first, since the checks rely on the
// nodes and opacities that it notes.
class SolidMotion : public DialogMotion, public testing::WithParamInterface<Motion> {
protected:
    /// Steps the timeline to its end. At every frame each piece but the dimming has the opacity
    /// that the file gives it, and the dimming, whenever it shows, reaches the corners of the
    /// screen.
    void expectSolidUntilTheEnd(const Timeline* timeline) {
        // The limit keeps a timeline that repeats itself from hanging the test. The opening of a
        // dialog, frames 0 to 40, stays well below it.
        for (int frame = 0; timeline->isPlaying(); ++frame) {
            ASSERT_LT(frame, 120) << "the motion never ends";
            session.step();
            forEachNode(root, [&](Node* node) {
                if (node != dimming) {
                    // A piece that was not there at loading has no entry, and at() then throws
                    // instead of letting it pass unchecked.
                    EXPECT_EQ(node->opacity(), opacities.at(node)) << node->name();
                }
            });
            // Kept for the whole motion, so that the test can ask afterwards whether the dimming
            // ever reached full strength.
            seen.insert(dimming->opacity());
            if (dimming->opacity() > 0 && dimming->isVisible()) {
                EXPECT_LT(session.pixel(kCorner).g, 255) << "frame " << frame;
            }
        }
    }

    void load() {
        root = session.add(engine::loadLayout(GetParam().file));
        // The opacities are noted before a timeline runs, so they are the file's own values and
        // not those of some frame.
        forEachNode(root, [&](Node* node) {
            opacities[node] = node->opacity();
            if (node->name() == kDimming) dimming = node;
        });
        // A fatal check leaves only this method, which is why the test wraps the call in
        // ASSERT_NO_FATAL_FAILURE before it uses the dimming.
        ASSERT_NE(dimming, nullptr);
    }

    Node* root = nullptr;
    Node* dimming = nullptr;
    std::map<const Node*, int> opacities;
    std::set<int> seen;
};

TEST_P(SolidMotion, OnlyTheDimmingFadesWhileItOpensAndCloses) {
    const Motion& motion = GetParam();
    ASSERT_NO_FATAL_FAILURE(load());
    Timeline* timeline = nullptr;
    if (motion.window) {
        root->setPosition(kMiddle);
        timeline = runTimeline(root, motion.file);
        ASSERT_TRUE(timeline->play("Show"));
    } else {
        root->setScale(0.75f);
        timeline = runTimeline(root, motion.file);
        timeline->play(0, 40);
    }
    expectSolidUntilTheEnd(timeline);
    // Without this, a dimming that stayed at 0 throughout would satisfy the checks made frame by
    // frame.
    EXPECT_TRUE(seen.contains(255));

    if (motion.window) {
        ASSERT_TRUE(timeline->play("Close"));
    } else {
        // The pointer now means the closing timeline on the panel, so the next wait ends with the
        // closing and not with the opening that is already over.
        timeline = runTimeline(root->childNamed("panel_pub1"), motion.file);
        timeline->playFrom(motion.closingFrame);
    }
    expectSolidUntilTheEnd(timeline);
    // At the end the dimming must be fully clear, and the corner pure white again.
    EXPECT_EQ(dimming->opacity(), 0);
    EXPECT_EQ(session.pixel(kCorner).g, 255);
}

// The flag follows how a layout moves, not the folder it lies in: two of the windows sit among the
// dialogs. One dialog closes from frame 30 instead of 45.
INSTANTIATE_TEST_SUITE_P(DialogsAndWindows, SolidMotion,
                         testing::Values(Motion{kDialog, false, 45},
                                         Motion{"csb_ui_dialog/dialog_outmove.csb", false, 45},
                                         Motion{"csb_ui_dialog/dialog_target_show.csb", false, 30},
                                         Motion{kWindow, true, 0},
                                         Motion{"csb_ui_dialog/prop_shop_gold.csb", true, 0},
                                         Motion{"csb_ui_dialog/prop_shop_twocon.csb", true, 0}));

// The flag tells how the layout is placed: a window goes to the middle of the screen, a dialog is
// scaled like the top bar.
struct Placed {
    const char* file;
    bool window;
};

/// What hands out or sells coins, lives and boosters over the map.
class OverTheMap : public testing::TestWithParam<Placed> {
protected:
    static constexpr float kScale = 0.75f;

    /// The map's top bar, where the map puts it, on a white screen.
    OverTheMap() {
        session.add(engine::ColorLayer::create({255, 255, 255, 255}));
        bar = session.add(engine::loadLayout("csb_ui_dialog/panel_map_up.csb"));
        bar->setScale(kScale);
        // Sets the bar's top edge against the top of the screen. A bar 100 high is drawn 75 high
        // at this scale and so starts at 725.
        bar->setPosition(0, 800 - bar->contentSize().height * kScale);
    }

    /// Every pixel of a counter is as it was before the dialog came.
    void expectInSight(const engine::Image& before, const engine::Image& after, const char* name) {
        const Node* counter = bar->childNamed(name);
        ASSERT_NE(counter, nullptr) << name;
        // Turning both corners into world points takes in the bar's scale and place, so the loops
        // cover just the pixels where the counter is drawn.
        const engine::Vec2 low = counter->toWorld({});
        const engine::Vec2 high =
            counter->toWorld({counter->contentSize().width, counter->contentSize().height});
        int covered = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                // World y runs up from the bottom, image rows run down from the top. In an image
                // 800 high, y = 790 is row 9.
                const int row = before.height - 1 - y;
                if (before.at(x, row).g != after.at(x, row).g) ++covered;
            }
        }
        EXPECT_EQ(covered, 0) << name << " of the map is covered by " << GetParam().file;
    }

    Session session;
    Node* bar = nullptr;
};

TEST_P(OverTheMap, LeavesTheCoinAndLifeCountersInSight) {
    // No timeline runs and no frame passes between the two captures, so whatever differs comes
    // from the layout, as its file arranges it.
    const engine::Image before = session.capture();
    Node* layout = session.add(engine::loadLayout(GetParam().file));
    if (GetParam().window) {
        layout->setPosition(kMiddle);
    } else {
        layout->setScale(kScale);
    }
    // The dimming only darkens them.
    forEachNode(layout, [](Node* node) {
        // Hidden because it would change the counters' pixels and make them look covered.
        if (node->name() == kDimming) node->setVisible(false);
    });
    const engine::Image after = session.capture();
    expectInSight(before, after, "button_add_coin");
    expectInSight(before, after, "button_add_life");
}

INSTANTIATE_TEST_SUITE_P(DialogsAndWindows, OverTheMap,
                         testing::Values(Placed{"csb_ui_dialog/dialog_daily.csb", false},
                                         Placed{"csb_ui_dialog/dialog_login_dailytask.csb", false},
                                         Placed{"csb_ui_dialog/dialog_login_stargiftbag.csb",
                                                false},
                                         Placed{"csb_ui_dialog/dialog_buycoins.csb", false},
                                         Placed{"csb_ui_dialog/dialog_buylife.csb", false},
                                         Placed{"csb_ui_dialog/dialog_buy_discount.csb", false},
                                         Placed{"csb_ui_dialog/dialog_tiger.csb", false},
                                         Placed{"orvelane/cs/common/gift/gift_shop.csb", true},
                                         Placed{"orvelane/cs/common/gift/vip.csb", true},
                                         Placed{"orvelane/cs/common/gift/cheap.csb", true},
                                         Placed{"csb_ui_dialog/prop_shop.csb", true}));

}  // namespace
