// What the pieces in assets/kit/ui.py promise of every dialog and window, tried on one of each.

#include <gtest/gtest.h>

#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Button.h"
#include "harness/Session.h"

namespace {

using engine::Timeline;

constexpr auto kDialog = "csb_ui_dialog/dialog_pause.csb";
constexpr auto kWindow = "orvelane/cs/common/quit/quit.csb";
constexpr engine::Vec2 kCorner{2, 2};
constexpr engine::Vec2 kMiddle{240, 400};

/// A white screen that counts the clicks which reach it.
class DialogMotion : public testing::Test {
protected:
    DialogMotion() {
        session.add(engine::ColorLayer::create({255, 255, 255, 255}));
        auto* screen = session.add(engine::Button::create());
        screen->setContentSize({480, 800});
        screen->setPosition(kMiddle);
        screen->setOnClick([this] { ++clicksBehind; });
    }

    void expectCoveredWhileOpening() {
        session.step();
        session.tap(kCorner);
        session.run(1);
        session.tap(kCorner);
        EXPECT_EQ(clicksBehind, 0);
        EXPECT_LT(session.pixel(kCorner).g, 128);
    }

    void expectFadedAway() {
        session.run(0.5);
        EXPECT_EQ(session.pixel(kCorner).g, 255);
        EXPECT_EQ(session.pixel(kMiddle).b, 255);
    }

    Session session;
    int clicksBehind = 0;
};

Timeline* runTimeline(engine::Node* node, const char* file) {
    Timeline* timeline = Timeline::load(file);
    node->run(timeline);
    return timeline;
}

TEST_F(DialogMotion, ADialogCoversTheScreenUntilItsPanelPlaysTheClosingFrames) {
    engine::Node* root = session.add(engine::loadLayout(kDialog));
    root->setScale(0.75f);
    runTimeline(root, kDialog)->play(0, 40);
    expectCoveredWhileOpening();

    runTimeline(root->childNamed("panel_pub1"), kDialog)->playFrom(45);
    expectFadedAway();
}

TEST_F(DialogMotion, AWindowCoversTheScreenFromShowToClose) {
    engine::Node* root = session.add(engine::loadLayout(kWindow));
    root->setPosition(kMiddle);
    Timeline* timeline = runTimeline(root, kWindow);
    ASSERT_TRUE(timeline->play("Show"));
    expectCoveredWhileOpening();

    ASSERT_TRUE(timeline->play("Close"));
    expectFadedAway();
}

}  // namespace
