/*
 * Loads layout files into a scene and checks the nodes they yield and the way their timelines
 * play, through node properties and drawn pixels. The Layouts tests look at the tree itself, at
 * timelines that start without being told to and at the reuse of a parsed file. The Timelines
 * fixture loads a layout and, apart from it, the timeline of the same file, so that a test can set
 * callbacks, choose a range and run it on a node of its choice. Animation moves on as the test
 * steps or runs the session.
 */
#include "SampleTest.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

using Layouts = SampleTest;

// Throws because a reference has no null to give back. A child of another type than T ends in the
// same error as an absent one, since dynamic_cast then yields null.
template <class T>
T& child(const Node* parent, const char* name) {
    auto* const found = dynamic_cast<T*>(parent->childNamed(name));
    if (!found) throw std::runtime_error(std::string("no such child: ") + name);
    return *found;
}

TEST_F(Layouts, BuildEveryKindOfNode) {
    Node* root = session.add(loadLayout("widgets.csb"));

    EXPECT_EQ(root->contentSize(), Size(480, 800));
    EXPECT_EQ(root->children().back()->name(), "button");
    EXPECT_EQ(child<Button>(root, "button").title()->text(), "Play");
    EXPECT_EQ(child<Button>(root, "button").title()->position(), Vec2(60, 34));
    EXPECT_EQ(child<ImageView>(root, "image").customProperty(), R"(Prop(Key="value");)");
    EXPECT_EQ(child<TrueTypeLabel>(root, "text").style().shadowColor, kBlue);
    EXPECT_EQ(child<BitmapLabel>(root, "bitmap").contentSize().width, 42);
    EXPECT_EQ(child<BitmapLabel>(root, "strip").contentSize().width, 50);
    EXPECT_EQ(child<LoadingBar>(root, "bar").percent(), 40);
    EXPECT_EQ(child<TextField>(root, "field").contentSize(), Size(200, 100));
    EXPECT_TRUE(child<Panel>(root, "shade").isTouchable());
    EXPECT_FALSE(child<ParticleSystem>(root, "sparks").isVisible());
    const Node* inner = child<ScrollView>(root, "scroll").innerContainer();
    EXPECT_EQ(inner->position().y, 200 - 1000);
    EXPECT_NE(inner->childNamed("inside"), nullptr);
    EXPECT_EQ(session.pixel({425, 425}), (Color{0, 0, 128}));
}

TEST_F(Layouts, OwnAndNestedTimelinesStartByThemselves) {
    Node* root = session.add(loadLayout("widgets.csb"));
    session.run(0.25);
    EXPECT_EQ(session.pixel({150, 400}), kRed);
    session.run(1.25);
    EXPECT_FALSE(root->childNamed("nested")->isVisible());
    EXPECT_FLOAT_EQ(root->childNamed("image")->rotation(), 180);
}

TEST_F(Layouts, AFileIsParsedOnce) {
    const TempDir folder;
    const std::string file = folder.path() + "once.csb";
    files::replace(file, R"({"root": {"type": "node", "name": "first"}})");
    loadLayout(file);
    // The new content does not parse, so the name "first" below can only come from what the
    // earlier load kept.
    files::replace(file, "broken");
    EXPECT_EQ(loadLayout(file)->name(), "first");
    EXPECT_NE(Timeline::load(file), nullptr);
}

// Members are initialised from top to bottom, so root must stay ahead of panel and panel ahead of
// box. The Refs keep panel and box readable after a test has taken root off the stage.
class Timelines : public SampleTest {
protected:
    Node* root = session.add(loadLayout("motion.csb"));
    Ref<Node> panel = root->childNamed("panel");
    Ref<Node> box = panel->childNamed("box");
    Ref<Timeline> timeline = Timeline::load("motion.csb");
    int ends = 0;
};

TEST_F(Timelines, ShowTheirFirstFrameAtOnceAndStopAtTheirLast) {
    timeline->setOnEnd([&] { ++ends; });
    timeline->play(10, 25);
    root->run(timeline);
    // No step has been made yet, so the first frame must already be applied when the timeline
    // starts to run.
    EXPECT_EQ(session.pixel({100, 100}), kRed);

    // From frame 10 to frame 25 there are 15 steps: the loop makes 14 of them, and the one after
    // it reaches the end and calls back.
    for (int frame = 10; frame < 24; ++frame) session.step();
    EXPECT_EQ(ends, 0);
    session.step();
    EXPECT_EQ(ends, 1);
    session.run(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(session.pixel({250, 100}), kBlue);
}

TEST_F(Timelines, PlayNamedRangesAndCallOnlyTheirOwnEnd) {
    // The callback removes the node that runs the timeline while the timeline is still calling. It
    // belongs to Close alone, so the end of Show leaves ends at 0.
    timeline->setOnRangeEnd("Close", [&] { root->removeFromParent(), ++ends; });
    root->run(timeline);
    EXPECT_FALSE(timeline->play("Absent"));
    EXPECT_TRUE(timeline->play("Show"));
    session.step(100);
    EXPECT_FLOAT_EQ(box->position().x, 300);
    EXPECT_EQ(ends, 0);

    timeline->play("Close");
    session.step(0.125f);
    EXPECT_FLOAT_EQ(box->position().x, 325);
    session.run(1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(session.scene().children().empty());
}

TEST_F(Timelines, LoopAndCarryLeftOverTime) {
    timeline->play("Show", Timeline::Repeat::Loop);
    root->run(timeline);
    // One long step runs past the end of the range. If the time left over at the wrap were
    // dropped, the box would stand at the start of Show instead of on its way at 150.
    session.step(10.25f);
    EXPECT_FLOAT_EQ(box->position().x, 150);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(Timelines, FindTheirNodesUnderWhicheverNodeRunsThem) {
    timeline->playFrom(45);
    // The same timeline runs on root in other tests. Here its panel track has to find the running
    // node itself, not just nodes below it.
    panel->run(timeline);
    session.run(1);
    EXPECT_EQ(panel->opacity(), 0);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(root->isVisible());
}

TEST_F(Timelines, LetGoOfADialogRemovedWithoutCleanup) {
    timeline->setOnEnd([&] { root->removeFromParent(false); });
    timeline->playFrom(45);
    // Emptying the fixture's Ref leaves the tree as the holder of panel. A box count of 1
    // afterwards means that only the fixture still holds it, so panel has been freed along with
    // its hold on its child.
    std::exchange(panel, nullptr)->run(timeline);
    session.run(1);
    EXPECT_EQ(box->referenceCount(), 1);
    EXPECT_EQ(timeline->target(), nullptr);
}

TEST_F(Layouts, EveryEaseRunsFromItsStartToItsEndWithoutAJump) {
    const TempDir folder;
    for (const std::string ease :
         {"linear", "sine_in", "sine_out", "sine_in_out", "quad_in", "quad_out", "quad_in_out",
          "cubic_in", "cubic_out", "back_in", "back_out", "elastic_out", "bounce_out"}) {
        // Each ease gets a file of its own, because a path that was parsed once is not read again.
        files::replace(folder.path() + ease, R"({"root": {"type": "node", "once": {"frames": 200,
            "tracks": [{"property": "x", "keys": [[0, 0, "linear"], [200, 1, ")" +
                                                 ease + R"("]]}]}}})");
        Node* node = session.add(loadLayout(folder.path() + ease));
        for (int frame = 0; frame < 200; ++frame) {
            const float before = node->position().x;
            session.step();
            // An even pace would be 1 / 200 = 0.005 a frame; 0.08 leaves room for the steepest
            // eases but not for a jump.
            ASSERT_NEAR(node->position().x, before, 0.08) << ease << " at " << frame;
        }
        EXPECT_EQ(node->position().x, 1) << ease;
    }
}

}  // namespace
}  // namespace engine
